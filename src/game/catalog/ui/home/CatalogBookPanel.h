#pragma once

#include "game/catalog/ui/common/BookButton.h"

namespace Taleon {

class BookService;

/// A book on a shelf: its cover, badge, title and first tag. A shelf shows another book on it in place of a new tile.
class CatalogBookPanel final : public BookTile {
public:
    static void Describe(Describer<CatalogBookPanel>& d);

    void Init(const Ref<Book>& book) { Show(book); }
    void Show(const Ref<Book>& book);

private:
    Task<> ShowCover(int bookId);

    Ref<BookService> _bookService;
    Ref<Image> _cover;
    Ref<UILabel> _bookTitle;
    Ref<UILabel> _bookTag;
};

} // namespace Taleon

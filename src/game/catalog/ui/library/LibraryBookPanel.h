#pragma once

#include "game/catalog/ui/common/BookButton.h"

namespace Taleon {

class BookService;

/// A book in the library's list: its cover, badge, title, summary and up to four tags.
class LibraryBookPanel final : public BookTile {
public:
    static void Describe(Describer<LibraryBookPanel>& d);

    void Init(const Ref<Book>& book);

private:
    void UpdateTags(const QStringList& tags);
    Task<> UpdateCover();

    Ref<BookService> _bookService;
    Ref<Image> _cover;
    Ref<UILabel> _bookName;
    Ref<UILabel> _bookDescription;
    Ref<UILabel> _bookTag1;
    Ref<UILabel> _bookTag2;
    Ref<UILabel> _bookTag3;
    Ref<UILabel> _bookTag4;
    Ref<SceneObject> _dotContainer1;
    Ref<SceneObject> _dotContainer2;
};

} // namespace Taleon

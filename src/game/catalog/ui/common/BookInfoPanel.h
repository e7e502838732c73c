#pragma once

#include "game/catalog/ui/common/BookButton.h"

namespace Taleon {

/// A card with a book's cover, title, summary and state.
class BookInfoPanel final : public BookButton {
public:
    static void Describe(Describer<BookInfoPanel>& d);

    void UpdateBook(const Ref<Book>& book);

private:
    void UpdateValues(const Ref<Book>& book);
    void UpdateBookTag(int state);

    Ref<UIService> _uiService;
    Ref<SceneObject> _coverContainer;
    Ref<UILabel> _title;
    Ref<UILabel> _description;
    Ref<Image> _tagImage;
    Ref<UILabel> _tagText;
};

} // namespace Taleon

#pragma once

#include "game/catalog/ui/common/BookButton.h"

namespace Taleon {

/// A book on a shelf: its cover, badge, title and first tag.
class CatalogBookPanel final : public BookTile {
public:
    static void Describe(Describer<CatalogBookPanel>& d);

    void Init(const Ref<Book>& book);

private:
    Ref<UIService> _uiService;
    Ref<SceneObject> _coverContainer;
    Ref<UILabel> _bookTitle;
    Ref<UILabel> _bookTag;
};

} // namespace Taleon

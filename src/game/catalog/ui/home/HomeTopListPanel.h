#pragma once

#include "game/books/model/CatalogPages.h"
#include "game/catalog/ui/common/BookButton.h"

namespace Taleon {

class BookCatalogService;
class BookService;
class IL10nService;

/// The month's best rated and most read books, side by side.
class HomeTopListPanel final : public Component {
public:
    static void Describe(Describer<HomeTopListPanel>& d);

    void Init(const Action<int>& onClickBook);

private:
    Task<> FillColumn(Ref<SceneObject> container, std::vector<TopRatingBook> books, Action<int> onClickBook);

    Ref<BookCatalogService> _catalogService;
    Ref<UIService> _uiService;
    Ref<SceneObject> _ratingListContainer;
    Ref<SceneObject> _viewListContainer;
};

/// One place in a top list.
class TopRatingBookPanel final : public BookButton {
public:
    static void Describe(Describer<TopRatingBookPanel>& d);
    /// "999", "48k" or "2m", never rounded up.
    static QString ViewsText(float views);

    /// `index` counts from 1.
    Task<> Init(int index, TopRatingBook ratingBook);

private:
    Ref<BookService> _bookService;
    Ref<IL10nService> _l10n;
    Ref<SceneObject> _ratingContainer;
    Ref<SceneObject> _viewsContainer;
    Ref<Image> _bookCover;
    Ref<UILabel> _topIndex;
    Ref<UILabel> _bookName;
    Ref<UILabel> _bookTags;
    Ref<UILabel> _ratingText;
    Ref<UILabel> _viewsText;
};

} // namespace Taleon

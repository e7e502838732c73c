/*
 * Fills two columns of the home page, one from the month's rating list and one from its view list.
 * Init starts a coroutine for each column and waits for neither. A column creates its tiles one
 * after another, so they appear in the order of the list and carry their place in it. A tile
 * writes its texts first and only then waits for its cover.
 */
#include "game/catalog/ui/home/HomeTopListPanel.h"

#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"
#include "core/scene/SpriteUtils.h"
#include "game/books/service/BookCatalogService.h"
#include "game/books/service/BookService.h"
#include "game/books/ui/CoverContainerPanel.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Numbers.h"

namespace Taleon {

void HomeTopListPanel::Describe(Describer<HomeTopListPanel>& d) {
    d.Template("UI/Panel/Home/TopList/pfHomeTopListPanel@embededsync");
    d.Inject(&HomeTopListPanel::_catalogService, &HomeTopListPanel::_uiService);
    d.Bind("RatingListContainer", &HomeTopListPanel::_ratingListContainer);
    d.Bind("ViewListContainer", &HomeTopListPanel::_viewListContainer);
    d.Created(&HomeTopListPanel::Init);
}

void HomeTopListPanel::Init(const Action<int>& onClickBook) {
    // Without a month's list no column is started and both containers stay as the template made
    // them.
    if (const Ref<TopMonthBooks>& top = _catalogService->TopMonthBooks()) {
        FillColumn(_ratingListContainer, top->TopBookRatingList, onClickBook);
        FillColumn(_viewListContainer, top->TopBookViewList, onClickBook);
    }
}

// The list and the callback are taken by value: Init returns while this coroutine is still
// waiting, and references to its arguments might no longer hold by the next tile.
Task<> HomeTopListPanel::FillColumn(Ref<SceneObject> container, std::vector<TopRatingBook> books,
                                    Action<int> onClickBook) {
    for (int place = 0; const TopRatingBook& book : books) {
        // A column of tiles made in one frame would stall a scroll.
        co_await RoomForPiece(DestroyToken());
        (co_await _uiService->CreateAsync<TopRatingBookPanel>(container, ++place, book))->AddClickCallback(onClickBook);
    }
}

void TopRatingBookPanel::Describe(Describer<TopRatingBookPanel>& d) {
    using T = TopRatingBookPanel;
    d.Base<BookButton>();
    d.Template("UI/Panel/Home/TopList/pfTopListBook@embededsync");
    d.Inject(&T::_bookService, &T::_l10n);
    d.Bind("RatingContainer", &T::_ratingContainer);
    d.Bind("ViewsContainer", &T::_viewsContainer);
    d.Bind("BookCover", &T::_bookCover);
    d.Bind("TopIndex", &T::_topIndex);
    d.Bind("BookName", &T::_bookName);
    d.Bind("BookTags", &T::_bookTags);
    d.Bind("RatingText", &T::_ratingText);
    d.Bind("ViewsText", &T::_viewsText);
    d.Created(&T::Init);
}

// Tries the larger unit first, so 2'500'000 gives 2.5 and "2m" instead of "2500k". 48'900 gives
// "48k", 999'999 stays "999k", and a value under 1'000 is written without a suffix.
QString TopRatingBookPanel::ViewsText(float views) {
    for (const auto [unit, suffix] : {std::pair(1'000'000.f, 'm'), std::pair(1'000.f, 'k')}) {
        if (views >= unit) {
            return QString::number(Numbers::TruncateToInt(views / unit)) + suffix;
        }
    }
    return Numbers::ToText(views);
}

Task<> TopRatingBookPanel::Init(int index, TopRatingBook ratingBook) {
    _bookId = ratingBook.BookId;
    _topIndex->RenderText(QString::number(index));
    _bookName->RenderText(ratingBook.Name);
    // Only the first tag is shown; a book without tags gets an empty label.
    _bookTags->RenderText(ratingBook.Tags.value(0));
    _ratingContainer->SetActive(ratingBook.RatingType == TopRatingBookType::RATING);
    _viewsContainer->SetActive(ratingBook.RatingType == TopRatingBookType::VIEWS);
    // Both texts are written from the same value, whatever the type. The two containers above
    // decide which one is seen.
    _ratingText->RenderText(LangUtils::LocalNumber(_l10n->Lang(), Numbers::ToText(ratingBook.RatingValue)));
    _viewsText->RenderText(ViewsText(ratingBook.RatingValue));

    const Ref<Sprite> cover = co_await CoverOrNull(_bookId, _bookService->LoadSquareCover(_bookId));
    // Tested after the wait: the load may have brought no picture, and the image may be gone.
    if (cover && _bookCover) {
        _bookCover->SetSprite(SpriteUtils::CreateBordered(cover));
    }
}

} // namespace Taleon

/*
 * Shows one book in the banner carousel and lets its button go straight to the chapter that the
 * reading service picks. InitBanner writes the texts, then starts one coroutine for the button's
 * price and one for the picture, waiting for neither. The book, its chapter and the offer are kept
 * in members that the click handler reads later. When the progress service reports a refill, the
 * chapter is picked again and the button is redrawn.
 */
#include "game/catalog/ui/home/MainBannerItem.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SpriteUtils.h"
#include "game/books/service/BookService.h"
#include "game/player/service/ProgressService.h"
#include "game/store/bookoffer/GameBookOfferService.h"
#include "game/store/dailypass/DailyPassService.h"
#include "game/story/reading/ReadingService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("MainBannerItem");

// A pass that is bought but not yet activated counts like an activated one. No pass, or one in
// another status, does not.
bool IsActive(const Ref<DailyPassModel>& pass) {
    return pass && (pass->Status == DailyPassStatus::NOT_ACTIVATED || pass->Status == DailyPassStatus::ACTIVATED);
}

} // namespace

void MainBannerItem::Describe(Describer<MainBannerItem>& d) {
    using T = MainBannerItem;
    d.Base<PlayButtonView>();
    d.Template("UI/Panel/Home/pfMainBannerItem@embededsync");
    d.Inject(&T::_bookService, &T::_progressService, &T::_readingService, &T::_dailyPassService, &T::_bookOfferService);
    d.Bind("StartText", &T::_startText);
    d.Bind("KeyIcon", &T::_keyIcon);
    d.Bind("DiamondIcon", &T::_diamondIcon);
    d.Bind("BannerImage", &T::_bannerImage);
    d.Bind("BannerTitle", &T::_bookName);
    d.Bind("BannerTags", &T::_bookTags);
    d.Bind("StartLastReadBook", &T::_interactButton);
    d.OnClick("StartLastReadBook", &T::OnPlayButtonClick);
}

// The errors end here so that one bad book does not break the caller's loop, which still has other
// banners to fill.
void MainBannerItem::InitBanner(int bookId) {
    try {
        GenerateBook(bookId);
    } catch (...) {
        LOG->Error("Failed generating main banner: " + DescribeException(std::current_exception()));
    }
}

void MainBannerItem::GenerateBook(int bookId) {
    _loadedBook = _bookService->GetBook(bookId);
    // Without a book or a chapter the item keeps the look of its template and does not subscribe
    // to refills.
    if (!FindChapterForRead()) {
        return;
    }
    _bookName->RenderText(_loadedBook->Title);
    _bookTags->RenderText(_loadedBook->Tags.join("  ·  "));
    UpdatePlayButton(_lastChapter);
    UpdateCover(bookId);
    // The book's page may read where the server stands while the banner shows: another device may have opened a
    // chapter since, whose price the button no longer asks.
    _progressService->OnRefilled.Unsubscribe(this);
    // The earlier subscription is dropped first, so a second InitBanner does not leave the handler
    // registered twice.
    _progressService->OnRefilled.Subscribe(this, &MainBannerItem::FollowServer);
}

// Besides picking the chapter, this writes two flags onto the chapter object itself.
// UpdatePlayButton, CanShowPrice and OnPlayButtonClick rely on them, so it has to run before
// those.
bool MainBannerItem::FindChapterForRead() {
    _lastChapter = _loadedBook ? _readingService->FindChapterForRead(_loadedBook->Id) : nullptr;
    if (!_lastChapter) {
        return false;
    }
    const Ref<ChapterProgress> progress = _progressService->FindChapterProgress(_lastChapter->Id);
    // A chapter marked as in progress but still at step 0 counts as not begun: its button may show
    // a price.
    _lastChapter->IsChapterInProgress =
        progress && progress->Status == ChapterProgress::IN_PROGRESS && progress->CurrentStep > 0;
    _lastChapter->IsLast = _progressService->IsChapterLast(_loadedBook->Id, _lastChapter->Id, _lastChapter->Index);
    return true;
}

void MainBannerItem::FollowServer() {
    if (!Owner() || !FindChapterForRead()) {
        return;
    }
    // UpdatePlayButton can show a price but never takes one away, so the price of the chapter
    // shown before must go first.
    HidePrice();
    UpdatePlayButton(_lastChapter);
}

// The caption changes at once, while the price has to wait for the daily pass and perhaps the
// offer. The banner may go during the first wait, hence the test of Owner() after it.
Task<> MainBannerItem::UpdatePlayButton(Ref<Chapter> chapter) {
    _interactButton->SetActive(true);
    ShowCaption(chapter->IsChapterInProgress);
    if (!co_await CanShowPrice(chapter) || !Owner()) {
        co_return;
    }
    if (chapter->PriceType == PriceType::USUAL) {
        _bookOffer = co_await _bookOfferService->GetKeysOffer(_loadedBook->Id);
    }
    ShowPrice(*chapter);
}

Task<bool> MainBannerItem::CanShowPrice(Ref<Chapter> chapter) {
    const Ref<ChapterProgress> progress = _progressService->FindChapterProgress(chapter->Id);
    const Ref<DailyPassModel> pass = co_await _dailyPassService->GetDailyPass(chapter->BookId);
    // A price shows only if all four hold: the chapter is not paid for, costs at least 1, is not
    // begun, and no daily pass covers it. A price of 0 therefore shows nothing.
    co_return !(progress && progress->Payed) && chapter->Price >= 1 && !chapter->IsChapterInProgress && !IsActive(pass);
}

// InitBanner does not wait for this task, so a failed load is caught and logged here; the banner
// then keeps the picture it had.
Task<> MainBannerItem::UpdateCover(int bookId) {
    try {
        const Ref<Sprite> banner = co_await _bookService->LoadBanner(bookId);
        if (banner && _bannerImage) {
            _bannerImage->SetSprite(SpriteUtils::CreateBordered(banner));
        }
    } catch (const Exception& e) {
        LOG->Warn(QString("Main banner for bookId = %1 not loaded").arg(bookId), e);
    }
}

void MainBannerItem::OnPlayButtonClick() {
    const int bookId = _loadedBook->Id;
    if (_onClickBook) {
        _onClickBook(bookId);
    }
    // Progress is tested before IsLast, so a last chapter that is half read is continued and not
    // replayed. The offer sent along is whatever UpdatePlayButton has stored by the time of the
    // tap.
    if (_lastChapter->IsChapterInProgress) {
        _readingService->RequestReadBook(bookId, _bookOffer, ChapterReadState::PROGRESS);
    } else if (_lastChapter->IsLast) {
        _readingService->RequestReplayBook(bookId, _bookOffer, ChapterReadState::DEFAULT);
    } else {
        _readingService->RequestReadBook(bookId, _bookOffer, ChapterReadState::START);
    }
}

} // namespace Taleon

/*
 * Runs the page of a book: its cover, title, tags, chapter, price, favourite mark and story
 * properties. Init draws all it can from the page info it is given, and the slower parts follow in
 * coroutines that it does not wait for. Meanwhile the server is asked where the reader stands, and
 * if the answer differs, _pageInfo is replaced and the parts that depend on the chapter are drawn
 * again. As _pageInfo can change during a wait and the dialog can close, the coroutines check
 * again before they touch the page.
 */
#include "game/catalog/ui/page/ChapterSelectDialog.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SpriteUtils.h"
#include "core/util/JsonUtils.h"
#include "engine/state/StoryState.h"
#include "game/base/admin/AdminSwitches.h"
#include "game/books/service/BookService.h"
#include "game/catalog/ui/page/BookWardrobe.h"
#include "game/catalog/ui/page/ReplayButton.h"
#include "game/catalog/ui/page/StoryPropertyItem.h"
#include "game/player/service/PlayerProfileService.h"
#include "game/player/service/ProgressService.h"
#include "game/store/AmountText.h"
#include "game/store/bookoffer/GameBookOfferService.h"
#include "game/story/reading/ReadingService.h"
#include "ui/area/FullAreaResizerComponent.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("ChapterSelectDialog");

constexpr auto TAG_TEMPLATE = "UI/Dialog/Home/ChapterSelect/pfStoryTagsText@embededsync";
constexpr auto TAG_SEPARATOR_TEMPLATE = "UI/Dialog/Home/ChapterSelect/pfStoryTagRound@embededsync";

// Turns a failed load into null, so that a missing picture does not end the coroutine that waits
// for it. The text and the id serve only the log line.
Task<Ref<Sprite>> PictureOrNull(Task<Ref<Sprite>> load, QString what, int bookId) {
    try {
        co_return co_await load;
    } catch (const Exception& e) {
        LOG->Warn(QString("%1 for bookId = %2 not loaded").arg(what).arg(bookId), e);
    }
    co_return nullptr;
}

} // namespace

void ChapterSelectDialog::Describe(Describer<ChapterSelectDialog>& d) {
    using T = ChapterSelectDialog;
    d.Base<PlayButtonView>();
    d.Template("UI/Dialog/Home/ChapterSelect/pfChapterSelectPopup@embededsync");
    d.Inject(&T::_progressService, &T::_readingService, &T::_bookService, &T::_uiService, &T::_dialogs,
             &T::_screenStructure, &T::_profileService, &T::_bookOfferService);
    d.Bind("CoverImage", &T::_coverImage);
    d.Bind("StoryLogo", &T::_storyLogo);
    d.Bind("StoryName", &T::_storyName);
    d.Bind("TagsContainer", &T::_tagsContainer);
    d.Bind("BonusEpisodeDescription", &T::_bonusText);
    d.Bind("EpisodeTitle", &T::_episodeTitle);
    d.Bind("EpisodeDescription", &T::_episodeDescription);
    d.Bind("EpisodeNumber", &T::_episodeNumber);
    d.Bind("StoryPropertiesContainer", &T::_propertiesContainer);
    d.Bind("BottomButtonContainer", &T::_bottomContainer);
    d.Bind("ComingSoonContainer", &T::_comingSoonContainer);
    d.Bind("pfStartBookButton", &T::_playButton);
    d.Bind("StartBookText", &T::_startText);
    d.Bind("StartBookKeyIcon", &T::_keyIcon);
    d.Bind("StartBookDiamondIcon", &T::_diamondIcon);
    d.Bind("EpisodesRead", &T::_episodesEnd);
    d.Bind("EpisodesReadText", &T::_episodesEndText);
    d.Bind("NormalFavouriteIcon", &T::_normalFavourite);
    d.Bind("SelectFavouriteIcon", &T::_selectFavourite);
    d.OnClick("pfStartBookButton", &T::OnPlayButtonClick);
    // Both start buttons lead to the same handler, so what it does must suit either.
    d.OnClick("pfStartBookDailyPassButton", &T::OnPlayButtonClick);
    d.OnClick("FavoriteButton", &T::OnFavorite);
    d.OnClick("CloseButton", &T::OnClose);
    d.Created(&T::Init);
}

void ChapterSelectDialog::Init(const MainEpisodePageInfo& pageInfo) {
    // Stored first, because the calls below read the book and the chapter from it.
    _pageInfo = pageInfo;
    UpdateFavouriteButton();
    UpdateCover();
    UpdateTitleImage();
    UpdateTags();
    UpdateBookTitle();
    UpdateChapterCount();
    UpdateBookProgress();
    ReplaceDialogToOverview();
    UpdateBottomArea();
    UpdatePlayButton();
    FollowServerProgress();
    _uiService->AttachController<BookWardrobe>(Owner())->InitStoryParams(pageInfo);
}

// If the server cannot be asked, the page stays as it was first drawn. The catch is needed because
// Init does not wait for this task and could not handle the error.
Task<> ChapterSelectDialog::FollowServerProgress() {
    try {
        co_await _progressService->InitProgress();
    } catch (const Exception& e) {
        LOG->Warn("where the server stands in the book could not be asked", e);
        co_return;
    }
    // The page info is looked up only if the dialog still exists; otherwise the result is empty
    // and the next test returns.
    const std::optional<MainEpisodePageInfo> now = Owner() ? _readingService->FindPageInfo(BookId()) : std::nullopt;
    // Nothing is redrawn while the chapter, its status and the last chapter flag are all
    // unchanged, which also spares a second request for the offer.
    if (!now || (now->Chapter == Chapter() && now->ChapterStatus == _pageInfo.ChapterStatus &&
                 now->IsLastChapter == _pageInfo.IsLastChapter)) {
        co_return;
    }
    // Replaced before the redraw, since the three methods below read the new chapter from it.
    _pageInfo = *now;
    UpdateBookTitle();
    UpdateBottomArea();
    UpdatePlayButton();
}

// True as well for a book that is not merely announced. The draft switch opens announced books
// too, and then the bottom buttons take the place of the coming soon notice.
bool ChapterSelectDialog::CanReadAnnounced() const {
    return _pageInfo.Book->State != BookStates::ANNOUNCED || AdminSwitches::DraftEnabled();
}

Task<> ChapterSelectDialog::UpdateCover() {
    const Ref<Sprite> cover = co_await PictureOrNull(_bookService->LoadCover(BookId()), "cover", BookId());
    if (Owner()) {
        _coverImage->SetSprite(SpriteUtils::CreateBordered(cover));
        _coverImage->Owner()->AddComponent<FullAreaResizerComponent>();
    }
}

Task<> ChapterSelectDialog::UpdateTitleImage() {
    const Ref<Sprite> logo = co_await PictureOrNull(_bookService->LoadBookTitleSprite(BookId()), "title", BookId());
    if (Owner()) {
        _storyLogo->SetSprite(logo);
        // The book's name is written out only when there is no logo to show it.
        _storyName->RenderText(logo ? QString() : _pageInfo.Book->Title);
    }
}

// A separator goes in before each tag once the container has a child, so three tags in an empty
// container make five children. Each piece is awaited before the next, which keeps them in order.
Task<> ChapterSelectDialog::UpdateTags() {
    for (const QString& tag : _pageInfo.Book->Tags) {
        if (_tagsContainer->ChildCount() > 0) {
            (co_await _uiService->CreateWithoutControllerAsync(TAG_SEPARATOR_TEMPLATE))->SetParent(_tagsContainer);
        }
        const Ref<SceneObject> label = co_await _uiService->CreateWithoutControllerAsync(TAG_TEMPLATE);
        label->SetParent(_tagsContainer);
        label->GetComponent<UILabel>()->SetText(tag);
    }
}

// After the last chapter there is no summary to show, so the text says whether the story is
// finished. The episode title is then not written, nor is it for an announced book that cannot be
// read.
void ChapterSelectDialog::UpdateBookTitle() {
    if (_pageInfo.IsLastChapter) {
        _episodeDescription->SetText(IsFinished() ? "#storyIsFinished" : "#storyIsNotFinished");
    } else {
        _episodeDescription->RenderText(Chapter()->Summary);
    }
    if (CanReadAnnounced() && !_pageInfo.IsLastChapter) {
        _episodeTitle->RenderText(_l10n->Message(
            "#episodeNumberAndTitle", {{"episode", QString::number(Chapter()->Serie)}, {"title", Chapter()->Title}}));
    }
    _bonusText->SetActive(Chapter()->PriceType == PriceType::BONUS);
}

void ChapterSelectDialog::UpdateChapterCount() {
    const int count = _pageInfo.Book->ChaptersCount;
    const int planned = _pageInfo.Book->ChaptersPlanned;
    // Chapters published beyond the plan make the book longer than planned, never "4 of 3".
    _episodeNumber->RenderText(
        count >= planned ? AmountText(*_l10n, "#chapterCount", count)
                         : _l10n->Plural("#episodeCount", planned,
                                         {{"count", QString::number(count)}, {"planned", QString::number(planned)}}));
}

// Runs from Init and again when the page follows the server, so it sets the visible parts both
// ways. The play button and the end notice exclude each other.
void ChapterSelectDialog::UpdateBottomArea() {
    _comingSoonContainer->SetActive(!CanReadAnnounced());
    _bottomContainer->SetActive(CanReadAnnounced());
    _playButton->SetActive(!_pageInfo.IsLastChapter);
    _episodesEnd->SetActive(_pageInfo.IsLastChapter);
    _episodesEndText->SetText(IsFinished() ? "#inFinished" : "#inProgress");
    // The order of the two tests matters: the flag is set only when the book has progress. A book
    // without any can still get its replay button on a later call, and one that has it never gets
    // a second.
    if (_progressService->HasBookProgress(BookId()) && !std::exchange(_replayButtonShown, true)) {
        _uiService->CreateAsync<ReplayButton>(_bottomContainer, _pageInfo, false);
    }
}

// Also clears the price of an earlier run, since either check can end in HidePrice. After the wait
// Chapter() is read afresh, so the price belongs to the chapter now on the page and not to the one
// the offer was asked for.
Task<> ChapterSelectDialog::UpdatePlayButton() {
    ShowCaption(IsChapterInProgress());
    if (!CanShowPrice()) {
        HidePrice();
        co_return;
    }
    if (Chapter()->PriceType == PriceType::USUAL) {
        // The offer is kept in a member because OnPlayButtonClick hands it on; a tap during this
        // wait sends the value held before.
        _bookOffer = co_await _bookOfferService->GetKeysOfferWithUpdate(BookId());
    }
    // The page may have followed the server to a chapter opened meanwhile.
    if (CanShowPrice()) {
        ShowPrice(*Chapter());
    } else if (Owner()) {
        HidePrice();
    }
}

// The second fill costs little when the server brings nothing new, because FillPropertyValues
// compares the values with those already shown.
Task<> ChapterSelectDialog::UpdateBookProgress() {
    // What the device knows comes at once: the server's answer may wait behind a save that the device still sends.
    FillPropertyValues();
    co_await _progressService->UpdateBookProgressById(BookId());
    if (Owner()) {
        FillPropertyValues();
    }
}

// Without a known state, or with an empty one, the method returns early and leaves the items as
// they are.
void ChapterSelectDialog::FillPropertyValues() {
    const Ref<BookProgress> progress = _progressService->FindBookProgress(BookId());
    const Ref<StoryState> state = progress ? _progressService->KnownState(*progress) : nullptr;
    if (!state || state->Properties.IsEmpty()) {
        return;
    }
    const QString values = JsonUtils::ToJson(state->Properties);
    // Stores the new text and compares the old one with it in a single step. If the same
    // properties come twice, the second call stops here and the items are not rebuilt.
    if (std::exchange(_shownProperties, values) == values) {
        return;
    }
    for (const Ref<StoryPropertyItem>& shown : _propertiesContainer->GetComponentsInChildren<StoryPropertyItem>(true)) {
        // Removed at once, so that the old items do not stand beside the new ones created below.
        shown->Owner()->DestroyImmediate();
    }
    _propertiesContainer->SetActive(true);
    for (const auto& [name, value] : state->Properties) {
        _uiService->CreateAsync<StoryPropertyItem>(_propertiesContainer, name, value);
    }
}

// Reads the mark from the profile service each time, so it can be called again after a change,
// successful or not.
void ChapterSelectDialog::UpdateFavouriteButton() {
    const bool isFavourite = _profileService->IsFavouriteBook(BookId());
    _normalFavourite->SetActive(!isFavourite);
    _selectFavourite->SetActive(isFavourite);
}

// Moves the dialog to the screen's container one frame after Init, with the wait bound to the
// dialog's own token.
Task<> ChapterSelectDialog::ReplaceDialogToOverview() {
    co_await NextFrame(DestroyToken());
    Owner()->SetParent(_screenStructure->ScreenUiContainer());
}

void ChapterSelectDialog::OnPlayButtonClick() {
    _readingService->RequestReadBook(BookId(), _bookOffer, ChapterReadState::DEFAULT);
}

Task<> ChapterSelectDialog::OnFavorite() {
    // Taps made while a change is on its way are dropped, so two requests never overlap.
    if (std::exchange(_isChangingFavourite, true)) {
        co_return;
    }
    try {
        co_await _profileService->ChangeFavouriteStatus(BookId());
    } catch (...) {
        LOG->Warn("Change favourite books failed: " + DescribeException(std::current_exception()));
    }
    _isChangingFavourite = false;
    if (Owner()) {
        UpdateFavouriteButton();
    }
}

} // namespace Taleon

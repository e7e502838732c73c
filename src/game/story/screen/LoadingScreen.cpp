/*
 * Brings a chapter from its book to the story screen in stages: the cover and the loading panel,
 * the book loader, the StoryBootstrap that delivers an engine, perhaps an ad, and the hand-over to
 * StoryScreen. Each stage starts the next when it ends, so the loading panel exists before
 * BootStory and `_storyParams` is set before the bootstrap and the ad check use it. A failed load
 * or bootstrap opens a dialog whose retry resumes at the stage that failed, except that an
 * unreadable script leads back to the book. The engine is held from OnComplete until the
 * hand-over.
 */
#include "game/story/screen/LoadingScreen.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/TimeUtils.h"
#include "game/ads/AdService.h"
#include "game/ads/ui/AdAlert.h"
#include "game/ads/ui/HideAdDialog.h"
#include "game/base/api/GameApiClient.h"
#include "game/base/config/GameConfig.h"
#include "game/books/service/BookService.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/TroubleWords.h"
#include "game/common/WaitDialog.h"
#include "game/player/service/ProgressService.h"
#include "game/story/bootstrap/StoryBootstrap.h"
#include "game/story/context/StoryContext.h"
#include "game/story/reading/BookLoaders.h"
#include "game/story/scene/InStoryAds.h"
#include "game/story/screen/LoadingScreenViewPanel.h"
#include "game/story/screen/StoryExit.h"
#include "game/story/screen/StoryScreen.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("LoadingScreen");

} // namespace

void LoadingScreen::Describe(Describer<LoadingScreen>& d) {
    using Self = LoadingScreen;
    d.Inject(&Self::_screenManager, &Self::_apiClient, &Self::_adService, &Self::_gameConfig, &Self::_bookService,
             &Self::_uiService, &Self::_storyContext, &Self::_dialogManager, &Self::_progressService, &Self::_l10n);
    d.Created(&Self::Init);
}

void LoadingScreen::Init(int bookId, Ref<IBookLoader> bookLoader, SavingPropStatus savePropStatus,
                         ChapterReadState readState) {
    _bookId = bookId;
    _bookLoader = std::move(bookLoader);
    _savePropStatus = savePropStatus;
    _readState = readState;
    _apiClient->AddOnRetry(
        this, [this](const Ref<ApiRequest>&, bool retrying) { ShowRetrying(retrying, _apiClient->RetryTrouble()); });
}

// A chapter that was loaded and is not played after all must not go on autosaving.
void LoadingScreen::OnDestroy() {
    // Still set only if LoadStoryScreen has not handed the engine over.
    if (_storyEngine) {
        _storyContext->Clear();
    }
}

Task<> LoadingScreen::ShowLoadingDialog() {
    const Ref<Sprite> cover = co_await _bookService->LoadCover(_bookId);
    // The screen may have been closed while the cover was loading; stopping here keeps a panel
    // from being created for it.
    DestroyToken().ThrowIfCancellationRequested();
    _loadingPanel = co_await _uiService->CreateAsync<LoadingScreenViewPanel>(ContainerType::SAFE_AREA, _bookId, cover);
    // Not awaited: this method is complete once the loading has begun. A later retry enters at
    // BootStory and keeps the same panel.
    BootStory();
}

Task<> LoadingScreen::BootStory() {
    // The loader starts by sending the book's kept save, if any: asked once it has begun, the sending is told, with
    // the way back, for as long as it lasts.
    const Task<BookLoadingResult> loading = _bookLoader->Load(_bookId, DestroyToken());
    // Runs beside the load and is not awaited, so it cannot hold the result back.
    FollowKeptSending();
    const BookLoadingResult result = co_await loading;
    DestroyToken().ThrowIfCancellationRequested();
    // Repeated here because the load may end before the follower has noticed that the sending is
    // over.
    _loadingPanel->ShowWaitingForKept(false);
    _storyParams = result.StoryParams;
    if (result.Success()) {
        StartBootstrapLoading();
    } else {
        // A failure that names no cause is told as an unreachable server.
        const ServerTrouble trouble = TroubleWords::Of(result.Exception).value_or(ServerTrouble::UNREACHABLE);
        // A chapter opened with its answer lost has been charged: the reader's try again opens it, charging nothing.
        const QString message = _bookLoader->MayHaveCharged()
                                    ? _l10n->Message(TroubleWords::Unanswered(trouble) + " #chapterMaybeOpened")
                                    : QString();
        ShowConnectError(Bind(this, &LoadingScreen::BootStory), trouble, message);
    }
}

Task<> LoadingScreen::FollowKeptSending() {
    if (!_progressService->IsSendingKept()) {
        co_return;
    }
    _loadingPanel->ShowWaitingForKept(true);
    co_await WaitUntil([progress = _progressService] { return !progress->IsSendingKept(); }, DestroyToken());
    _loadingPanel->ShowWaitingForKept(false);
}

void LoadingScreen::StartBootstrapLoading() {
    const StoryDownloadCallbacks download{
        .OnRetry = Bind(this, &LoadingScreen::OnRetry),
        .OnDownloadSize = Bind(_loadingPanel.Get(), &LoadingScreenViewPanel::UpdateDownloadSize),
        .OnProgress = Bind(_loadingPanel.Get(), &LoadingScreenViewPanel::UpdateProgress)};
    _bootstrap = Owner()->AddComponent<StoryBootstrap>();
    _bootstrap->Init(_storyParams, {.SavePropStatus = _savePropStatus, .ReadState = _readState, .Download = download});
    _bootstrap->OnChangeTask.Subscribe(_loadingPanel, &LoadingScreenViewPanel::UpdateTaskTitle);
    _bootstrap->OnError.Subscribe(this, &LoadingScreen::OnBootstrapError);
    _bootstrap->OnComplete.Subscribe(this, &LoadingScreen::OnComplete);
    // Comes after the subscriptions, so that an event raised straight away still finds its
    // listeners.
    _bootstrap->Load();
}

void LoadingScreen::OnRetry(bool retrying) const {
    // The download reports only that it is retrying, without a cause, so one is supplied here.
    ShowRetrying(retrying, ServerTrouble::UNREACHABLE);
}

void LoadingScreen::ShowRetrying(bool retrying, ServerTrouble trouble) const {
    // Retries of the API are listened to from Init on, and one may come before ShowLoadingDialog
    // has made the panel; it is then not shown.
    if (_loadingPanel) {
        _loadingPanel->UpdateRetrying(retrying, trouble);
    }
}

void LoadingScreen::OnBootstrapError(const QString& error) {
    LOG->Error("story bootstrap failed: " + error);
    // Trying again is not offered for a script that cannot be read; the reader goes back to the
    // book.
    if (_bootstrap->ScriptUnreadable()) {
        return ShowUnreadableChapter();
    }
    // The chapter's files come from the server's downloads, which give no answer of the API to read a cause from.
    ShowConnectError(Bind(_bootstrap.Get(), &StoryBootstrap::Retry), ServerTrouble::UNREACHABLE);
}

void LoadingScreen::ShowUnreadableChapter() const {
    StoryExit::ToBookOfUnreadableChapter(_bookId);
}

void LoadingScreen::ShowConnectError(Action<> retry, ServerTrouble trouble, const QString& message) const {
    _dialogManager->ShowModal<ConnectErrorDialog>(
        std::move(retry), [] { StoryExit::ToHome(HomeScreenArguments::Normal()); }, message, trouble);
}

void LoadingScreen::OnComplete(const Ref<StoryEngine>& engine) {
    // Kept before the ad, so that OnDestroy can clear the chapter if the reader leaves while the
    // ad is up.
    _storyEngine = engine;
    if (CanShowAd()) {
        ShowAd();
    } else {
        LoadStoryScreen();
    }
}

bool LoadingScreen::CanShowAd() const {
    const AdGeneralConfig& config = _gameConfig->AdGeneral();
    const qint64 sinceLastAd =
        DateTimeExtension::Timestamp(FrameClock::UtcNow().toLocalTime()) - _adService->LastShowtime();
    // The cooldown must be exceeded, not just reached: with 5 minutes, 300 seconds since the last
    // ad is too soon and 301 is enough. The chapter limit is inclusive, so with a minimum of 3 the
    // chapter with index 3 may have an ad.
    return sinceLastAd > TimeUtils::MinToSec(config.CooldownInMin()) &&
           _storyParams->Chapter->Index >= config.MinChapter() && _adService->CanShowAnyInterstitialAd();
}

Task<> LoadingScreen::ShowAd() {
    if (_gameConfig->AdGeneral().AdBannerBeforeChapter()) {
        // The reader closes the alert before the ad starts.
        co_await DialogManagerHelper::ShowAndWait<AdAlert>(_dialogManager.Require());
    }
    co_await InStoryAds::ShowChapterInterstitial(AdReasonType::STORY_LOADING, _storyParams, _adService, _bookService,
                                                 DestroyToken());
    // The screen may have been destroyed during the ad, and its closing steps must not open
    // dialogs then.
    if (!IsDestroyed()) {
        OnAdvClose();
    }
}

void LoadingScreen::OnAdvClose() {
    DialogManagerHelper::HideLoading(_dialogManager.Require(), _dialogManager->GetDialog<WaitDialog>());
    _dialogManager->ShowModal<HideAdDialog>();
    const Ref<HideAdDialog> offer = _dialogManager->GetDialog<HideAdDialog>();
    // With no offer on the screen there is no closing to wait for, so the story opens at once.
    if (!offer) {
        return LoadStoryScreen();
    }
    offer->OnClose = Bind(this, &LoadingScreen::LoadStoryScreen);
    // Leaving for the shop skips LoadStoryScreen, so the engine stays set and OnDestroy clears the
    // chapter.
    offer->OnShowShop = [] { StoryExit::ToHome(HomeScreenArguments::Shop()); };
}

void LoadingScreen::LoadStoryScreen() {
    // The member is emptied as the engine is handed over. If it were merely copied, OnDestroy
    // would clear the context of the chapter that is about to be played.
    _screenManager->LoadScreen<StoryScreen>(_storyParams, std::exchange(_storyEngine, nullptr));
}

} // namespace Taleon

/*
 * Shows how far a chapter's preparation has come: a step or a download, a retry of requests, or a
 * wait for kept saves. Init runs on creation and stores the book that the title art and the way
 * home need; after that, callers push updates in. The loading text and the retry title replace
 * each other, because both go through ShowRetry. Retrying and waiting are two separate flags, and
 * the back button is derived from both.
 */
#include "game/story/screen/LoadingScreenViewPanel.h"

#include "core/logging/LoggerFactory.h"
#include "core/settings/SettingsData.h"
#include "game/books/service/BookService.h"
#include "game/common/TroubleWords.h"
#include "game/story/screen/BookCoverPanel.h"
#include "game/story/screen/StoryExit.h"
#include "resources/AssetManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("LoadingScreenViewPanel");

} // namespace

void LoadingScreenViewPanel::Describe(Describer<LoadingScreenViewPanel>& d) {
    d.Template("pfLoadingScreenViewPanel@embededsync");
    d.Inject(&LoadingScreenViewPanel::_uiService, &LoadingScreenViewPanel::_l10n,
             &LoadingScreenViewPanel::_assetManager, &LoadingScreenViewPanel::_bookService);
    d.Bind("CoverContainer", &LoadingScreenViewPanel::_coverContainer);
    d.Bind("TitleContainer", &LoadingScreenViewPanel::_titleContainer);
    d.Bind("ProgressBar", &LoadingScreenViewPanel::_progressBar);
    d.Bind("RetryTitle", &LoadingScreenViewPanel::_retryTitle);
    d.Bind("RetryMessage", &LoadingScreenViewPanel::_retryMessage);
    d.Bind("RetryCountText", &LoadingScreenViewPanel::_retryCountText);
    d.Bind("InfoText", &LoadingScreenViewPanel::_infoText);
    d.Bind("LogoImage", &LoadingScreenViewPanel::_logo);
    d.Bind("KeptText", &LoadingScreenViewPanel::_keptText);
    d.Bind("BackButton", &LoadingScreenViewPanel::_backButton);
    d.OnClick("BackButton", &LoadingScreenViewPanel::OnBack);
    d.Created(&LoadingScreenViewPanel::Init);
}

void LoadingScreenViewPanel::Init(int bookId, const Ref<Sprite>& cover) {
    _bookId = bookId;
    _uiService->CreateAsync<BookCoverPanel>(_coverContainer, cover, 0.0F, nullptr).Forget();
    ShowBookTitle();
    UpdateLogo();
}

// Init does not await this, so a failed load is caught and logged here, and the panel goes on
// without the title art.
Task<> LoadingScreenViewPanel::ShowBookTitle() {
    try {
        const Ref<ObjectTemplate> title = co_await _bookService->LoadBookTitle(_bookId);
        if (title && _titleContainer) {
            title->Instantiate(_titleContainer);
        }
    } catch (const Exception& e) {
        LOG->Warn(QString("title for bookId = %1 not loaded").arg(_bookId), e);
    }
}

void LoadingScreenViewPanel::UpdateLogo() {
    // When the atlas has no logo for the language, the image keeps the sprite it already has.
    if (const Ref<Sprite> logo =
            _assetManager->GetSpriteFromAtlas("Embeded/UI/Icon/TexturesAtlas2", LOGO + SettingsData::Lang())) {
        _logo->SetSprite(logo);
    }
}

void LoadingScreenViewPanel::UpdateProgress(float bytes) {
    // Without a download to show, the call changes nothing, not even the retry title. Otherwise
    // the text set below also takes the retry title down.
    if (_download.IsShown()) {
        _progressBar->Owner()->SetActive(true);
        _progressBar->SetValue(_download.Share(bytes));
        SetLoadingText(
            _l10n->Message("#gLoadStoryBundles #loadingProgress", _download.Placeholders(bytes, _l10n->Lang())));
    }
}

void LoadingScreenViewPanel::UpdateRetrying(bool retrying, ServerTrouble trouble) {
    // Only a call with `retrying` set counts, and the count is not reset when a retry ends: true,
    // false, true shows (2).
    _retryCount += retrying ? 1 : 0;
    if (retrying) {
        _retryMessage->SetText(TroubleWords::Retrying(trouble));
    }
    _retryCountText->SetText(QString("(%1)").arg(_retryCount));
    ShowRetry(retrying);
}

void LoadingScreenViewPanel::SetLoadingText(const QString& text) {
    _infoText->SetText(text);
    ShowRetry(false);
}

void LoadingScreenViewPanel::ShowRetry(bool retrying) {
    _infoText->Owner()->SetActive(!retrying);
    _retryTitle->SetActive(retrying);
    _retrying = retrying;
    ShowWayBack();
}

void LoadingScreenViewPanel::ShowWaitingForKept(bool waiting) {
    _waitingForKept = waiting;
    _keptText->SetActive(waiting);
    ShowWayBack();
}

void LoadingScreenViewPanel::ShowWayBack() {
    // Both flags matter: when a retry ends while kept saves are still awaited, the button must
    // stay.
    _backButton->SetActive(_retrying || _waitingForKept);
}

// What is being sent goes on behind: the chapter opens where it was kept once the server has taken it.
void LoadingScreenViewPanel::OnBack() {
    StoryExit::ToHome(HomeScreenArguments::Chapter(_bookId));
}

} // namespace Taleon

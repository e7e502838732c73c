/*
 * Turns the reports of a GameBootstrap into a progress line, two texts and a cover. Follow must be
 * called before the bootstrap starts; from then on task changes, downloaded bytes, retries and
 * language changes arrive through its events and callbacks. The cover is a separate object created
 * in the background, so whatever touches it first checks that it is there. The home screen's
 * arguments wait here from Init until LoadHomeScreen.
 */
#include "game/app/ui/WelcomePanel.h"

#include "game/app/bootstrap/GameBootstrap.h"
#include "game/app/ui/CoverLayers.h"
#include "game/base/api/GameApiClient.h"
#include "game/common/TroubleWords.h"
#include "game/home/HomeScreen.h"

namespace Taleon {

void WelcomePanel::Describe(Describer<WelcomePanel>& d) {
    d.Template("pfWelcomePanel@embededsync");
    d.Inject(&WelcomePanel::_l10n, &WelcomePanel::_apiClient, &WelcomePanel::_screenManager, &WelcomePanel::_uiService,
             &WelcomePanel::_screenStructureManager);
    d.Bind("LoadingText", &WelcomePanel::_loadingText);
    d.Bind("DescriptionText", &WelcomePanel::_descriptionText);
    d.Bind("ProgressLine", &WelcomePanel::_progressLine);
    d.Bind(&WelcomePanel::_animator);
    d.Created(&WelcomePanel::Init);
}

void WelcomePanel::Init(HomeScreenArguments homeScreenArguments) {
    _homeScreenArguments = homeScreenArguments;
    // Not awaited: the panel can show progress before its cover exists.
    CreateCover().Forget();
    _descriptionText->SetText("#loadAuth");
}

void WelcomePanel::OnDestroy() {
    // The cover is attached to the full-screen layer, not to this panel, so it has to be destroyed
    // by hand.
    if (_coverPanel) {
        _coverPanel->Owner()->Destroy();
    }
}

Task<> WelcomePanel::CreateCover() {
    _coverPanel = co_await CoverLayer::CreateCover<WelcomeCoverPanelNew>(_uiService, _screenStructureManager);
}

void WelcomePanel::Follow(GameBootstrap& bootstrap) {
    bootstrap.OnFilledPipeline().Subscribe(this, [this](int count) { _taskCount = count; });
    bootstrap.OnChangeTask().Subscribe(this, &WelcomePanel::UpdateTaskName);
    // This assigns the whole set at once, so callbacks set earlier are replaced, not added to.
    bootstrap.Callbacks() = {
        .OnRetry = Bind(this, &WelcomePanel::UpdateRetrying),
        .OnProgress = Bind(this, &WelcomePanel::UpdateProgress),
        .OnApplyLanguage = Bind(this, &WelcomePanel::UpdateLogo),
        .OnDownloadSize = Bind(this, [this](float sizeMb) { _download.SizeMb = sizeMb; }),
        .OnDownloadStartCover = Bind(this, &WelcomePanel::ChangeCover),
        .OnBundleExtract = Bind(this, [this] { _descriptionText->SetText("#extractBundles"); }),
    };
}

// The index counts from zero, hence the one added: index 2 of 12 tasks gives 3 / 12 = 0.25, shown
// as 25 percent, and index 11 fills the line. The count starts at 1, so a task reported before the
// count does not divide by zero.
void WelcomePanel::UpdateTaskName(const QString& name, const QString& title, int index) {
    const float progress = float(index + 1) / float(_taskCount);
    _progressLine->SetValue(progress);
    _loadingText->SetText(
        _l10n->Message("#loadingPercent", {{"percent", QString::number(Numbers::RoundToInt(progress * 100))}}));
    _descriptionText->SetText(title.isEmpty() ? "#g" + name : title);
}

void WelcomePanel::UpdateProgress(float bytes) {
    // Until the meter counts as shown, byte reports are ignored and the percentage of the tasks
    // stays.
    if (_download.IsShown()) {
        _loadingText->SetText(_l10n->Message("#loadingProgress", _download.Placeholders(bytes, _l10n->Lang())));
        _progressLine->SetValue(_download.Share(bytes));
    }
}

// Downloads are retried too, and those the server's answers never reach: while the API is not being resent, the trouble
// is a server out of reach.
void WelcomePanel::UpdateRetrying(bool retrying) {
    if (!retrying) {
        return;
    }
    const ServerTrouble trouble = _apiClient->Retrying() ? _apiClient->RetryTrouble() : ServerTrouble::UNREACHABLE;
    // The number runs on over all tasks and is never reset, so the third retry of the run ends in
    // "(3)" even if the first two belonged to another request.
    _descriptionText->SetText(_l10n->Message(TroubleWords::Line(trouble)) + QString(" (%1)").arg(++_retryCount));
}

void WelcomePanel::UpdateLogo() {
    // A language applied before the cover exists is not lost, as the cover sets its own logo when
    // it starts.
    if (_coverPanel) {
        _coverPanel->UpdateLogo();
    }
}

void WelcomePanel::ChangeCover(const Ref<Sprite>& sprite) {
    if (_coverPanel) {
        _coverPanel->ChangeCover(sprite);
    }
}

void WelcomePanel::Close() {
    _animator->SetTrigger("close");
    if (_coverPanel) {
        _coverPanel->Close();
    }
}

void WelcomePanel::LoadHomeScreen() {
    _screenManager->LoadScreen<HomeScreen>(_homeScreenArguments);
}

} // namespace Taleon

/*
 * Runs the start-up and decides where the reader goes next. Init shows the welcome panel, lets
 * GameBootstrap load or reload, and then takes one of two ways: a failure goes to ShowErrorAlert,
 * a success to OnBootstrapComplete. The latter opens home for a reader with progress; for one
 * without, it settles the terms of service and then picks a first book from the link, the start
 * books or the reader's own choice. The panel is optional throughout, since its creation may fail.
 */
#include "game/app/ui/WelcomeScreen.h"

#include "core/api/ApiClient.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LoggerFactory.h"
#include "core/settings/SettingsData.h"
#include "game/accounts/model/AuthExceptions.h"
#include "game/accounts/referral/ReferralService.h"
#include "game/app/GameApplication.h"
#include "game/app/bootstrap/GameBootstrap.h"
#include "game/app/ui/CoversLoadingScreen.h"
#include "game/app/ui/StartBooksPanel.h"
#include "game/app/ui/StartupDialogs.h"
#include "game/app/ui/WelcomePanel.h"
#include "game/base/bootstrap/GameBootstrapException.h"
#include "game/books/service/BookService.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/TroubleWords.h"
#include "game/home/TermsOfServiceDialog.h"
#include "game/player/model/PlayerModel.h"
#include "game/player/service/LocalPlayerStorage.h"
#include "game/player/service/ProgressService.h"
#include "game/story/reading/ReadingService.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("WelcomeScreen");

// The terms are shown if the interface language is not Russian and no acceptance is stored. Only
// the presence of the key counts, not its value.
bool CanShowTerms() {
    return LangUtils::ValueOf(SettingsData::Lang()) != Lang::RU && !StoredSettings::HasKey(WelcomeScreen::TERMS_ACCEPT);
}

} // namespace

void WelcomeScreen::Describe(Describer<WelcomeScreen>& d) {
    d.Inject(&WelcomeScreen::_uiService, &WelcomeScreen::_screenManager, &WelcomeScreen::_dialogManager,
             &WelcomeScreen::_l10n, &WelcomeScreen::_progressService, &WelcomeScreen::_readingService,
             &WelcomeScreen::_referralService, &WelcomeScreen::_bookService, &WelcomeScreen::_apiClient);
    d.Created(&WelcomeScreen::Init);
}

Task<> WelcomeScreen::Init(WelcomeScreenMode mode) {
    co_await ShowWelcomeDialog();
    co_await NextFrame(DestroyToken());
    try {
        co_await Load(mode);
    } catch (...) {
        // The screen may have been destroyed while loading; then nobody is left to alert, and a
        // restart would disturb whatever replaced it.
        if (!IsDestroyed()) {
            ShowErrorAlert(std::current_exception());
        }
        co_return;
    }
    // This stays outside the try block, so the start-up alerts cover only failures of Load.
    if (!IsDestroyed()) {
        co_await OnBootstrapComplete();
    }
}

Task<> WelcomeScreen::ShowWelcomeDialog() {
    try {
        _panel = co_await _uiService->CreateAsync<WelcomePanel>(ContainerType::SAFE_AREA, HomeScreenArguments::Init());
    } catch (const Exception&) {
        // A missing panel only costs the progress display: _panel stays null and the start-up goes
        // on.
        LOG->Error("ShowWelcomeDialog Error " + DescribeException(std::current_exception()));
    }
}

Task<> WelcomeScreen::Load(WelcomeScreenMode mode) {
    const auto bootstrap = Owner()->AddComponent<GameBootstrap>();
    if (_panel) {
        _panel->Follow(*bootstrap);
    }
    // Reload gets true for DRAFT and false for RELOGIN, which is the only difference between the
    // two modes here.
    return mode == WelcomeScreenMode::INIT ? bootstrap->Load() : bootstrap->Reload(mode == WelcomeScreenMode::DRAFT);
}

Task<> WelcomeScreen::OnBootstrapComplete() {
    if (_panel) {
        _panel->Close();
    }
    if (_progressService->HasAnyProgress()) {
        if (_panel) {
            _panel->LoadHomeScreen();
        }
        co_return;
    }
    if (CanShowTerms()) {
        co_await DialogManagerHelper::ShowAndWait<TermsOfServiceDialog>(_dialogManager.Get());
        // Stored only after the dialog has been waited for, so a reader who quits while it is open
        // sees it again at the next start.
        StoredSettings::SetInt(TERMS_ACCEPT, 1);
    }
    co_await ShowWithoutProgress();
}

Task<> WelcomeScreen::ShowWithoutProgress() {
    const std::vector<Ref<Book>> startBooks = _bookService->StartBooks();
    // A linked book wins over the start books, but only if BookService has it. Otherwise their
    // number decides: one is opened directly, none leads to the covers and home, and two or more
    // bring up the choice.
    if (const int linked = _referralService->LoadBookId(); _bookService->HasBook(linked)) {
        LOG->Info("Start story from deeplink, start book = " + QString::number(linked));
        _readingService->RequestReadBook(linked, nullptr, ChapterReadState::DEFAULT);
    } else if (startBooks.size() == 1) {
        _readingService->RequestReadBook(startBooks.front()->Id, nullptr, ChapterReadState::DEFAULT);
    } else if (startBooks.empty()) {
        _screenManager->LoadScreen<CoversLoadingScreen>(HomeScreenArguments::CheckAward());
    } else {
        co_await ShowStartBooksDialog();
    }
}

Task<> WelcomeScreen::ShowStartBooksDialog() {
    try {
        co_await _uiService->CreateAsync<StartBooksPanel>(ContainerType::SAFE_AREA, _bookService->StartBooks());
    } catch (const Exception&) {
        LOG->Error("StartBooksPanel Error " + DescribeException(std::current_exception()));
    }
}

// The first matching branch wins, so the specific failures come before the general one. A removed
// account and broken storage get texts of their own, and a bootstrap failure is sorted further by
// its status.
void WelcomeScreen::ShowErrorAlert(const std::exception_ptr& failure) {
    if (ExceptionAs<GdprException>(failure)) {
        GameApplication::AlertAndRestart(
            _l10n->Message("#gdprRemovedAlert") + "<u>" + _l10n->Message("#gdprRemovedAlertEmail") + "</u>", {});
    } else if (const auto* known = ExceptionAs<GameBootstrapException>(failure)) {
        HandleBootstrapError(*known);
    } else if (ExceptionAs<IOException>(failure)) {
        // Trying again helps only once the reader has mended the storage, so the alert says what is wrong with it.
        LOG->Error("GameBootstrap failed.", failure);
        GameApplication::AlertAndRestart("#storageWriteError");
    } else {
        LOG->Error("GameBootstrap failed.", failure);
        GameApplication::AlertAndRestart("#welcomeLoadingError", TitleOf(failure));
    }
}

// A start that the server held up names what the server did, as its loading line did.
QString WelcomeScreen::TitleOf(const std::exception_ptr& failure) {
    const std::optional<ServerTrouble> trouble = TroubleWords::Of(failure);
    // Failures that are not the server's doing get the plain error title.
    return trouble ? TroubleWords::Title(*trouble) : "#error";
}

void WelcomeScreen::HandleBootstrapError(const GameBootstrapException& failure) {
    if (ErrorStatusExtensions::ShouldLog(failure.Status)) {
        LOG->Error("GameBootstrap failed. Status: " + EnumName(failure.Status), failure);
    }
    // This comes before the network check and returns without a restart, which would only meet the
    // same expired version again.
    if (failure.Status == ErrorStatus::VERSION_EXPIRED) {
        _dialogManager->ShowModal<UpdateAppDialog>();
        return;
    }
    // The last web request overrules the reported status: if it ended in a connection or protocol
    // error, both text and title speak of an unreachable server, whatever step of the start-up
    // failed.
    const WebRequestResult last = _apiClient->LastWebRequestResult();
    const bool unreachable = last == WebRequestResult::CONNECTION_ERROR || last == WebRequestResult::PROTOCOL_ERROR;
    GameApplication::AlertAndRestart(
        PrepareDescription(unreachable ? ErrorStatus::SERVER_NETWORK_ERROR_START : failure.Status),
        unreachable ? TroubleWords::Title(ServerTrouble::UNREACHABLE) : TitleOf(std::make_exception_ptr(failure)));
}

// Adds the player's id for support, so id 57 ends the text with "[PID: 57]", and 0 stands for no
// stored player. The network alert goes without it.
QString WelcomeScreen::PrepareDescription(ErrorStatus status) const {
    const QString text = _l10n->Message(ErrorStatusExtensions::GetAlertMessage(status));
    if (status == ErrorStatus::SERVER_NETWORK_ERROR_START) {
        return text;
    }
    const Ref<PlayerModel> player = LocalPlayerStorage::Get();
    return text + QString(" \n[PID: %1]").arg(player ? player->Id : 0);
}

} // namespace Taleon

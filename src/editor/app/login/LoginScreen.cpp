/*
 * Shows the logo, runs the start-up tasks if asked to, and then signs the user in. Start leads
 * through CreateLogo to Load or directly to TryLogin, depending on the flag given when the screen
 * was opened. A failed step ends the flow with a message on the logo, while left-out bundles only
 * put an alert before the sign-in. TryLogin uses a stored login if there is one and otherwise
 * opens the dialog.
 */
#include "editor/app/login/LoginScreen.h"

#include "core/util/FileUtils.h"
#include "editor/app/bootstrap/EditorBootstrap.h"
#include "editor/app/login/LoginDialog.h"
#include "editor/app/login/LogoPanel.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"
#include "editor/books/ui/BookScreen.h"
#include "ui/area/ScreenScaler.h"

namespace Taleon::Editor {
namespace {

constexpr int LOGO_DEPTH = 100;
constexpr float SMALLEST_SHOWN_MB = 1;

// Removes each leading and trailing quote and keeps those inside: ""3 of "12""" becomes 3 of "12.
// A text of nothing but quotes becomes empty.
QString StripQuotes(QString text) {
    while (text.startsWith('"')) {
        text.remove(0, 1);
    }
    while (text.endsWith('"')) {
        text.chop(1);
    }
    return text;
}

} // namespace

void LoginScreen::Describe(Describer<LoginScreen>& d) {
    d.Inject(&LoginScreen::_dialogManager, &LoginScreen::_uiService, &LoginScreen::_structure,
             &LoginScreen::_userService, &LoginScreen::_screenManager, &LoginScreen::_translator);
    d.Created(&LoginScreen::Init);
}

void LoginScreen::Init(bool needLoad) {
    _needLoad = needLoad;
    _structure->ScreenUiContainer()->AddComponent<ScreenScaler>();
}

void LoginScreen::Start() {
    CreateLogo();
}

Task<> LoginScreen::CreateLogo() {
    // Awaited before anything else, because Load, TryLogin's caller and the bootstrap callbacks
    // write to the panel without checking it for null.
    _logoPanel = co_await _uiService->CreateAsync<LogoPanel>(ContainerType::FULL_SCREEN);
    _structure->AttachToFullScreen(_logoPanel->Owner(), LOGO_DEPTH);
    if (_needLoad) {
        co_await Load();
    } else {
        _logoPanel->SetText(CONNECTING);
        co_await TryLogin();
    }
}

Task<> LoginScreen::Load() {
    const Ref<EditorBootstrap> bootstrap = Owner()->AddComponent<EditorBootstrap>();
    bootstrap->OnProgress(Bind(this, &LoginScreen::OnProgress))
        .OnDownloadSize(Bind(this, &LoginScreen::OnDownloadSize))
        .OnChangeTask(Bind(this, &LoginScreen::OnChangeTask));
    const QString stoppedAt = co_await bootstrap->Load();
    if (!stoppedAt.isEmpty()) {
        // Without the API client, the texts and the pack "main" a login could only fail, and would lose the pair.
        _logoPanel->SetText(DescribeStop(stoppedAt));
        co_return;
    }
    // A bundle of the game that cannot be read is only left out: the author is told which, and works on.
    if (const QStringList leftOut = bootstrap->LeftOutBundles(); !leftOut.isEmpty()) {
        _dialogManager.Require()->ShowModal<Alert>(
            _translator->Message("#eBundlesLeftOut", {{"bundles", leftOut.join("; ")}}),
            Bind(this, &LoginScreen::LogInAfterTheAlert));
        // The flow ends here and goes on in LogInAfterTheAlert. Falling through would start
        // signing in while the alert is still open.
        co_return;
    }
    co_await TryLogin();
}

void LoginScreen::LogInAfterTheAlert() {
    // The alert's callback returns nothing, so nobody can await the task; TryLogin handles a
    // failed autologin itself.
    TryLogin().Forget();
}

QString LoginScreen::DescribeStop(const QString& taskName) {
    // Written out in both languages instead of looked up, since the step that failed may be the
    // one that loads the texts, or one before it. A single arg call fills both occurrences of %1.
    return QString("Не удалось выполнить шаг запуска «%1». Перезапустите редактор.\n"
                   "The start-up step \"%1\" failed. Please start the editor again.")
        .arg(taskName);
}

void LoginScreen::OnChangeTask(const QString& /*taskName*/, const QString& taskTitle, int /*taskIndex*/) {
    _logoPanel->SetText(taskTitle);
}

void LoginScreen::OnDownloadSize(float size) {
    // For a download of 1 MB or less the task's title stays on the logo.
    if (size <= SMALLEST_SHOWN_MB) {
        return;
    }
    _logoPanel->SetText({});
    // Rounded down to whole megabytes for display: 12.7 is shown as 12.
    _downloadSize = std::floor(size);
}

void LoginScreen::OnProgress(float progress, const QString& taskName) {
    // The closing report of EditorBootstrap carries no task name, from which no text key could be
    // built.
    if (_downloadSize <= SMALLEST_SHOWN_MB || taskName.isEmpty()) {
        return;
    }
    // The key comes from the task's name: LoadGameBundlesForEditor gives
    // "#eLoadGameBundlesForEditorDownload". Renaming a bundle task therefore means renaming its
    // text as well.
    const QString text =
        _translator->Message("#e" + taskName + "Download",
                             {{"currentCount", QString::number(SizeUtils::ConvertByteToMbyte(progress, 1), 'f', 1)},
                              {"count", QString::number(_downloadSize, 'f', 0)}});
    _logoPanel->SetText(StripQuotes(text));
}

Task<> LoginScreen::TryLogin() {
    if (!_userService->HasAutologin()) {
        ShowLoginDialog();
        co_return;
    }
    try {
        co_await _userService->Autologin();
    } catch (...) {
        // Deleted before the dialog opens, so the next start does not try the same stored login
        // again.
        _userService->DeleteAutologin();
        ShowLoginDialog();
        co_return;
    }
    _screenManager->LoadScreen<BookScreen>();
}

void LoginScreen::ShowLoginDialog() {
    _dialogManager->ShowModal<LoginDialog>();
}

} // namespace Taleon::Editor

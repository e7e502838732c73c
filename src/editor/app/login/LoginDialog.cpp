/*
 * Takes the two fields to the user service and opens the book screen on success. The button and
 * the keyboard both end in Login, which runs as a coroutine and lets one attempt through at a time
 * by means of _tryLogin.
 */
#include "editor/app/login/LoginDialog.h"

#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"
#include "editor/books/ui/BookScreen.h"
#include "platform/scene/Input.h"

namespace Taleon::Editor {

void LoginDialog::Describe(Describer<LoginDialog>& d) {
    d.Template("UI/Login/pfLoginDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&LoginDialog::_userService, &LoginDialog::_screenManager, &LoginDialog::_dialogManager,
             &LoginDialog::_translator);
    d.Bind("LoginInput", &LoginDialog::_loginText);
    d.Bind("PassInput", &LoginDialog::_passText);
    d.OnClick("LoginButton", &LoginDialog::OnEnterClick);
}

void LoginDialog::Start() {
    _loginText->SetFocused(true);
    _tryLogin = false;
    Input::KeyPressed().Subscribe(this, &LoginDialog::OnKey);
}

void LoginDialog::OnKey(int key, Qt::KeyboardModifiers /*modifiers*/) {
    // Only the topmost dialog answers the keyboard.
    if (!_dialogManager->IsDialogTop(ControllerType::Of<LoginDialog>())) {
        // Without this exit, Return pressed over the alert of a failed login would send the same
        // pair again behind it.
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // With two fields, Tab and Shift+Tab mean the same. If neither has the focus, the login
        // field gets it.
        const bool toPassword = _loginText->IsFocused();
        (toPassword ? _passText : _loginText)->SetFocused(true);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Login();
    }
}

void LoginDialog::OnEnterClick() {
    Login();
}

Task<> LoginDialog::Login() {
    // A second click or Return during a pending request ends here. After a success the flag stays
    // set, so nothing is sent while the book screen loads.
    if (_tryLogin) {
        co_return;
    }
    _tryLogin = true;
    const QString login = _loginText->Text();
    const QString password = _passText->Text();
    try {
        co_await _userService->Login(login, password);
    } catch (...) {
        // Cleared on failure so that the user can try again; the fields keep their text.
        _tryLogin = false;
        ShowAlert();
        co_return;
    }
    _screenManager->LoadScreen<BookScreen>();
}

void LoginDialog::ShowAlert() {
    _dialogManager->ShowModal<Alert>(_translator->Message("#invalidLogin"), Action<>());
}

} // namespace Taleon::Editor

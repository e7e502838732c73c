#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

class UserService;

/// Asks for the login and the password. Tab goes from one field to the other and Return logs in; the dialog stays
/// until the book screen replaces the login screen.
class LoginDialog final : public Component {
public:
    static void Describe(Describer<LoginDialog>& d);

    void OnEnterClick();
    bool IsLoggingIn() const { return _tryLogin; }

private:
    void Start() override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    Task<> Login();
    void ShowAlert();

    Ref<UserService> _userService;
    Ref<ScreenManager> _screenManager;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<InputField> _loginText;
    Ref<InputField> _passText;
    bool _tryLogin = false;
};

} // namespace Taleon::Editor

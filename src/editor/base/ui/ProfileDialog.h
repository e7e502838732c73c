#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

class UserService;

/// The logged-in user's name, and the contact address that the translation tools give outside services.
class ProfileDialog final : public Component {
public:
    static void Describe(Describer<ProfileDialog>& d);
    void Init();

    void OnSaveClick();
    /// Asks first when the address was changed.
    void OnCloseClick();
    void Close();

private:
    Ref<UserService> _userService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<InputField> _emailText;
    Ref<UILabel> _firstNameText;
    Ref<UILabel> _lastNameText;
    ShownForm _shown;
};

} // namespace Taleon::Editor

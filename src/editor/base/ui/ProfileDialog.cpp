/*
 * Shows the user's name in labels and lets the contact address be edited. Init fills the fields
 * and then records the form, and OnCloseClick hands any change since that record to a question
 * before closing. OnSaveClick checks the address, stores it and closes without asking.
 */
#include "editor/base/ui/ProfileDialog.h"

#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"

namespace Taleon::Editor {

void ProfileDialog::Describe(Describer<ProfileDialog>& d) {
    d.Template("UI/Login/pfProfileDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&ProfileDialog::_userService, &ProfileDialog::_dialogManager, &ProfileDialog::_translator);
    d.Bind("EmailInput", &ProfileDialog::_emailText);
    d.Bind("FirstNameText", &ProfileDialog::_firstNameText);
    d.Bind("LastNameText", &ProfileDialog::_lastNameText);
    d.OnClick("SaveButton", &ProfileDialog::OnSaveClick);
    d.OnClick("CloseButton", &ProfileDialog::OnCloseClick);
    d.Created(&ProfileDialog::Init);
}

void ProfileDialog::Init() {
    const User& user = _userService->Current();
    _firstNameText->RenderText(user.FirstName);
    _lastNameText->RenderText(user.LastName);
    _emailText->SetText(_userService->WebUserEmail());
    // Recorded after the fields are filled, or the filled-in address would itself count as a
    // change.
    _shown = ShownForm(Owner());
}

void ProfileDialog::OnSaveClick() {
    const QString email = _emailText->Text();
    // A blank address skips the format check, so the author can clear it. A refused one leaves the
    // dialog open with the typed text.
    if (!email.trimmed().isEmpty() && !UserService::IsValidEmail(email)) {
        _dialogManager->ShowModal<Alert>(_translator->Message("#invalidEmail"), Action<>());
        return;
    }
    _userService->SetWebUserEmail(email);
    Close();
}

void ProfileDialog::OnCloseClick() {
    // Close is passed on rather than called here, as the answer may be to stay.
    CloseUnlessKept(*_dialogManager.Require(), *_translator, _shown.Change(),
                    Action<>(Bind(this, [this] { Close(); })));
}

void ProfileDialog::Close() {
    _dialogManager->Hide(this);
}

} // namespace Taleon::Editor

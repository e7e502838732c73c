/*
 * Shows the terms dialog. Its link buttons open pages whose addresses come from the game
 * configuration and leave the dialog up, while the OK button hides it and tells the caller.
 */
#include "game/home/TermsOfServiceDialog.h"

#include "game/base/config/GameConfig.h"
#include "platform/device/Application.h"

namespace Taleon {

void TermsOfServiceDialog::Describe(Describer<TermsOfServiceDialog>& d) {
    d.Template("UI/Dialog/pfTermsOfServiceDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&TermsOfServiceDialog::_gameConfig, &TermsOfServiceDialog::_dialogManager);
    d.OnClick("OKButton", &TermsOfServiceDialog::OnButton);
    d.OnClick("TermsofServiceButton", &TermsOfServiceDialog::OnTermsofServiceButton);
    d.OnClick("PrivacyPolicyUSButton", &TermsOfServiceDialog::OnPrivacyPolicyUSButton);
    d.OnClick("PrivacyPolicyEUButton", &TermsOfServiceDialog::OnPrivacyPolicyEUButton);
    d.Created(&TermsOfServiceDialog::Init);
}

void TermsOfServiceDialog::OnButton() {
    // Hiding comes before the callback, so whatever the callback opens is requested after this
    // dialog has been told to go.
    _dialogManager->Hide(this);
    // The callback may be empty, and then the button only closes the dialog.
    if (_callback) {
        _callback();
    }
}

void TermsOfServiceDialog::OnTermsofServiceButton() {
    Application::OpenUrl(_gameConfig->TermsOfServiceUrl());
}

void TermsOfServiceDialog::OnPrivacyPolicyUSButton() {
    Application::OpenUrl(_gameConfig->UsConfidentialityUrl());
}

void TermsOfServiceDialog::OnPrivacyPolicyEUButton() {
    Application::OpenUrl(_gameConfig->EuConfidentialityUrl());
}

} // namespace Taleon

/*
 * Opens the community link on one button, hides the dialog on the other, and calls back when the
 * "close" state has completed rather than at the click.
 */
#include "game/accounts/social/InviteToSocialNetDialog.h"

#include "platform/device/Application.h"

namespace Taleon {

void InviteToSocialNetDialog::Describe(Describer<InviteToSocialNetDialog>& d) {
    d.Template("UI/Dialog/Home/pfSocialNetwork@embededsync").Fog(DARK_FOG);
    d.Inject(&InviteToSocialNetDialog::_dialogs, &InviteToSocialNetDialog::_l10n);
    d.OnClick("VkButton", &InviteToSocialNetDialog::OnVkClick);
    d.OnClick("ContinueButton", &InviteToSocialNetDialog::OnRateClick);
    d.OnStateComplete("close", &InviteToSocialNetDialog::OnClosed);
    d.Created(&InviteToSocialNetDialog::Init);
}

void InviteToSocialNetDialog::OnVkClick() {
    // The address is a localised message, so it can differ by language.
    Application::OpenUrl(_l10n->Message("#vkLink"));
}

void InviteToSocialNetDialog::OnClosed() {
    // An empty callback is allowed.
    if (_callback) {
        _callback();
    }
}

} // namespace Taleon

/*
 * Shows the shared device switches in a dialog and tells its opener when the button closes it.
 */
#include "game/accounts/settings/GameSettingsDialog.h"

#include "game/accounts/settings/DeviceSwitches.h"

namespace Taleon {

void GameSettingsDialog::Describe(Describer<GameSettingsDialog>& d) {
    d.Template("UI/Dialog/Stage/pfGameSettingDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&GameSettingsDialog::_dialogs);
    d.BindController("DeviceSwitches", &GameSettingsDialog::_switches);
    d.OnClick("noButton", &GameSettingsDialog::Close);
    d.Created(&GameSettingsDialog::Init);
}

// The dialog is hidden before the callback runs, and an empty callback is allowed.
void GameSettingsDialog::Close() {
    _dialogs->Hide(this);
    if (_closeCallback) {
        _closeCallback();
    }
}

} // namespace Taleon

/*
 * Wires the update button to the store; the click does not close the dialog, so it stays up behind
 * the store.
 */
#include "game/app/ui/StartupDialogs.h"

#include "game/app/GameApplication.h"

namespace Taleon {

void UpdateAppDialog::Describe(Describer<UpdateAppDialog>& d) {
    d.Template("pfUpdateAppDialog@embededsync").Fog(DARK_FOG);
    d.OnClick("UpdateButton", &UpdateAppDialog::OnUpdateClick);
}

void UpdateAppDialog::OnUpdateClick() {
    UpdateAppInfo::GoToStore();
}

} // namespace Taleon

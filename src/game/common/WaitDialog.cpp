/*
 * Names the dialog's template and fog, and binds the spinner that Start switches on.
 */
#include "game/common/WaitDialog.h"

namespace Taleon {

void WaitDialog::Describe(Describer<WaitDialog>& d) {
    d.Template("UI/Dialog/Common/pfWaitDialog@embededsync").Fog(DARK_FOG);
    d.BindController("pfLoading", &WaitDialog::_loadingPanel);
}

} // namespace Taleon

/*
 * Gives ConfirmDialog a template of its own and keeps the base's description.
 */
#include "game/common/bundles/DownloadConfirmDialog.h"

namespace Taleon {

void DownloadConfirmDialog::Describe(Describer<DownloadConfirmDialog>& d) {
    d.Template("pfDownloadConfirmDialog@embededsync").Fog(DARK_FOG);
    d.Base<ConfirmDialog>();
}

} // namespace Taleon

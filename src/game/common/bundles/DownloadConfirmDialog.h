#pragma once

#include "game/common/ConfirmDialog.h"

namespace Taleon {

/// Asks whether a large download may start.
class DownloadConfirmDialog final : public ConfirmDialog {
public:
    static void Describe(Describer<DownloadConfirmDialog>& d);
};

} // namespace Taleon

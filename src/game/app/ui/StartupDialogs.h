#pragma once

#include "game/common/ConfirmDialog.h"

namespace Taleon {

/// Says that this version can no longer be used. It cannot be closed: the only way on is the store.
class UpdateAppDialog final : public Component {
public:
    static void Describe(Describer<UpdateAppDialog>& d);

private:
    void OnUpdateClick();
};

} // namespace Taleon

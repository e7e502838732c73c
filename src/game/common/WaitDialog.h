#pragma once

#include "game/common/Indicators.h"

namespace Taleon {

/// Keeps the reader's hands off the screen until it is hidden: see DialogManagerHelper::ShowAndGetLoading.
class WaitDialog final : public Component {
public:
    static void Describe(Describer<WaitDialog>& d);

private:
    void Start() override { _loadingPanel->SetEnabled(true); }

    Ref<LoadingPanel> _loadingPanel;
};

} // namespace Taleon

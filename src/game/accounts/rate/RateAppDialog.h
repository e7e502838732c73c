#pragma once

#include "core/settings/SettingsData.h"
#include "ui/Controller.h"

namespace Taleon {

/// Rate now, or later. It stores the answer with its time, and reports whether it was "now".
class RateAppDialog final : public Component {
public:
    static void Describe(Describer<RateAppDialog>& d);
    void Init(Action<bool> onClose) { _onClose = std::move(onClose); }

private:
    void OnOkClick() { Close(RateType::RATE); }
    void OnLaterClick() { Close(RateType::LATER); }
    void Close(RateType rateType);

    Ref<DialogManager> _dialogs;
    Action<bool> _onClose;
};

} // namespace Taleon

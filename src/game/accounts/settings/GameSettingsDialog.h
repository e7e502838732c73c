#pragma once

#include "ui/Controller.h"

namespace Taleon {

class DeviceSwitches;

/// The settings inside a story: music, sound and vibration.
class GameSettingsDialog final : public Component {
public:
    static void Describe(Describer<GameSettingsDialog>& d);
    void Init(Action<> closeCallback) { _closeCallback = std::move(closeCallback); }

private:
    void Close();

    Ref<DialogManager> _dialogs;
    Ref<DeviceSwitches> _switches;
    Action<> _closeCallback;
};

} // namespace Taleon

#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AudioManager;
class CustomToggleComponent;
class VibratorService;

/// The music, sound and vibration rows that the settings panel and the story's settings dialog share.
class DeviceSwitches final : public Component {
public:
    static void Describe(Describer<DeviceSwitches>& d);

private:
    void Init();

    Ref<AudioManager> _audio;
    Ref<VibratorService> _vibrator;
    Ref<CustomToggleComponent> _musicToggle;
    Ref<CustomToggleComponent> _soundToggle;
    Ref<CustomToggleComponent> _vibratorToggle;
    Ref<SceneObject> _vibratorRow;
};

} // namespace Taleon

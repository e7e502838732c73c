/*
 * Connects three toggles to the audio and vibration services. The services hold the settings: the
 * toggles are filled from them once at creation, and each later toggle passes its new state back.
 */
#include "game/accounts/settings/DeviceSwitches.h"

#include "game/base/vibration/VibratorService.h"
#include "game/common/CustomToggleComponent.h"
#include "resources/audio/AudioManager.h"

namespace Taleon {

void DeviceSwitches::Describe(Describer<DeviceSwitches>& d) {
    d.Inject(&DeviceSwitches::_audio, &DeviceSwitches::_vibrator);
    d.BindController("MusicToggle", &DeviceSwitches::_musicToggle);
    d.BindController("SoundToggle", &DeviceSwitches::_soundToggle);
    d.BindController("VibratorToggle", &DeviceSwitches::_vibratorToggle);
    d.Bind("VibratorStroke", &DeviceSwitches::_vibratorRow);
    d.Created(&DeviceSwitches::Init);
}

// Start values are set before the handlers are subscribed, so filling the toggles cannot write
// back to the services.
void DeviceSwitches::Init() {
    // Without a vibrator only the row is hidden; its toggle is still filled and subscribed below.
    _vibratorRow->SetActive(_vibrator->HasVibrator());
    _musicToggle->InitStartValue(_audio->MusicEnabled());
    _soundToggle->InitStartValue(_audio->SoundEnabled());
    _vibratorToggle->InitStartValue(_vibrator->Enabled());
    _musicToggle->OnToggle.Subscribe(this, [this] { _audio->ToggleMusic(_musicToggle->Toggled()); });
    _soundToggle->OnToggle.Subscribe(this, [this] { _audio->ToggleSound(_soundToggle->Toggled()); });
    _vibratorToggle->OnToggle.Subscribe(this, [this] { _vibrator->ToggleVibrator(_vibratorToggle->Toggled()); });
}

} // namespace Taleon

#pragma once

namespace Taleon {

/// The player's last answer to the prompt to rate the app.
enum class RateType { NONE, CANCEL, LATER, RATE };

/// The settings that stay on the device. Each write is saved at once; the switches start on.
namespace SettingsData {

bool ToggleMusic();
void SetToggleMusic(bool on);
bool ToggleSound();
void SetToggleSound(bool on);
bool ToggleVibrator();
void SetToggleVibrator(bool on);
bool ToggleNotifications();
void SetToggleNotifications(bool on);

RateType RateApp();
void SetRateApp(RateType answer);
/// When the prompt was last closed, in Unix seconds.
int RateTime();
void SetRateTime(int time);

/// How many full start-ups have begun on this device.
int LoginCount();
void SetLoginCount(int count);

/// An upper-case code such as "EN"; empty until a language is chosen.
QString Lang();
void SetLang(const QString& code);

} // namespace SettingsData
} // namespace Taleon

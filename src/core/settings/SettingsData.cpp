#include "core/settings/SettingsData.h"

#include "platform/storage/StoredSettings.h"

namespace Taleon::SettingsData {

bool ToggleMusic() {
    return StoredSettings::GetInt("toggleMusic", 1) != 0;
}

void SetToggleMusic(bool on) {
    StoredSettings::SetInt("toggleMusic", on ? 1 : 0);
}

bool ToggleSound() {
    return StoredSettings::GetInt("toggleSound", 1) != 0;
}

void SetToggleSound(bool on) {
    StoredSettings::SetInt("toggleSound", on ? 1 : 0);
}

bool ToggleVibrator() {
    return StoredSettings::GetInt("toggleVibrator", 1) != 0;
}

void SetToggleVibrator(bool on) {
    StoredSettings::SetInt("toggleVibrator", on ? 1 : 0);
}

bool ToggleNotifications() {
    return StoredSettings::GetInt("toggleNotifications", 1) != 0;
}

void SetToggleNotifications(bool on) {
    StoredSettings::SetInt("toggleNotifications", on ? 1 : 0);
}

RateType RateApp() {
    const int stored = StoredSettings::GetInt("rateApp");
    return stored >= 0 && stored <= int(RateType::RATE) ? RateType(stored) : RateType::NONE;
}

void SetRateApp(RateType answer) {
    StoredSettings::SetInt("rateApp", int(answer));
}

int RateTime() {
    return StoredSettings::GetInt("rateTime");
}

void SetRateTime(int time) {
    StoredSettings::SetInt("rateTime", time);
}

int LoginCount() {
    return StoredSettings::GetInt("loginCount");
}

void SetLoginCount(int count) {
    StoredSettings::SetInt("loginCount", count);
}

QString Lang() {
    return StoredSettings::GetString("lang");
}

void SetLang(const QString& code) {
    StoredSettings::SetString("lang", code);
}

} // namespace Taleon::SettingsData

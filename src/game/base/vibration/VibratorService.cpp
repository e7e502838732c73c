/*
 * Plays two kinds of vibration while the player's setting allows it: patterns, which are handed
 * whole to the Android vibrator, and beeps, which a coroutine pulses one by one. A new pattern
 * cancels the one before it, while a new beep first waits for the running loop to end. Pausing,
 * destruction and switching the setting off stop both kinds.
 */
#include "game/base/vibration/VibratorService.h"

#include "core/device/PlatformUtils.h"
#include "core/settings/SettingsData.h"
#include "platform/vendors/Vibrator.h"
#include <numeric>

namespace Taleon {

namespace {

constexpr float MILLISECONDS = 1000;
constexpr float BEEP_TIME = 500;

} // namespace

bool VibratorService::HasVibrator() const {
    return Vibrator::IsPresent();
}

bool VibratorService::Enabled() const {
    return SettingsData::ToggleVibrator();
}

void VibratorService::ToggleVibrator(bool enable) {
    SettingsData::SetToggleVibrator(enable);
    if (!enable) {
        StopAll();
    }
}

void VibratorService::Vibrate(int milliseconds) {
    // The leading 0 is the pause with which a pattern has to start.
    Vibrate({0, milliseconds}, 1);
}

void VibratorService::Vibrate(const std::vector<int>& milliseconds, int repeat) {
    if (!Enabled() || !CanPlayPatterns() || repeat == 0) {
        return;
    }
    // This also stops the old pattern's timer, which would otherwise cut the new pattern short.
    VibrateStop();
    // A count other than 1 loops the pattern, and a timer ends it if the count is positive: {0,
    // 200} three times is cancelled after 0.6 seconds.
    Vibrator::Play({milliseconds, repeat != 1});
    if (repeat > 1) {
        const float pass = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0F);
        _patternEnd = Timer::Once(this, pass * float(repeat) / MILLISECONDS, [this] { VibrateStop(); });
    }
}

void VibratorService::VibrateStop() {
    _patternEnd.Stop();
    if (CanPlayPatterns()) {
        Vibrator::Cancel();
    }
}

void VibratorService::Beep(int delay, int repeat, bool isAndroid, bool isIos) {
    const bool wanted = (isAndroid && PlatformUtils::IsAndroid()) || (isIos && PlatformUtils::IsIOS());
    if (wanted && Enabled() && HasVibrator() && repeat != 0) {
        BeepAsync(float(delay) / MILLISECONDS, repeat == -1 ? std::numeric_limits<int>::max() : repeat).Forget();
    }
}

void VibratorService::StopAll() {
    VibrateStop();
    BeepStop();
}

void VibratorService::OnApplicationPause(bool paused) {
    if (paused) {
        StopAll();
    }
}

bool VibratorService::CanPlayPatterns() const {
    return PlatformUtils::IsAndroid() && HasVibrator();
}

Task<> VibratorService::BeepAsync(float delay, int repeat) {
    // The stop is repeated every frame, because another waiting call may get in first and set the
    // flags again.
    while (_isBeepLoopRunning) {
        BeepStop();
        co_await NextFrame(DestroyToken());
    }
    _isBeepVibrating = _isBeepLoopRunning = true;
    for (int count = 0; count < repeat && _isBeepVibrating; ++count) {
        co_await Delay(delay, DestroyToken());
        // The setting may have changed during the delay, so it is read again before each pulse.
        if (Enabled()) {
            Vibrator::Pulse();
        }
        // With a delay of 200 ms the pulses come about 0.7 seconds apart.
        co_await Delay(BEEP_TIME / MILLISECONDS, DestroyToken());
    }
    _isBeepLoopRunning = false;
}

} // namespace Taleon

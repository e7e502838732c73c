#pragma once

#include "core/ioc/IoCContainer.h"
#include "platform/async/FrameClock.h"

namespace Taleon {

/// Makes the phone vibrate for the story scripts, as far as the player's setting allows. Times are in milliseconds.
class VibratorService final : public Component {
public:
    bool HasVibrator() const;
    bool Enabled() const;
    /// Switching off also stops everything.
    void ToggleVibrator(bool enable);

    /// These three act on Android only.
    void Vibrate(int milliseconds);
    /// Pauses and vibrations in turn, starting with a pause. A negative `repeat` goes on until it is stopped.
    void Vibrate(const std::vector<int>& milliseconds, int repeat);
    void VibrateStop();

    /// Short pulses, each after `delay`, on the platforms that are switched on. A `repeat` of -1 is endless.
    void Beep(int delay, int repeat, bool isAndroid, bool isIos);
    /// A pulse that is being waited for still comes.
    void BeepStop() { _isBeepVibrating = false; }
    void StopAll();

protected:
    /// A game in the background or gone does not go on buzzing.
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { StopAll(); }

private:
    bool CanPlayPatterns() const;
    Task<> BeepAsync(float delay, int repeat);

    Timer _patternEnd;
    bool _isBeepVibrating = false;
    bool _isBeepLoopRunning = false;
};

/// Binds the vibration service.
class VibratorModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override { container.RegisterSingleton<VibratorService>(); }
};

} // namespace Taleon

#pragma once

#include "core/ioc/Injection.h"
#include "game/story/calls/ScriptCalls.h"

namespace Taleon {

class VibratorService;

/// The commands that make the device vibrate and beep. Both end with the chapter.
class DeviceCalls final : public ScriptCalls {
public:
    using ScriptCalls::ScriptCalls;

    static void Describe(Injections<DeviceCalls>& d);

    void BindCalls() override;

    /// The milliseconds of a vibration's line ("100, 200"), or none when a piece is no number.
    static std::optional<std::vector<int>> VibrationPattern(QString line);

private:
    void Awake() override;
    void OnDestroy() override;
    /// A pattern that cannot be read does nothing, and waits for a tap.
    void VibrStart(QString line, int repeat) const;

    Ref<VibratorService> _vibratorService;
};

} // namespace Taleon

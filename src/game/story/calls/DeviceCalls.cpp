/*
 * Carries out the vibration and beep commands by passing their parameters to the vibrator service.
 * The commands bound with OnImmediate move the story on as soon as their handler returns, while
 * starting a vibration calls the engine's Next itself, so that a line it cannot read leaves the
 * story standing.
 */
#include "game/story/calls/DeviceCalls.h"

#include "core/ioc/AppContext.h"
#include "engine/StoryEngine.h"
#include "game/base/vibration/VibratorService.h"
#include "platform/base/Numbers.h"

namespace Taleon {

void DeviceCalls::Describe(Injections<DeviceCalls>& d) {
    d.Inject(&DeviceCalls::_vibratorService);
}

void DeviceCalls::Awake() {
    AppContext::Inject(*this);
}

void DeviceCalls::OnDestroy() {
    if (_vibratorService) {
        _vibratorService->StopAll();
    }
}

void DeviceCalls::BindCalls() {
    using namespace InstructionType;
    On(VIBR, [this](Call call) { VibrStart(call.GetString("line"), IntegerIn(call, "repeat")); });
    OnImmediate(VIBR_STOP, [this](Call) { _vibratorService->VibrateStop(); });
    OnImmediate(BEEP, [this](Call call) {
        _vibratorService->Beep(IntegerIn(call, "delay"), IntegerIn(call, "repeat"), call.GetBoolean("android"),
                               call.GetBoolean("ios"));
    });
    OnImmediate(BEEP_STOP, [this](Call) { _vibratorService->BeepStop(); });
}

std::optional<std::vector<int>> DeviceCalls::VibrationPattern(QString line) {
    std::vector<int> pattern;
    // Splitting gives at least one part, so a pattern that is returned is never empty; VibrStart
    // counts on this when it takes front().
    for (const QString& part : line.remove(' ').split(',')) {
        const std::optional<double> milliseconds = Numbers::TryParseDouble(part);
        if (!milliseconds) {
            return std::nullopt;
        }
        // The sign is dropped and the fraction cut off: "100, -50.7" gives 100 and 50.
        pattern.push_back(std::max(Numbers::TruncateToInt(std::abs(*milliseconds)), 0));
    }
    return pattern;
}

void DeviceCalls::VibrStart(QString line, int repeat) const {
    const std::optional<std::vector<int>> read = VibrationPattern(std::move(line));
    if (!read) {
        return;
    }
    const std::vector<int>& pattern = *read;
    if (pattern.size() > 1) {
        _vibratorService->Vibrate(pattern, repeat);
    } else {
        _vibratorService->Vibrate(pattern.front());
    }
    _stage.Engine->Next();
}

} // namespace Taleon

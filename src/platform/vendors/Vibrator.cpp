/*
 * Cancel and Pulse both go through Play, which raises one process-wide event; a pulse is no pause,
 * then 400 ms of vibration.
 */
#include "platform/vendors/Vibrator.h"

#include "platform/device/Application.h"

namespace Taleon {

bool Vibrator::IsPresent() {
    return Application::IsMobilePlatform();
}

void Vibrator::Play(const Pattern& pattern) {
    Played()(pattern);
}

void Vibrator::Cancel() {
    Play({});
}

void Vibrator::Pulse() {
    Play({{0, PULSE_MS}});
}

Event<Vibrator::Pattern>& Vibrator::Played() {
    static Event<Pattern> event;
    return event;
}

} // namespace Taleon

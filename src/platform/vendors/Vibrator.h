#pragma once

#include "platform/base/Event.h"

namespace Taleon {

/// The phone's vibrator. The stand-in moves nothing, and announces what it was asked for.
namespace Vibrator {

/// Durations in milliseconds: a pause, a vibration, a pause and so on. An empty one is a cancellation.
struct Pattern {
    std::vector<int> Durations;
    bool Loops = false;

    bool operator==(const Pattern&) const = default;
};

constexpr int PULSE_MS = 400;

bool IsPresent();
/// These two are Android's.
void Play(const Pattern& pattern);
void Cancel();
/// The one short vibration that every phone can make.
void Pulse();

Event<Pattern>& Played();

} // namespace Vibrator

} // namespace Taleon

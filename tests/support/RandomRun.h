#pragma once

#include "platform/scene/Controls.h"
#include "platform/scene/Scene.h"

#include <QtGlobal>

namespace Taleon {

/// How a seeded random run is chosen: TALEON_RANDOM_SEED and TALEON_RANDOM_ACTIONS override the defaults,
/// TALEON_RANDOM_SECONDS ends a run early after that much real time (0 never does), TALEON_RANDOM_ECHO=1 prints every
/// action as it is made, which a crash would otherwise take with it, and TALEON_RANDOM_KEEP_GOING=1 asks a run that can
/// start again after a finding to go on.
struct RandomRunSettings {
    quint64 Seed = 0;
    int Actions = 0;
    /// Keeps a starved machine under the test's time limit.
    int Seconds = 0;
    bool Echo = false;
    bool KeepGoing = false;

    static RandomRunSettings FromEnvironment(RandomRunSettings defaults) {
        RandomRunSettings settings = defaults;
        bool valid = false;
        if (const quint64 seed = qEnvironmentVariable("TALEON_RANDOM_SEED").toULongLong(&valid); valid) {
            settings.Seed = seed;
        }
        if (const int actions = qEnvironmentVariableIntValue("TALEON_RANDOM_ACTIONS", &valid); valid) {
            settings.Actions = actions;
        }
        if (const int seconds = qEnvironmentVariableIntValue("TALEON_RANDOM_SECONDS", &valid); valid) {
            settings.Seconds = seconds;
        }
        settings.Echo = qEnvironmentVariableIntValue("TALEON_RANDOM_ECHO") != 0;
        settings.KeepGoing = qEnvironmentVariableIntValue("TALEON_RANDOM_KEEP_GOING") != 0;
        return settings;
    }
};

/// What a random finger or pointer may press: an interactable control or pointer area.
inline bool TakesTaps(const SceneObject& object) {
    return object.IsInteractable() && (object.GetComponent<Selectable>() || object.GetComponent<PointerArea>());
}

} // namespace Taleon

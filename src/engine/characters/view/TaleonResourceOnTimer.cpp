/*
 * Looks for a parent at the start and again at each timer tick: one found ends the watch, and
 * TIMEOUT ticks without one destroy the owner.
 */
#include "engine/characters/view/TaleonResourceOnTimer.h"

#include "platform/async/FrameClock.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

void TaleonResourceOnTimer::Start() {
    Timer::Repeat(this, 1, 1, [this] {
        ++_lifeCount;
        CheckPlacement();
    });
    CheckPlacement();
}

void TaleonResourceOnTimer::CheckPlacement() {
    // Tested before the timeout, so a view placed just before the last tick is kept.
    if (Owner()->Parent()) {
        DestroyComponent();
    } else if (_lifeCount >= TIMEOUT) {
        Owner()->Destroy();
    }
}

} // namespace Taleon

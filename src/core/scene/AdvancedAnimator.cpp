/*
 * Remembers the last value of each parameter by name and writes them all to the animator in
 * `OnEnable`, so a value set while there is no usable animator still arrives. On every active
 * frame `Update` compares the current state name with the one seen before, and from that runs
 * handlers or pauses the animator. `SetParam` ends such a pause by enabling the animator before it
 * writes.
 */
#include "core/scene/AdvancedAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

REGISTER_COMPONENT(AdvancedAnimator);
REGISTER_COMPONENT(AdvancedAnimatorViewModel);

void AdvancedAnimator::SetParam(const AnimatorParamValue& param) {
    _params.Set(param.Name(), param);
    if (IsCorrect()) {
        _animator->SetEnabled(true);
        param.WriteTo(*_animator);
    }
}

void AdvancedAnimator::ResetVars() {
    if (_animator) {
        _animator->Rebind();
    }
    _params.Clear();
}

bool AdvancedAnimator::HasAnimationParam(const QString& paramName) const {
    return _animator && _animator->HasParameter(paramName);
}

bool AdvancedAnimator::IsCorrect() const {
    return _animator && !_animator->States().empty();
}

bool AdvancedAnimator::IsActive() const {
    return IsCorrect() && Owner()->IsActiveInHierarchy() && _animator->IsEnabled();
}

void AdvancedAnimator::OnAttached() {
    _animator = Owner()->GetComponent<Animator>();
}

void AdvancedAnimator::OnEnable() {
    _animator = Owner()->GetComponent<Animator>();
    // With no previous name, the first `Update` after activation treats the current state as newly
    // entered, so its start handlers run again.
    _prevStateName.clear();
    _prevStateIsWatched = false;
    if (!IsCorrect()) {
        return;
    }
    _animator->SetEnabled(true);
    for (const auto& [name, param] : _params) {
        param.WriteTo(*_animator);
    }
}

void AdvancedAnimator::Update() {
    if (!IsActive()) {
        return;
    }
    const QString state = _animator->CurrentStateName();
    const QString previous = std::exchange(_prevStateName, state);
    const bool hasChanged = state != previous;
    // Must be worked out before the block below overwrites the flag, which still belongs to the
    // previous state here. Leaving a state counts as completing it, even before its time reaches
    // 1.
    const bool hasCompleted = _prevStateIsWatched && (hasChanged || _animator->NormalizedTime() >= 1);

    if (hasChanged) {
        _prevStateIsWatched = _stateStartHandlers.contains(state) || _stateCompleteHandlers.contains(state);
        if (_waitAnimationNames.contains(state)) {
            // Comes before the handlers, so a start handler that sets a parameter can wake the
            // animator again in the same frame.
            _animator->SetEnabled(false);
        }
        Run(_stateStartHandlers, state);
    }
    if (hasCompleted) {
        Run(_stateCompleteHandlers, previous);
    }
}

void AdvancedAnimator::Run(StateHandlers& handlers, const QString& stateName) {
    if (const auto found = handlers.find(stateName); found != handlers.end()) {
        found->second.Invoke();
    }
}

QStringList AdvancedAnimatorViewModel::WaitAnimationNames() const {
    return Settings().Read<QStringList>("waitAnimationNames");
}

} // namespace Taleon

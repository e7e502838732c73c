#pragma once

#include "core/events/HandlerList.h"
#include "core/scene/AnimatorParamValue.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

namespace Taleon {

/// Sits beside an `Animator`. It calls back when a named state starts or completes, writes its parameters again
/// whenever the object is activated, and halts the animator in a wait state until the next parameter is set.
class AdvancedAnimator : public Component {
public:
    void SetParam(const AnimatorParamValue& param);
    void SetTrigger(const QString& name) { SetParam(AnimatorParamValue::CreateTriggerParam(name, true)); }
    void ResetTrigger(const QString& name) { SetParam(AnimatorParamValue::CreateTriggerParam(name, false)); }
    void SetBool(const QString& name, bool value) { SetParam(AnimatorParamValue::CreateBoolParam(name, value)); }
    void SetInteger(const QString& name, int value) { SetParam(AnimatorParamValue::CreateIntParam(name, value)); }
    void SetFloat(const QString& name, float value) { SetParam(AnimatorParamValue::CreateFloatParam(name, value)); }
    /// Back to the default state, with every parameter forgotten.
    void ResetVars();

    /// A callback is a member function of its owner or a lambda, and ends with the owner.
    template <class Owner, class Function>
    void RegisterStateStartHandler(const QString& stateName, Owner* owner, Function callback) {
        _stateStartHandlers[stateName].Add(owner, callback);
    }

    /// The callback runs again on every frame for as long as the state rests at its end.
    template <class Owner, class Function>
    void RegisterStateCompleteHandler(const QString& stateName, Owner* owner, Function callback) {
        _stateCompleteHandlers[stateName].Add(owner, callback);
    }

    /// Without a member function, these remove all of the owner's callbacks for the state.
    template <class... Method>
    void UnregisterStateStartHandler(const QString& stateName, const Object* owner, Method... callback) {
        Unregister(_stateStartHandlers, stateName, owner, callback...);
    }

    template <class... Method>
    void UnregisterStateCompleteHandler(const QString& stateName, const Object* owner, Method... callback) {
        Unregister(_stateCompleteHandlers, stateName, owner, callback...);
    }

    bool HasAnimationParam(const QString& paramName) const;
    /// The object has an animator with states.
    bool IsCorrect() const;
    bool IsActive() const;
    void SetWaitAnimationNames(QStringList names) { _waitAnimationNames = std::move(names); }

private:
    using StateHandlers = std::map<QString, HandlerList<>>;

    template <class... Method>
    static void Unregister(StateHandlers& handlers, const QString& stateName, const Object* owner, Method... callback) {
        if (const auto found = handlers.find(stateName); found != handlers.end()) {
            found->second.Remove(owner, callback...);
        }
    }

    static void Run(StateHandlers& handlers, const QString& stateName);

    void OnAttached() override;
    void OnEnable() override;
    void Update() override;

    Ref<Animator> _animator;
    OrderedMap<QString, AnimatorParamValue> _params;
    StateHandlers _stateStartHandlers;
    StateHandlers _stateCompleteHandlers;
    QStringList _waitAnimationNames;
    QString _prevStateName;
    /// A state reports its end only if it had handlers when it was entered.
    bool _prevStateIsWatched = false;
};

/// Carries a template's wait states to the `AdvancedAnimator` that the UI service adds:
///     Attach { type: "AdvancedAnimatorViewModel"; property var waitAnimationNames: ["idle"] }
class AdvancedAnimatorViewModel final : public Component {
public:
    QStringList WaitAnimationNames() const;
};

} // namespace Taleon

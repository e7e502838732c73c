#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

namespace Taleon {

/// One state of an animator: a clip, and the ways into and out of it.
struct AnimatorState {
    QString Name;
    float Length = 0;
    bool Loop = false;
    /// The state that follows when this one has run to its end.
    QString Next;
    /// The trigger that enters this state.
    QString Trigger;
    /// Or: the state is entered while this parameter has this value.
    QString Parameter;
    float Value = 1;
    /// The states that it can be entered from by those two; any, when empty.
    QStringList From;
    /// Puts the objects where the clip has them after that many seconds.
    Action<float> Sample;
};

/// A state machine of clips, from a template's Animator element or from AddState. The first state is the default, to
/// which it returns when its object is activated again. A disabled animator pauses. Every state lasts at least a frame.
class Animator final : public Component {
public:
    void AddState(AnimatorState state);
    const std::vector<AnimatorState>& States() const { return _states; }
    bool HasState(const QString& name) const { return FindState(name) >= 0; }
    bool HasParameter(const QString& name) const;
    /// 0 for an unknown state.
    float ClipLength(const QString& name) const;

    /// An unknown state is ignored.
    void Play(const QString& name, float normalizedTime = 0);
    void SetTrigger(const QString& name);
    void ResetTrigger(const QString& name);
    void SetBool(const QString& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(const QString& name, int value) { SetFloat(name, float(value)); }
    void SetFloat(const QString& name, float value);
    float GetFloat(const QString& name) const { return _parameters.Get(name); }
    bool GetBool(const QString& name) const { return GetFloat(name) != 0; }
    /// Back to the default state and values.
    void Rebind();

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Empty without states.
    QString CurrentStateName() const;
    /// 1 at the clip's end, and counting on beyond it.
    float NormalizedTime() const;

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    int FindState(const QString& name) const;
    void Enter(int index, float time);
    bool TakeTransition();
    void Advance();
    void Sample() const;

    std::vector<AnimatorState> _states;
    OrderedMap<QString, float> _parameters;
    int _current = 0;
    float _time = 0;
    float _speed = 1;
    bool _scheduled = false;
};

} // namespace Taleon

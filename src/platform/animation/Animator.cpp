/*
 * Runs a state machine of clips, one step a frame. OnEnable registers a callback with the frame
 * clock that calls Advance, which first lets TakeTransition react to parameters, then follows Next
 * after a clip's end, and otherwise moves the time on and samples. The current state changes only
 * in Enter, which samples at once. Triggers, booleans and integers share one map of floats, where
 * nonzero counts as true.
 */
#include "platform/animation/Animator.h"

#include "platform/async/FrameClock.h"
#include "platform/scene/SceneObject.h"
#include <QEasingCurve>
#include <QQmlListReference>

namespace Taleon {

REGISTER_COMPONENT(Animator);

namespace {

constexpr float END_TOLERANCE = 1e-4F;

std::vector<QmlObject> ListOf(const QmlObject& holder, const char* property) {
    const QQmlListReference list(holder.Get(), property);
    std::vector<QmlObject> items;
    for (qsizetype i = 0; i < list.count(); ++i) {
        items.emplace_back(list.at(i));
    }
    return items;
}

/// Read at each sample, since a track's values may be bindings.
double TrackValue(const QObject& track, double progress) {
    std::vector<QPointF> keys;
    // Each key is a pair of progress and value, and the search below relies on ascending progress.
    // Without keys, start/from and end/to serve as the two keys.
    for (const QVariant& key : QmlObject(const_cast<QObject*>(&track)).Read<QVariantList>("keys")) {
        keys.emplace_back(key.toList().value(0).toDouble(), key.toList().value(1).toDouble());
    }
    if (keys.empty()) {
        keys = {{track.property("start").toDouble(), track.property("from").toDouble()},
                {track.property("end").toDouble(), track.property("to").toDouble()}};
    }
    // The first key strictly after the progress, so previous.x() <= progress < next->x() and the
    // division below is never by zero. Outside the keys the nearest end value holds. Keys (0, 10)
    // and (0.5, 20) with linear easing give 15 at progress 0.25.
    const auto next = std::ranges::find_if(keys, [progress](QPointF key) { return key.x() > progress; });
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.end() ? keys.back() : keys.front()).y();
    }
    const QPointF previous = *(next - 1);
    const QEasingCurve curve(QEasingCurve::Type(track.property("easing").toInt()));
    return std::lerp(previous.y(), next->y(),
                     curve.valueForProgress((progress - previous.x()) / (next->x() - previous.x())));
}

AnimatorState ReadState(const QmlObject& declared) {
    const float length = declared.Read<float>("duration");
    const auto sample = [declared, length, tracks = ListOf(declared, "tracks")](float time) {
        const double progress = length > 0 ? time / length : 1;
        // Written before the tracks are evaluated, so that track values bound to the progress are
        // up to date.
        declared.Write("progress", progress);
        for (const QmlObject& track : tracks) {
            if (QObject* target = track.Read<QObject*>("target")) {
                target->setProperty(track.Read<QString>("property").toLatin1(), TrackValue(*track.Get(), progress));
            }
        }
    };
    // Initialised by position, so the order must match the fields of AnimatorState; "when" goes
    // into Parameter.
    return {declared.Read<QString>("name"),
            length,
            declared.Read<bool>("loop"),
            declared.Read<QString>("next"),
            declared.Read<QString>("trigger"),
            declared.Read<QString>("when"),
            declared.Read<float>("value"),
            declared.Read<QStringList>("from"),
            sample};
}

} // namespace

void Animator::OnAttached() {
    if (Settings()) {
        for (const QmlObject& declared : ListOf(Settings(), "states")) {
            AddState(ReadState(declared));
        }
    }
}

void Animator::AddState(AnimatorState state) {
    _states.push_back(std::move(state));
    // The first state is entered as soon as it is added, so _current is a valid index whenever
    // there are states.
    if (_states.size() == 1) {
        Enter(0, 0);
    }
}

int Animator::FindState(const QString& name) const {
    const auto found = std::ranges::find(_states, name, &AnimatorState::Name);
    return found == _states.end() ? -1 : int(found - _states.begin());
}

bool Animator::HasParameter(const QString& name) const {
    return std::ranges::any_of(
        _states, [&](const AnimatorState& state) { return state.Trigger == name || state.Parameter == name; });
}

float Animator::ClipLength(const QString& name) const {
    return HasState(name) ? _states[FindState(name)].Length : 0;
}

void Animator::Play(const QString& name, float normalizedTime) {
    if (HasState(name)) {
        // Enter takes seconds: a normalized time of 0.5 in a clip of 2 seconds enters at 1.
        Enter(FindState(name), normalizedTime * ClipLength(name));
    }
}

void Animator::SetTrigger(const QString& name) {
    SetBool(name, true);
}

void Animator::ResetTrigger(const QString& name) {
    SetBool(name, false);
}

void Animator::SetFloat(const QString& name, float value) {
    _parameters.Set(name, value);
}

void Animator::Rebind() {
    _parameters.Clear();
    if (!_states.empty()) {
        Enter(0, 0);
    }
}

QString Animator::CurrentStateName() const {
    return _states.empty() ? QString() : _states[_current].Name;
}

float Animator::NormalizedTime() const {
    if (_states.empty()) {
        return 0;
    }
    const float length = _states[_current].Length;
    // The tolerance is in seconds and absorbs rounding in the summed frame times: 0.29995 in a
    // clip of 0.3 already counts as the end. A clip without length has always ended.
    return length > 0 ? (_time + END_TOLERANCE) / length : 1;
}

void Animator::OnEnable() {
    // Disabling and enabling again before the next frame must not register a second callback,
    // which would advance the animator twice a frame. The flag is cleared by the callback itself
    // when it finds the animator inactive.
    if (std::exchange(_scheduled, true)) {
        return;
    }
    FrameClock::Add(FramePhase::ANIMATION, [weak = WeakRef<Animator>(this)] {
        const Ref<Animator> self = weak.Lock();
        if (!self || !(self->_scheduled = self->IsActiveAndEnabled())) {
            return false;
        }
        self->Advance();
        return true;
    });
}

void Animator::OnDisable() {
    // Only a deactivated object goes back to the default state. If just the component was
    // disabled, state and time stay, and it resumes there.
    if (!Owner()->IsActiveInHierarchy() && !_states.empty()) {
        Enter(0, 0);
    }
}

void Animator::Enter(int index, float time) {
    _current = index;
    _time = time;
    if (Settings().Has("current")) {
        Settings().Write("current", CurrentStateName());
    }
    Sample();
}

bool Animator::TakeTransition() {
    // A parameter that stays set must not restart its state, nor pull the animator back from the states that follow it.
    const auto leadsToCurrent = [this](int index) {
        // Follows Next from the candidate. If "Open" leads to "Opened" and "Opened" is current,
        // the parameter for "Open" does not enter it again. The step limit ends a ring of Next
        // links that misses the current state.
        for (size_t steps = 0; index >= 0 && index != _current && steps < _states.size(); ++steps) {
            index = FindState(_states[index].Next);
        }
        return index == _current;
    };
    // States are tried in the order they were added, and the first match wins.
    for (int index = 0; index < int(_states.size()); ++index) {
        const AnimatorState& state = _states[index];
        if (!state.From.isEmpty() && !state.From.contains(CurrentStateName())) {
            continue;
        }
        // A trigger is not held back by leadsToCurrent, so it can restart the current state.
        const bool triggered = !state.Trigger.isEmpty() && GetBool(state.Trigger);
        if (triggered ||
            (!state.Parameter.isEmpty() && GetFloat(state.Parameter) == state.Value && !leadsToCurrent(index))) {
            // Cleared before Enter, so a trigger set during sampling survives. It is also cleared
            // when the parameter opened the state, or a pending trigger would restart it on the
            // next frame.
            ResetTrigger(state.Trigger);
            Enter(index, 0);
            return true;
        }
    }
    return false;
}

void Animator::Advance() {
    if (_states.empty() || TakeTransition()) {
        return;
    }
    const AnimatorState& state = _states[_current];
    // Judged before the time moves, so the frame that reaches the end still shows the end pose and
    // Next follows one frame later. At 0.9 of a 1-second clip, a step of 0.2 samples at 1.
    const bool hadEnded = !state.Loop && NormalizedTime() >= 1;
    if (hadEnded && _speed >= 0 && HasState(state.Next)) {
        Play(state.Next);
        return;
    }
    _time = std::max(_time + FrameClock::DeltaTime() * _speed, 0.0F);
    // A clip that has ended is not sampled again, which leaves its objects free for others to
    // change. Running backwards brings it to life again.
    if (!hadEnded || _speed < 0) {
        Sample();
    }
}

void Animator::Sample() const {
    const AnimatorState& state = _states[_current];
    if (state.Sample) {
        // A looping clip wraps, so 2.5 seconds in a 1-second clip samples at 0.5. Any other is
        // held at its exact length once it has ended.
        state.Sample(state.Loop && state.Length > 0 ? std::fmod(_time, state.Length)
                     : NormalizedTime() >= 1        ? state.Length
                                                    : _time);
    }
}

} // namespace Taleon

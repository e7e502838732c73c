/*
 * Drives a component's life from one decision: Refresh compares whether the component should run
 * with whether it does, and calls what is due. A running component puts itself on the frame clock
 * through ScheduleTicks, whose entries hold weak references and drop out once it stops running or
 * wants no more ticks. Destruction passes through the same Refresh, so OnDisable comes before the
 * cancellation of the token, and OnDestroy after it. The factory at the end makes components by
 * their registered names.
 */
#include "platform/scene/Component.h"

#include "platform/async/FrameClock.h"
#include "platform/base/Failures.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

namespace {

// A local static, built on first use, because REGISTER_COMPONENT runs during static
// initialization, whose order between source files is not fixed.
QHash<QString, std::function<Ref<Component>()>>& Factories() {
    static QHash<QString, std::function<Ref<Component>()>> factories;
    return factories;
}

} // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

/// Calls whichever of Awake, OnEnable and OnDisable is due.
void Component::Refresh() {
    // A callback may drop the last other reference to this component.
    const Ref<Component> keepAlive = this;
    const auto isActive = [this] { return !_destroying && _owner && _owner->IsActiveInHierarchy(); };
    if (isActive() && !std::exchange(_awake, true)) {
        Failures::Guard([this] { Awake(); });
    }
    // Asked again, as Awake may have deactivated the object or destroyed this component.
    const bool shouldRun = _enabled && isActive();
    // The new state is stored before the callback, so a SetEnabled from within OnEnable or
    // OnDisable compares against it and not against the old one.
    if (std::exchange(_running, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        ScheduleTicks();
    }
    Failures::Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::ScheduleTicks() {
    static constexpr std::pair<FramePhase, void (Component::*)()> TICKS[TICK_COUNT] = {
        {FramePhase::FIXED_UPDATE, &Component::FixedUpdate},
        {FramePhase::UPDATE, &Component::Update},
        {FramePhase::LATE_UPDATE, &Component::LateUpdate}};

    const WeakRef<Component> weak = this;
    if (!_started) {
        FrameClock::Add(FramePhase::START, [weak] {
            if (weak) {
                weak->EnsureStarted();
            }
            return false;
        });
    }
    for (int tick = 0; tick < TICK_COUNT; ++tick) {
        // An entry from before may still be on the clock when a component is disabled and enabled
        // again within a frame; a second one would tick it twice.
        if (!_wantsTick[tick] || std::exchange(_scheduled[tick], true)) {
            continue;
        }
        FrameClock::Add(TICKS[tick].first, [weak, tick] {
            const Ref<Component> self = weak.Lock();
            if (!self) {
                return false;
            }
            // Whichever comes first, this or the START entry, calls Start; the _started flag keeps
            // it to one call.
            self->EnsureStarted();
            if (self->_running) {
                Failures::Guard([&] { (self.Get()->*TICKS[tick].second)(); });
            }
            // False takes the entry off the clock, and _scheduled follows it, so that the next
            // enabling can add a new one.
            return self->_scheduled[tick] = self->_running && self->_wantsTick[tick];
        });
    }
}

void Component::EnsureStarted() {
    if (_running && !std::exchange(_started, true)) {
        Failures::Guard([this] { Start(); });
    }
}

void Component::FixedUpdate() {
    _wantsTick[FIXED] = false;
}

void Component::Update() {
    _wantsTick[UPDATE] = false;
}

void Component::LateUpdate() {
    _wantsTick[LATE] = false;
}

CancellationToken Component::DestroyToken() {
    if (_destroying) {
        return CancellationToken::Canceled();
    }
    return (_destroySource ? *_destroySource : _destroySource.emplace()).Token();
}

void Component::DestroyComponent() {
    FrameClock::Add(FramePhase::DESTROY, [self = Ref(this)] {
        self->DestroyComponentImmediate();
        return false;
    });
}

void Component::DestroyComponentImmediate() {
    if (_destroying) {
        return;
    }
    const Ref<Component> keepAlive = this;
    BeginDestruction();
    if (_owner.Get()) {
        std::erase(_owner->_components, keepAlive);
    }
    MarkDestroyed();
}

void Component::BeginDestruction() {
    // Set before Refresh, which then finds the component inactive: it calls OnDisable if the
    // component was running, and can no longer wake it.
    if (std::exchange(_destroying, true)) {
        return;
    }
    Refresh();
    if (_destroySource) {
        _destroySource->Cancel();
    }
    if (_awake) {
        Failures::Guard([this] { OnDestroy(); });
    }
}

void Component::StartRoutine(std::function<bool()> step) {
    bool goesOn = false;
    // A first step that fails leaves goesOn false, so the routine ends there.
    Failures::Guard([&] { goesOn = step(); });
    if (!goesOn) {
        return;
    }
    FrameClock::Add(FramePhase::ROUTINES,
                    [weak = WeakRef<Component>(this), step = std::move(step), startedIn = FrameClock::FrameCount()] {
                        // The step has already run once in the frame that started it, so the entry
                        // waits for the frame count to move on.
                        const Ref<Component> self = weak.Lock();
                        return self && (FrameClock::FrameCount() == startedIn || step());
                    });
}

void Component::Broadcast(const Action<Component&>& tell) {
    for (const Ref<SceneObject>& root : SceneObject::Roots()) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
            // An earlier callback may have destroyed a component further on in this list.
            if (component && component->_awake) {
                Failures::Guard([&] { tell(*component); });
            }
        }
    }
}

void Component::BroadcastPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Component::BroadcastQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

bool ComponentFactory::Register(const QString& name, std::function<Ref<Component>()> create) {
    Factories().insert(name, std::move(create));
    return true;
}

Ref<Component> ComponentFactory::Create(const QString& name) {
    if (!Factories().contains(name)) {
        throw ArgumentException("No component is registered as '" + name + "'");
    }
    return Factories().value(name)();
}

} // namespace Taleon

#pragma once

#include "platform/async/Cancellation.h"
#include "platform/scene/QmlObject.h"

namespace Taleon {

class SceneObject;

/// Behaviour on a scene object, made by SceneObject::AddComponent. It wakes when it is added to an active object, or
/// else on activation. A failure of a callback is reported as unhandled and goes no further.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// Not available in the constructor; still available, and testing false, after destruction.
    const Ref<SceneObject>& Owner() const { return _owner; }
    /// The Attach element of the template that asked for this component, if one did.
    const QmlObject& Settings() const { return _settings; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

    CancellationToken DestroyToken();
    /// Removes this component alone: at the frame's end, or at once. Owner()->Destroy() removes the object.
    void DestroyComponent();
    void DestroyComponentImmediate();

    /// Runs `step` now, and then once a frame after the updates until it returns false or this component is destroyed.
    void StartRoutine(std::function<bool()> step);

    /// Tell every component that has woken.
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

protected:
    /// When it joins its object, active or not. For wiring up the template; others use Awake.
    virtual void OnAttached() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// An override must not call these three: they take the component off the frame's list.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// Only for a component that has woken. The object and its children are still there.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;

    enum Tick { FIXED, UPDATE, LATE, TICK_COUNT };

    static void Broadcast(const Action<Component&>& tell);
    void Refresh();
    void ScheduleTicks();
    void EnsureStarted();
    void BeginDestruction();

    Ref<SceneObject> _owner;
    QmlObject _settings;
    std::optional<CancellationSource> _destroySource;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _destroying = false;
    bool _wantsTick[TICK_COUNT] = {true, true, true};
    bool _scheduled[TICK_COUNT] = {};
};

/// Makes the components that templates ask for by name, with `Attach { type: "Name" }`.
namespace ComponentFactory {

bool Register(const QString& name, std::function<Ref<Component>()> create);
/// Throws ArgumentException for an unknown name.
Ref<Component> Create(const QString& name);

} // namespace ComponentFactory

/// Goes into the component's source file.
#define REGISTER_COMPONENT(Type)                                                                                       \
    static const bool Type##_IS_REGISTERED =                                                                           \
        ::Taleon::ComponentFactory::Register(#Type, [] { return ::Taleon::New<Type>(); })

} // namespace Taleon

#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class SceneObject;

/// A named notice that travels from a `GameEventDispatcher` up through those of the enclosing scene objects.
class GameEvent {
public:
    explicit GameEvent(QString name, Ref<SceneObject> target = nullptr)
        : Name(std::move(name)), Target(std::move(target)) {}
    virtual ~GameEvent() = default;

    void StopPropagation() const { Propagation = false; }

    /// Mutable, so that a handler which takes the event as const can stop it too.
    mutable bool Propagation = true;
    QString Name;
    /// The object of the first dispatcher, unless given.
    Ref<SceneObject> Target;
};

} // namespace Taleon

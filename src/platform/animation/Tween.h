#pragma once

#include "platform/async/Task.h"
#include "platform/base/Geometry.h"
#include <QColor>

namespace Taleon {

class Graphic;
class Image;
class SceneObject;
struct TweenState;

enum class Ease {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_OUT_QUART,
    IN_QUINT,
    OUT_QUINT,
    IN_OUT_QUINT,
    IN_EXPO,
    OUT_EXPO,
    IN_OUT_EXPO,
    IN_CIRC,
    OUT_CIRC,
    IN_OUT_CIRC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    OUT_ELASTIC,
    OUT_BOUNCE,
};

enum class LoopType { RESTART, YOYO };

/// A value moving over time, from the next animation phase on. Dropping the handle does not stop it; destroying its
/// target does. It can be awaited: the wait ends when it completes or is killed, and is cancelled when the target is
/// destroyed. A sequence is a coroutine that awaits tweens. The default ease is OUT_QUAD.
class Tween {
public:
    /// No tween: inactive, and complete when awaited.
    Tween() = default;

    /// `begin` runs when the delay is over, and gives the function that takes the eased progress. Both may capture
    /// `this`.
    static Tween Start(Object* target, float seconds, std::function<Action<float>()> begin);
    /// Kills the tweens of an object or a component.
    static void KillAll(const Object* target);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::RESTART) const;
    Tween OnComplete(Action<> callback) const;
    Tween OnUpdate(Action<> callback) const;

    bool IsActive() const;
    /// Stops where it is, without the completion callback.
    void Kill() const;
    /// Jumps to the end.
    void Complete() const;

    Task<> AsTask() const;
    Task<> operator co_await() const { return AsTask(); }

private:
    std::shared_ptr<TweenState> _state;
};

/// Each starts from the value that its target has when the tween begins.
namespace Tweens {

Tween Value(Object* target, float from, float to, float seconds, Action<float> apply);
Tween AnchorPos(const Ref<SceneObject>& object, Vector2 to, float seconds);
Tween AnchorPosX(const Ref<SceneObject>& object, float to, float seconds);
Tween AnchorPosY(const Ref<SceneObject>& object, float to, float seconds);
Tween LocalMove(const Ref<SceneObject>& object, Vector2 to, float seconds);
Tween LocalMoveX(const Ref<SceneObject>& object, float to, float seconds);
Tween LocalMoveY(const Ref<SceneObject>& object, float to, float seconds);
Tween WorldMove(const Ref<SceneObject>& object, Vector2 to, float seconds);
Tween SizeDelta(const Ref<SceneObject>& object, Vector2 to, float seconds);
Tween Scale(const Ref<SceneObject>& object, Vector2 to, float seconds);
/// Not by the shortest way: 720 is two turns.
Tween Rotate(const Ref<SceneObject>& object, float toDegrees, float seconds);
/// The alpha of the whole subtree.
Tween Fade(const Ref<SceneObject>& object, float to, float seconds);
Tween FadeGraphic(const Ref<Graphic>& graphic, float to, float seconds);
Tween Color(const Ref<Graphic>& graphic, QColor to, float seconds);
Tween FillAmount(const Ref<Image>& image, float to, float seconds);

} // namespace Tweens

} // namespace Taleon

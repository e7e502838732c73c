/*
 * Moves properties over time on the frame clock. A Tween is a handle to a shared TweenState, and
 * the frame callback registered in Start owns that state too, so the motion goes on when the
 * handles are dropped. Each frame calls Advance, which waits out the delay and then calls Show, or
 * Complete at the end. Finishing, killing, losing the target and failing all go through End, which
 * settles the task and lets the callback leave the clock.
 */
#include "platform/animation/Tween.h"

#include "platform/async/FrameClock.h"
#include "platform/base/Failures.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"
#include <QEasingCurve>

namespace Taleon {

// The state behind the handles. Begin reads the start value and makes Apply at the first Show, so
// a delayed tween starts from wherever the target is when the delay is over.
struct TweenState {
    // Tells a tween without a target from one whose target is gone. It may dangle, so it is only
    // compared and never dereferenced.
    const Object* TargetAddress = nullptr;
    WeakRef<Object> Target;
    std::function<Action<float>()> Begin;
    Action<float> Apply;
    Action<> OnUpdate;
    Action<> OnComplete;
    QEasingCurve Curve{QEasingCurve::OutQuad};
    double Seconds = 0;
    double Delay = 0;
    // Includes the delay.
    double Elapsed = 0;
    // A negative count repeats without end.
    int Loops = 1;
    LoopType Looping = LoopType::RESTART;
    bool Active = true;
    TaskSource<> Ended;

    bool HasLostTarget() const { return TargetAddress && !Target; }

    void Show(int loop, double progress) {
        // Keeps the target alive through the callbacks below, one of which might drop the last
        // other reference.
        const Ref<Object> keepAlive = Target.Lock();
        if (!Apply) {
            Apply = Begin();
        }
        // Odd loops of a yoyo run backwards: progress 0.25 in loop 1 is shown as 0.75.
        const bool backwards = Looping == LoopType::YOYO && loop % 2 == 1;
        // Called through a copy, because the function may kill this tween and End would then
        // destroy Apply while it runs. OnUpdate is empty afterwards in that case and is not
        // called.
        const Action<float> apply = Apply;
        apply(float(Curve.valueForProgress(backwards ? 1 - progress : progress)));
        if (const Action<> callback = OnUpdate) {
            callback();
        }
    }

    void Advance() {
        if (HasLostTarget()) {
            End(std::make_exception_ptr(OperationCanceledException("The tween's target was destroyed.")));
            return;
        }
        Elapsed += FrameClock::DeltaTime();
        // The small margin absorbs rounding in the summed frame times, so 0.499995 of 0.5 seconds
        // counts as finished instead of costing another frame.
        const double played = Elapsed - Delay + 1e-5;
        if (played < 0) {
            return;
        }
        // The test for zero duration comes first: it keeps the division below from zero and
        // finishes such a tween even when it loops without end.
        if (Seconds <= 0 || (Loops >= 0 && played >= Seconds * Loops)) {
            Complete();
        } else {
            // With 0.5 seconds a loop, 1.2 seconds played gives loop 2 at progress 0.4.
            Show(int(played / Seconds), std::fmod(played, Seconds) / Seconds);
        }
    }

    void Complete() {
        const Ref<Object> keepAlive = Target.Lock();
        // Shows the end of the last loop. A yoyo of 2 loops ends on loop 1, which runs backwards,
        // and so back at its start value. An endless tween is completed as loop 0, at the target
        // value.
        Show(std::max(Loops - 1, 0), 1);
        // Active goes false before the callback runs, so a Kill or Complete from inside it does
        // nothing. If Show already ended the tween, OnComplete is empty and is skipped.
        if (const Action<> callback = OnComplete; std::exchange(Active, false) && callback) {
            Failures::Guard(callback);
        }
        End(nullptr);
    }

    void End(std::exception_ptr failure) {
        Active = false;
        // Dropping the functions frees what they captured and breaks the cycle of a callback that
        // holds its own Tween.
        Begin = nullptr;
        Apply = nullptr;
        OnUpdate = OnComplete = nullptr;
        // End can run twice, for instance when OnUpdate kills the tween during Complete, hence the
        // Try form. Kill and Complete both pass null, so the task does not tell them apart.
        Ended.TrySetException(std::move(failure));
    }
};

namespace {

// Weak, so the list keeps no finished tween alive. Start sweeps out the expired entries.
std::vector<std::weak_ptr<TweenState>> allTweens;

// In the order of Ease.
using enum QEasingCurve::Type;
constexpr QEasingCurve::Type CURVES[] = {
    Linear,     InSine,  OutSine,  InOutSine,  InQuad,  OutQuad,  InOutQuad,  InCubic,    OutCubic,
    InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,     OutExpo,
    InOutExpo,  InCirc,  OutCirc,  InOutCirc,  InBack,  OutBack,  InOutBack,  OutElastic, OutBounce,
};
// Catches a missing or surplus curve, but not two that are swapped.
static_assert(std::size(CURVES) == size_t(Ease::OUT_BOUNCE) + 1);

template <class Target, class Value, class Get, class Set>
Tween Move(const Ref<Target>& ref, Value to, float seconds, Get get, Set set) {
    // The raw pointer is enough, since Advance ends the tween once the target is gone and Show
    // holds the target while the setter runs.
    Target* target = &*ref;
    return Tween::Start(target, seconds, [=]() -> Action<float> {
        return [=, from = Value(std::invoke(get, *target))](float progress) {
            // At progress 1 the exact target is set, since the formula may miss it by rounding.
            // From 10 to 30, progress 0.25 gives 15.
            std::invoke(set, *target, progress == 1 ? to : from + (to - from) * progress);
        };
    });
}

/// Moves one coordinate and leaves the other to whoever else changes it.
Tween MoveAxis(const Ref<SceneObject>& object, float Vector2::* axis, float to, float seconds,
               Vector2 (RectTransform::*get)() const, void (RectTransform::*set)(Vector2)) {
    return Move(
        object, to, seconds, [=](SceneObject& target) { return (target.*get)().*axis; },
        [=](SceneObject& target, float value) {
            Vector2 position = (target.*get)();
            position.*axis = value;
            (target.*set)(position);
        });
}

} // namespace

Tween Tween::Start(Object* target, float seconds, std::function<Action<float>()> begin) {
    Tween tween;
    tween._state = std::make_shared<TweenState>();
    tween._state->TargetAddress = target;
    tween._state->Target = target;
    tween._state->Seconds = seconds;
    tween._state->Begin = std::move(begin);
    std::erase_if(allTweens, [](const auto& weak) { return weak.expired(); });
    allTweens.push_back(tween._state);
    FrameClock::Add(FramePhase::ANIMATION, [state = tween._state] {
        try {
            // A tween killed between frames is not advanced; the false returned below takes it off
            // the clock.
            if (state->Active) {
                state->Advance();
            }
        } catch (...) {
            // An exception from the setter or OnUpdate ends this tween and goes to its task
            // instead of the frame clock.
            state->End(std::current_exception());
        }
        return state->Active;
    });
    return tween;
}

void Tween::KillAll(const Object* target) {
    // Walks a copy, since ending a tween runs foreign code that may start another and change the
    // list.
    for (const auto& weak : std::vector(allTweens)) {
        // A new object may have the address of a destroyed one, so tweens with a lost target are
        // passed over and end themselves in Advance. A null target matches the tweens that have
        // none.
        if (const auto state = weak.lock(); state && state->TargetAddress == target && !state->HasLostTarget()) {
            state->End(nullptr);
        }
    }
}

Tween Tween::SetEase(Ease ease) const {
    // The setters change the shared state, so every copy of the handle sees it. They need a handle
    // from Start.
    _state->Curve.setType(CURVES[size_t(ease)]);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    _state->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    _state->Loops = loops;
    _state->Looping = type;
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    _state->OnComplete = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Action<> callback) const {
    _state->OnUpdate = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->Active && !_state->HasLostTarget();
}

void Tween::Kill() const {
    if (IsActive()) {
        // The copy keeps the state alive, because End drops callbacks that may own this very
        // handle.
        std::shared_ptr(_state)->End(nullptr);
    }
}

void Tween::Complete() const {
    if (IsActive()) {
        std::shared_ptr(_state)->Complete();
    }
}

Task<> Tween::AsTask() const {
    return _state ? _state->Ended.GetTask() : Task<>();
}

namespace Tweens {

Tween Value(Object* target, float from, float to, float seconds, Action<float> apply) {
    // Nothing is read from the target here; it only bounds the tween's life and lets KillAll find
    // it.
    return Tween::Start(target, seconds, [=]() -> Action<float> {
        return [=](float progress) { apply(std::lerp(from, to, progress)); };
    });
}

Tween AnchorPos(const Ref<SceneObject>& object, Vector2 to, float seconds) {
    return Move(object, to, seconds, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition);
}

Tween AnchorPosX(const Ref<SceneObject>& object, float to, float seconds) {
    return MoveAxis(object, &Vector2::X, to, seconds, &SceneObject::AnchoredPosition,
                    &SceneObject::SetAnchoredPosition);
}

Tween AnchorPosY(const Ref<SceneObject>& object, float to, float seconds) {
    return MoveAxis(object, &Vector2::Y, to, seconds, &SceneObject::AnchoredPosition,
                    &SceneObject::SetAnchoredPosition);
}

Tween LocalMove(const Ref<SceneObject>& object, Vector2 to, float seconds) {
    return Move(object, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween LocalMoveX(const Ref<SceneObject>& object, float to, float seconds) {
    return MoveAxis(object, &Vector2::X, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween LocalMoveY(const Ref<SceneObject>& object, float to, float seconds) {
    return MoveAxis(object, &Vector2::Y, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween WorldMove(const Ref<SceneObject>& object, Vector2 to, float seconds) {
    return Move(object, to, seconds, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition);
}

Tween SizeDelta(const Ref<SceneObject>& object, Vector2 to, float seconds) {
    return Move(object, to, seconds, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta);
}

Tween Scale(const Ref<SceneObject>& object, Vector2 to, float seconds) {
    return Move(object, to, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Rotate(const Ref<SceneObject>& object, float toDegrees, float seconds) {
    // Interpolates the plain numbers without seeking the shorter way round: 350 to 10 passes
    // through 180.
    return Move(object, toDegrees, seconds, &SceneObject::Rotation, &SceneObject::SetRotation);
}

Tween Fade(const Ref<SceneObject>& object, float to, float seconds) {
    return Move(object, to, seconds, &SceneObject::Alpha, &SceneObject::SetAlpha);
}

Tween FadeGraphic(const Ref<Graphic>& graphic, float to, float seconds) {
    return Move(
        graphic, to, seconds, [](const Graphic& target) { return target.Color().alphaF(); }, &Graphic::SetAlpha);
}

Tween Color(const Ref<Graphic>& graphic, QColor to, float seconds) {
    Graphic* target = &*graphic;
    return Tween::Start(target, seconds, [=]() -> Action<float> {
        return [=, from = target->Color()](float progress) {
            // Curves such as OutBack overshoot, and QColor takes channels from 0 to 1 only. A
            // channel going from 0 to 1 would otherwise exceed 1 on the way.
            const auto mix = [progress](float a, float b) { return std::clamp(std::lerp(a, b, progress), 0.0F, 1.0F); };
            target->SetColor(QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                                              mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF())));
        };
    });
}

Tween FillAmount(const Ref<Image>& image, float to, float seconds) {
    return Move(image, to, seconds, &Image::FillAmount, &Image::SetFillAmount);
}

} // namespace Tweens

} // namespace Taleon

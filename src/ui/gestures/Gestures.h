/*
 * Carries what the recogniser found to the handlers, as one small record per gesture. The base
 * holds the position, the stop flag and the list of interface objects hit; the derived records add
 * their own data and name the same two tests, hit anywhere in the list or hit topmost. The flag
 * and the list are mutable because handlers receive the record as const, and what one handler
 * changes in them is seen by the next.
 */
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace Taleon {

class SceneObject;

// The recogniser casts -1, 0 or 1 straight to these, so the values must stay as they are.
enum class HorizontalSwipeDirection { LEFT = -1, NONE = 0, RIGHT = 1 };
// UP is the positive one because positions grow upwards from the bottom.
enum class VerticalSwipeDirection { DOWN = -1, NONE = 0, UP = 1 };
enum class RotateDirection { CW, CCW };

/// What a gesture handler receives. Positions are the window's pixels from its bottom left corner.
class Gesture {
public:
    explicit Gesture(Vector2 position) : Position(position) {}

    /// Keeps the gesture from the handlers after this one.
    void Stop() const { _stopped = true; }
    bool IsStopped() const { return _stopped; }

    /// The objects that take touches at a position, topmost first. The latest list is kept.
    const std::vector<Ref<SceneObject>>& GetUIRaycasts(Vector2 position) const;
    // Also false once RemoveRaycast has taken out the last hit, which opens the gesture to
    // world-only handlers later in the order.
    bool IsUI() const { return !GetUIRaycasts(Position).empty(); }
    // True for a covered object too, wherever it stands in the list.
    bool CheckUI(Vector2 position, const Ref<SceneObject>& object) const;
    // Only for the topmost object that is left after any removals.
    bool IsFirstGesture(const Ref<SceneObject>& object) const;
    /// Takes the object out of the way of the tests that follow. False when it was not hit.
    bool RemoveRaycast(const Ref<SceneObject>& object) const;

    Vector2 Position;

private:
    mutable bool _stopped = false;
    // Empty until the first query, so that one casts a ray even at (0, 0).
    mutable std::optional<Vector2> _previousUIRaycastPosition;
    // Belongs to the position above. RemoveRaycast edits it in place, and a query at another
    // position replaces it, removals included.
    mutable std::vector<Ref<SceneObject>> _cachedUIRaycasts;
};

class Tap : public Gesture {
public:
    using Gesture::Gesture;

    bool IsUITapped(const Ref<SceneObject>& object) const { return CheckUI(Position, object); }
    bool IsFirstTapped(const Ref<SceneObject>& object) const { return IsFirstGesture(object); }
};

class AnyTouch : public Gesture {
public:
    AnyTouch(Vector2 position, bool isGestureBegin) : Gesture(position), IsGestureBegin(isGestureBegin) {}

    bool IsUITouched(const Ref<SceneObject>& object) const { return CheckUI(Position, object); }
    /// Matches by name.
    bool IsUITouched(const std::vector<Ref<SceneObject>>& objects) const;
    bool IsFirstTapped(const Ref<SceneObject>& object) const { return IsFirstGesture(object); }

    // True when the first finger lands, false when a lone finger lifts without having slid.
    bool IsGestureBegin;
};

/// One step of a finger that moves. Its position is where it started.
class Stroke : public Gesture {
public:
    Stroke(Vector2 startPoint, Vector2 currentPoint, Vector2 translation)
        : Gesture(startPoint), StartPoint(startPoint), CurrentPoint(currentPoint), Translation(translation) {}

    // In pixels and straight from the start, not along the path: from (0, 0) to (3, 4) it is 5,
    // whatever the detour.
    float Distance() const { return (CurrentPoint - StartPoint).Magnitude(); }

    Vector2 StartPoint;
    Vector2 CurrentPoint;
    /// Since the previous step.
    Vector2 Translation;
};

// The same data as Pan under a type of its own, so that each has its own handlers: a drag may
// start on the interface, while a pan belongs to the world.
class Drag : public Stroke {
public:
    using Stroke::Stroke;

    bool IsDragged(const Ref<SceneObject>& object) const { return CheckUI(StartPoint, object); }
    bool IsFirstDragged(const Ref<SceneObject>& object) const { return IsFirstGesture(object); }
};

class Pan : public Stroke {
public:
    using Stroke::Stroke;

    bool IsUIPanned(const Ref<SceneObject>& object) const { return CheckUI(StartPoint, object); }
    bool IsFirstPanned(const Ref<SceneObject>& object) const { return IsFirstGesture(object); }
};

// Its position is the centre of the fingers. The delta is in inches; it is 0 in the final step and
// with more than two fingers.
class Pinch : public Gesture {
public:
    Pinch(Vector2 position, float delta) : Gesture(position), Delta(delta) {}

    bool IsUIPinched(const Ref<SceneObject>& object) const { return CheckUI(Position, object); }
    bool IsFirstPinched(const Ref<SceneObject>& object) const { return IsFirstGesture(object); }

    /// Positive while the fingers close.
    float Delta;
};

class Rotate : public Gesture {
public:
    Rotate(Vector2 position, float rotationDelta) : Gesture(position), RotationDelta(rotationDelta) {}

    // A delta of 0, as in the final step, reads as CCW, so look at the delta before relying on
    // this.
    RotateDirection Direction() const { return RotationDelta > 0 ? RotateDirection::CW : RotateDirection::CCW; }
    bool IsUIRotated(const Ref<SceneObject>& object) const { return CheckUI(Position, object); }
    bool IsFirstRotated(const Ref<SceneObject>& object) const { return IsFirstGesture(object); }

    /// In radians.
    float RotationDelta;
};

// Its position is the start, so the interface tests ask where the finger landed, not where it
// left. Both directions are NONE for a diagonal swipe.
class Swipe : public Gesture {
public:
    Swipe(Vector2 startPoint, Vector2 endPoint, HorizontalSwipeDirection horizontal, VerticalSwipeDirection vertical)
        : Gesture(startPoint), _endPoint(endPoint), _horizontalDirection(horizontal), _verticalDirection(vertical) {}

    float Distance() const { return (_endPoint - Position).Magnitude(); }
    HorizontalSwipeDirection GetHorizontalSwipeDirection() const { return _horizontalDirection; }
    VerticalSwipeDirection GetVerticalSwipeDirection() const { return _verticalDirection; }
    bool Check(HorizontalSwipeDirection direction) const { return direction == _horizontalDirection; }
    bool Check(VerticalSwipeDirection direction) const { return direction == _verticalDirection; }
    bool IsUISwiped(const Ref<SceneObject>& object) const { return CheckUI(Position, object); }
    bool IsFirstSwiped(const Ref<SceneObject>& object) const { return IsFirstGesture(object); }

private:
    Vector2 _endPoint;
    HorizontalSwipeDirection _horizontalDirection;
    VerticalSwipeDirection _verticalDirection;
};

} // namespace Taleon

#pragma once

#include "platform/scene/Input.h"
#include "ui/gestures/Gestures.h"

namespace Taleon {

/// Turns touches into gestures. Distances are in inches.
class GestureRecognizer {
public:
    static constexpr float MIN_PRESS_TIME = 1;

    void Process(const PointerEvent& touch);

    Event<AnyTouch> Touched;
    /// Not for the tap that completes a double tap.
    Event<Tap> Tapped;
    Event<Tap> DoubleTapped;
    Event<Tap> LongTapped;
    Event<Swipe> Swiped;
    /// Each of these is raised for every step, and once more, with true, when the gesture ends.
    Event<Stroke, bool> Stroked;
    Event<Pinch, bool> Pinched;
    Event<Rotate, bool> Rotated;

private:
    struct Finger {
        int Id;
        Vector2 Start;
        Vector2 Position;
        double StartTime;
        bool Slid = false;
    };

    void Begin(const PointerEvent& touch);
    void Move(Finger& finger, Vector2 position);
    void End(Finger finger, bool canceled);
    void RecognizeTap(const Finger& finger);
    void RecognizeSwipe(const Finger& finger);
    void RecognizeTwoFingers(Vector2 spanBefore);
    Vector2 Focus() const;
    Vector2 Span() const;

    std::vector<Finger> _fingers;
    std::optional<Finger> _lastTap;
    bool _hadSeveralFingers = false;
    bool _stroking = false;
    bool _pinching = false;
};

} // namespace Taleon

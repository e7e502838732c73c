/*
 * Keeps a record of each finger that is down and turns its events into gestures. Movement raises
 * strokes for one finger, and pinches and turns for several; the release closes those and then
 * decides between tap, long tap and swipe. Process is the entry, and a finger's BEGAN must reach
 * it first, since a move or an end of an unknown finger is ignored.
 */
#include "ui/gestures/GestureRecognizer.h"

#include "platform/async/FrameClock.h"
#include "platform/scene/Scene.h"
#include <numbers>

namespace Taleon {

namespace {

// A finger that travels 0.1 inch passes this but not TAP_TOLERANCE, so it strokes and can still
// tap on release.
constexpr float STROKE_THRESHOLD = 0.05F;
constexpr float TAP_TOLERANCE = 0.3F;
constexpr float MIN_SWIPE_DISTANCE = 0.6F;
constexpr float MIN_SWIPE_SPEED = 1.5F;
/// How much more a swipe must move along one axis than along the other to have a direction.
constexpr float SWIPE_DOMINANCE = 1.5F;
constexpr double MAX_TAP_TIME = 0.4;
constexpr double DOUBLE_TAP_WINDOW = 0.4;

float Inches(Vector2 pixels) {
    return pixels.Magnitude() / Screen::Dpi();
}

} // namespace

void GestureRecognizer::Process(const PointerEvent& touch) {
    const auto finger = std::ranges::find(_fingers, touch.Id, &Finger::Id);
    if (touch.Phase == PointerPhase::BEGAN) {
        // A second BEGAN with the same Id replaces the old record, so a lost end leaves no extra
        // finger behind.
        std::erase_if(_fingers, [&](const Finger& stale) { return stale.Id == touch.Id; });
        Begin(touch);
    } else if (finger != _fingers.end() && touch.Phase == PointerPhase::MOVED) {
        Move(*finger, touch.Position);
    } else if (finger != _fingers.end()) {
        finger->Position = touch.Position;
        End(*finger, touch.Phase == PointerPhase::CANCELED);
    }
}

void GestureRecognizer::Begin(const PointerEvent& touch) {
    // Stays true until a finger lands on an empty list, so the last finger left from a pinch ends
    // as neither tap nor swipe.
    _hadSeveralFingers = !_fingers.empty();
    _fingers.push_back({touch.Id, touch.Position, touch.Position, FrameClock::Time()});
    if (!_hadSeveralFingers) {
        Touched(AnyTouch(touch.Position, true));
    }
}

void GestureRecognizer::Move(Finger& finger, Vector2 position) {
    const Vector2 spanBefore = Span();
    const Vector2 step = position - std::exchange(finger.Position, position);
    // Never goes back to false: a finger that returns to its start after sliding is no tap.
    finger.Slid = finger.Slid || Inches(position - finger.Start) > TAP_TOLERANCE;
    if (_fingers.size() > 1) {
        RecognizeTwoFingers(spanBefore);
    } else if (_stroking || Inches(position - finger.Start) >= STROKE_THRESHOLD) {
        _stroking = true;
        Stroked(Stroke(finger.Start, position, step), false);
    }
}

void GestureRecognizer::RecognizeTwoFingers(Vector2 spanBefore) {
    _pinching = true;
    const Vector2 span = Span();
    const double turn = std::atan2(spanBefore.Y, spanBefore.X) - std::atan2(span.Y, span.X);
    Pinched(Pinch(Focus(), _fingers.size() == 2 ? Inches(spanBefore) - Inches(span) : 0), false);
    // Brings a turn across the half circle back to its short way: from 179 to -179 degrees the
    // difference is 358, which becomes -2.
    Rotated(Rotate(Focus(), float(std::remainder(turn, 2 * std::numbers::pi))), false);
}

// The finger is a copy, because the erase below destroys the listed one. The focus is taken before
// that, while the lifted finger still counts.
void GestureRecognizer::End(Finger finger, bool canceled) {
    const Vector2 focus = Focus();
    std::erase_if(_fingers, [&](const Finger& other) { return other.Id == finger.Id; });
    if (std::exchange(_pinching, false)) {
        Pinched(Pinch(focus, 0), true);
        Rotated(Rotate(focus, 0), true);
    }
    if (std::exchange(_stroking, false)) {
        Stroked(Stroke(finger.Start, finger.Position, {}), true);
    }
    if (canceled || _hadSeveralFingers) {
        return;
    }
    if (finger.Slid) {
        RecognizeSwipe(finger);
    } else {
        RecognizeTap(finger);
        Touched(AnyTouch(finger.Position, false));
    }
}

void GestureRecognizer::RecognizeTap(const Finger& finger) {
    const double held = FrameClock::Time() - finger.StartTime;
    // Cleared on each release, so a third quick tap starts a new pair instead of making another
    // double tap.
    const auto previous = std::exchange(_lastTap, std::nullopt);
    if (held >= MIN_PRESS_TIME) {
        LongTapped(Tap(finger.Position));
    } else if (held > MAX_TAP_TIME) {
        return;
    } else if (previous && finger.StartTime - previous->StartTime <= DOUBLE_TAP_WINDOW &&
               Inches(finger.Position - previous->Position) <= TAP_TOLERANCE) {
        DoubleTapped(Tap(finger.Position));
    } else {
        _lastTap = finger;
        Tapped(Tap(finger.Position));
    }
}

void GestureRecognizer::RecognizeSwipe(const Finger& finger) {
    const Vector2 way = finger.Position - finger.Start;
    // The way must be long and fast enough: a time of 0.2 asks for 0.6 inches, a time of 0.5 for
    // 0.75.
    if (Inches(way) < std::max(MIN_SWIPE_DISTANCE, MIN_SWIPE_SPEED * float(FrameClock::Time() - finger.StartTime))) {
        return;
    }
    // A way of (3, 1) gives RIGHT and NONE; (3, 2.5) is too diagonal and gives NONE twice, yet is
    // still raised.
    const auto sign = [](float along, float across) {
        return std::abs(along) > std::abs(across) * SWIPE_DOMINANCE ? (along > 0 ? 1 : -1) : 0;
    };
    Swiped(Swipe(finger.Start, finger.Position, HorizontalSwipeDirection(sign(way.X, way.Y)),
                 VerticalSwipeDirection(sign(way.Y, way.X))));
}

Vector2 GestureRecognizer::Focus() const {
    Vector2 sum;
    for (const Finger& finger : _fingers) {
        sum += finger.Position;
    }
    return sum / float(std::max<size_t>(_fingers.size(), 1));
}

Vector2 GestureRecognizer::Span() const {
    return _fingers.size() < 2 ? Vector2() : _fingers[1].Position - _fingers[0].Position;
}

} // namespace Taleon

/*
 * Checks which gestures reach a controller when its object lies open and when a fog covers it. A
 * hand-driven service stands in for the real one and keeps the handlers that the binding
 * registers, so the test can fire long taps, double taps, swipes and touches itself. Drags go
 * through the fixture's pointer input instead. Pad notes what arrives in one list, which is
 * compared before and after covering.
 */
#include "support/ui/UiTest.h"
#include "ui/gestures/IGestureService.h"

namespace Taleon {

namespace {

/// Keeps the latest handler of each kind, for the test to call.
class ManualGestures final : public IGestureService {
public:
    void AddTapHandler(const TapHandler&, bool, int) override {}
    void RemoveTapHandler(const TapHandler&) override {}
    void AddLongTapHandler(const TapHandler& handler, bool, int) override { LongTap = handler; }
    void RemoveLongTapHandler(const TapHandler&) override {}
    void AddDoubleTapHandler(const TapHandler& handler, bool, int) override { DoubleTap = handler; }
    void RemoveDoubleTapHandler(const TapHandler&) override {}
    void AddPanHandler(const PanHandler&, const PanHandler&, int) override {}
    void RemovePanHandler(const PanHandler&) override {}
    void AddDragHandler(const DragHandler&, const DragHandler&, int) override {}
    void RemoveDragHandler(const DragHandler&) override {}
    void AddPinchHandler(const PinchHandler&, const PinchHandler&, bool, int) override {}
    void RemovePinchHandler(const PinchHandler&) override {}
    void AddRotateHandler(const RotateHandler&, const RotateHandler&, bool, int) override {}
    void RemoveRotateHandler(const RotateHandler&) override {}
    void AddSwipeHandler(const SwipeHandler& handler, bool, int) override { Swiped = handler; }
    void RemoveSwipeHandler(const SwipeHandler&) override {}
    void AddAnyTouchHandler(const AnyTouchHandler& handler, bool, int) override { Touched = handler; }
    // True only if the handler handed back equals the one that was added, so the binding has to
    // keep it for the removal.
    void RemoveAnyTouchHandler(const AnyTouchHandler& handler) override { TouchRemoved = handler == Touched; }

    TapHandler LongTap;
    TapHandler DoubleTap;
    SwipeHandler Swiped;
    AnyTouchHandler Touched;
    bool TouchRemoved = false;
};

class Pad : public Component {
public:
    static void Describe(Describer<Pad>& d) {
        d.Template("pfTestTile@embededsync");
        d.OnLongClick("", &Pad::OnLong);
        d.OnDoubleTap("", &Pad::OnDouble);
        d.OnSwipe("", &Pad::OnSwipe);
        // With true only the end of a touch gets through: of the two touches fired below, the list
        // shows "up" and never "down".
        d.OnAnyTouch("", &Pad::OnLift, true);
        d.OnDragComplete("", &Pad::OnDropped);
    }

    QStringList Calls;

private:
    void OnLong() { Calls += "long"; }
    void OnDouble() { Calls += "double"; }
    void OnSwipe(const Swipe& swipe) { Calls += swipe.Check(HorizontalSwipeDirection::LEFT) ? "left" : "other"; }
    void OnLift(const AnyTouch& touch) { Calls += touch.IsGestureBegin ? "down" : "up"; }
    // Rounded, so that small fractions in the pointer's path don't matter: a drag of 60 gives
    // "dropped 60".
    void OnDropped(const Drag& drag) { Calls += "dropped " + QString::number(qRound(drag.Distance())); }
};

using GestureBinding = UiTest;

TEST_F(GestureBinding, ACoveredObjectGetsOnlyTheGesturesThatNeedNotHitItFirst) {
    const Ref<ManualGestures> gestures = New<ManualGestures>();
    // Has to come before the pad is created, because binding registers the handlers with whichever
    // service is in the container then.
    AppContext::Container()->OverrideSingleton<IGestureService>(
        [gestures]() -> Ref<IGestureService> { return gestures; });
    const Ref<Pad> pad = Await(Ui()->CreateAsync<Pad>(ContainerType::SAFE_AREA));
    Step();
    const Vector2 middle = pad->Owner()->WorldRect().Center();
    const auto perform = [&] {
        // The namespace is spelled out because plain Tap would name the fixture's method here.
        gestures->LongTap(Taleon::Tap(middle));
        gestures->DoubleTap(Taleon::Tap(middle));
        gestures->Swiped({middle, {}, HorizontalSwipeDirection::LEFT, VerticalSwipeDirection::NONE});
        // Both touches carry a default position rather than the pad's middle and are still
        // delivered, since this gesture isn't tied to a hit.
        gestures->Touched({{}, true});
        gestures->Touched({{}, false});
        Drag(middle, middle + Vector2(60, 0));
        // Hands over the calls and empties the list, so the second run starts afresh.
        return std::exchange(pad->Calls, {});
    };
    EXPECT_EQ(perform(), QStringList({"long", "double", "left", "up", "dropped 60"}));
    Structure()->AttachToSafeArea(Instantiate("pfDarkFog"));
    // The fog now takes the hit, so the double tap, the swipe and the drag are gone, while the
    // long tap and the lift still arrive.
    EXPECT_EQ(perform(), QStringList({"long", "up"}));
    // Destroying the object must also unregister its handler; otherwise the service would go on
    // calling a pad that is gone.
    pad->Owner()->DestroyImmediate();
    EXPECT_TRUE(gestures->TouchRemoved);
}

} // namespace

} // namespace Taleon

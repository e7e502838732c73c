/*
 * Checks how the safe area, dialogs, fogs and covers are placed when the window or its insets
 * change, and how one screen gives way to another. The layout tests set a window through the
 * fixture's Resize, let frames pass and compare what the layout then reports in its own units. The
 * screen tests load screens and look at the order of events and at the objects that remain.
 */
#include "platform/device/Application.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "support/ui/UiTest.h"
#include "ui/Samples.h"
#include "ui/area/FullAreaResizerComponent.h"
#include "ui/area/SafeAreaDebugger.h"
#include "ui/area/SafeAreaLocalService.h"
#include "ui/area/SafeAreaResizer.h"
#include "ui/area/ScreenScaler.h"

namespace Taleon {

namespace {

// Passes when the two points lie less than 0.1 apart. It is variadic because the expected value
// may be one Vector2 or two numbers. The actual expression is evaluated again for the failure
// text, so it must have no side effects.
#define EXPECT_VECTOR(actual, ...)                                                                                     \
    EXPECT_LT(((actual) - Vector2(__VA_ARGS__)).Magnitude(), 0.1f) << (actual).X << ", " << (actual).Y

class ScreenTest : public UiTest {
protected:
    // The insets are set at each call, so leaving them out clears a notch set before.
    void Resize(int width, int height, Borders insets = {}) {
        Screen::Resize(width, height);
        Screen::SetSafeAreaInsets(insets);
        Step(2 * FRAME);
    }
    static Ref<ScreenLayout> Layout() { return Structure()->ScreenLayout(); }
};

TEST_F(ScreenTest, AreasFollowTheWindowAndItsNotchWhileFogsCoverAll) {
    // Window and insets are in pixels, the rest in units sized by the smaller of width / 1080 and
    // height / 1920. For 2400 x 1080 a unit is 0.5625 pixels: the safe area is (2400 - 90) /
    // 0.5625 = 4106.67 wide, and the left inset moves its centre by 45 / 0.5625 = 80.
    const struct {
        QSize Window;
        Borders Insets;
        Vector2 SafeArea, Shift, DialogArea;
    } cases[] = {
        {{1080, 2400}, {.Top = 90}, {1080, 2310}, {0, -45}, {1080, 1920}},
        {{540, 1200}, {.Top = 45}, {1080, 2310}, {0, -45}, {1080, 1920}},
        {{1536, 2048}, {}, {1440, 1920}, {}, {1440, 1920}},
        {{540, 960}, {}, {1080, 1920}, {}, {1080, 1920}},
        {{2400, 1080}, {.Left = 90}, {4106.67, 1920}, {80, 0}, {1080, 1920}},
    };
    // One dialog stays open through the cases, so it has to follow each change of window.
    Dialogs()->ShowModal<Question>("", nullptr);
    for (const auto& [window, insets, safeArea, shift, dialogArea] : cases) {
        SCOPED_TRACE(window.width());
        Resize(window.width(), window.height(), insets);
        EXPECT_VECTOR(Layout()->SafeAreaScreenSize(), safeArea);
        EXPECT_VECTOR(Find("SafeAreaContainer")->AnchoredPosition(), shift);
        EXPECT_VECTOR(Find("pfTestQuestion")->Size(), dialogArea);
        EXPECT_VECTOR(Find("pfDarkFog")->WorldRect().Size(), Screen::Size());
        // The offset is the whole inset with y down, the shift half of it with y up: a shift of
        // (0, -45) is an offset of (0, 90).
        EXPECT_VECTOR(Layout()->SafeAreaScreenOffset(), shift * Vector2(2, -2));
    }
}

TEST_F(ScreenTest, ChildrenSortByDepthAndOnlyTheOverlayOutlivesTheScreen) {
    const Ref<SceneObject> own = SceneObject::Create("5");
    own->AddComponent<UIDepth>(5);
    // The object's own UIDepth wins over the depth passed here: 5 puts it between 50 and 1, where
    // 200 would put it ahead of 100.
    Structure()->AttachToSafeArea(own, 200);
    for (const int depth : {100, 1, 50}) {
        Structure()->AttachToSafeArea(SceneObject::Create(QString::number(depth)), depth);
    }
    QStringList order;
    for (const Ref<SceneObject>& child : own->Parent()->Children()) {
        order += child->Name();
    }
    EXPECT_EQ(order, QStringList({"AspectScaleContainer", "100", "50", "5", "1"}));

    Structure()->AttachToOverlay(SceneObject::Create("Kept"));
    QStringList events;
    // The Ref turns false once its object is destroyed, so " old" marks the events that arrive
    // while the old screen's objects still live.
    Screens()->AddAllEventListener(this, [&](const GameEvent& event) { events += event.Name + (own ? " old" : ""); });
    Screens()->OnBeforeLeaveScope.Subscribe(this, [&] { events += "leave"; });
    Screens()->LoadScreen<BlankScreen>();
    EXPECT_EQ(events, QStringList({"screenBeforeDestroy old", "leave", "screenDestroyed", "screenLoaded"}));
    EXPECT_TRUE(Find("BlankScreen/Overlay/Kept"));
}

class Redirect : public Component {
public:
    static void Describe(Describer<Redirect>& d) { d.Created(&Redirect::Init); }
    // Loads the next screen while the load of this one is still running.
    void Init() { AppContext::Resolve<ScreenManager>()->LoadScreen<BlankScreen>(); }
};

TEST_F(ScreenTest, AScreenMayGiveWayToAnotherFromItsInitMethod) {
    Screens()->LoadScreen<Redirect>();
    EXPECT_EQ(Screens()->CurrentScreenType(), ControllerType::Of<BlankScreen>());
    EXPECT_EQ(FindAll("UI").size(), 1u);
}

TEST_F(ScreenTest, ACoverInTheSafeAreaFillsTheWholeScreen) {
    const Ref<SceneObject> cover = SceneObject::Create("Cover");
    cover->SetSize({1080, 1920});
    Structure()->AttachToSafeArea(cover);
    cover->AddComponent<FullAreaResizerComponent>();
    Resize(1080, 2400, {.Top = 90});
    EXPECT_VECTOR(cover->WorldRect().Center(), 540, 1200);
    EXPECT_NEAR(cover->LocalScale().Y, 1.2987, 0.001);
}

TEST_F(ScreenTest, TheEditorsCanvasHasAFixedScaleAndItsSafeAreaFillsAnyWindow) {
    // The widths stand on both sides of each step: a bound belongs to the smaller scale, so 1500
    // still gives 0.95.
    for (const auto& [width, scale] :
         {std::pair(1500, 0.95f), {1501, 1}, {2500, 1}, {2501, 1.5f}, {3200, 1.5f}, {3201, 2}}) {
        EXPECT_EQ(ScreenScaler::CountWidthScale(width), scale);
    }
    AppContext::Container()->RegisterModule(SafeAreaLocalModule());
    Service<SafeAreaLocalService>()->Init(true);
    Resize(1600, 900);
    Screens()->LoadScreen<BlankScreen>();
    Structure()->ScreenUiContainer()->AddComponent<ScreenScaler>();
    Step(0.1);
    // A pixel of a desktop holds two and a half of the kit's units.
    EXPECT_VECTOR(Layout()->SafeAreaScreenSize(), 4000, 2250);
    // A window resized takes the scale of its new width, as one opened at that width does, and gives it back.
    Resize(1200, 1200);
    // 1200 takes the 0.95 step, so a unit is 0.95 * 0.4 = 0.38 pixels and each side is about 3158
    // units.
    const float narrow = ScreenScaler::CountWidthScale(1200) * 0.4f;
    EXPECT_VECTOR(Layout()->SafeAreaScreenSize(), 1200 / narrow, 1200 / narrow);
    Resize(1600, 900);
    EXPECT_VECTOR(Layout()->SafeAreaScreenSize(), 4000, 2250);
}

TEST_F(ScreenTest, TheDebuggerSimulatesAndDrawsASmallerSafeArea) {
    Resize(1080, 2400);
    const Ref<SceneObject> area = Find("SafeAreaContainer");
    area->GetComponent<SafeAreaResizer>()->SetDebugger(area->AddComponent<SafeAreaDebugger>());
    PressKey(Qt::Key_Space, Qt::ShiftModifier);
    PressKey(Qt::Key_Space, Qt::ControlModifier);
    Step(0.1);
    // 2160 and 972 are nine tenths of 2400 and 1080. The area itself keeps its full width; only
    // the drawn frame is narrower too.
    EXPECT_VECTOR(area->Size(), 1080, 2160);
    EXPECT_VECTOR(Find("pfSafeArea")->Size(), 972, 2160);
    PressKey(Qt::Key_Space, Qt::ShiftModifier | Qt::ControlModifier);
    Step(0.1);
    EXPECT_VECTOR(area->Size(), 1080, 2400);
    EXPECT_FALSE(Find("pfSafeArea"));
}

} // namespace

} // namespace Taleon

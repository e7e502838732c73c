/*
 * Drives the scene through its public calls and checks what a user would meet: drawn pixels,
 * clicks, layout, stacking, animation and the styling of texts. Most tests build objects below a
 * canvas, move time on with Step, and then read rectangles, a screenshot or a log that the
 * handlers filled. World coordinates have Y upwards, while screenshots and Qt items have it
 * downwards, so the helpers and numbers depend on which side a test reads. The last two tests need
 * no scene and compare strings alone.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/quick/NodeItem.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/Scene.h"
#include "support/SceneTest.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPainterPath>
#include <QRawFont>

namespace Taleon {

namespace {

using Scenes = SceneTest;

// Compares the lower left corner and the size, each within 0.01, since scaling and rotation leave
// rounding errors. The listener line prints the actual rectangle when a match fails.
MATCHER_P(IsRect, wanted, "") {
    *result_listener << arg.X << ", " << arg.Y << ", " << arg.Width << " x " << arg.Height;
    return (arg.Min() - wanted.Min()).Magnitude() < 0.01 && (arg.Size() - wanted.Size()).Magnitude() < 0.01;
}

QColor PixelAt(Vector2 world) {
    // World Y counts up from the bottom and image rows count down from the top: with a height of
    // 960, Y 100 reads row 860.
    return SceneTest::Screenshot().pixelColor(int(world.X), Screen::Height() - int(world.Y));
}

// Records its life in Log, including what happens when one of its own coroutines destroys the
// object it sits on.
class SelfClosing : public Component {
public:
    QStringList Log;

    Task<> CloseAndGoOn() {
        Owner()->DestroyImmediate();
        // Waits without a token on purpose: destruction does not cancel this delay, so the
        // coroutine resumes in a component that is already destroyed.
        co_await Delay(1);
        Log << (IsDestroyed() ? "knows" : "does not know");
        // Part of the check, although nothing reads the position: the call reaches a destroyed
        // object and has to return.
        Owner()->SetAnchoredPosition({1, 2});
    }

    Task<> WaitWithToken() {
        // The token is cancelled with the component, so the line below is not reached and its text
        // must be missing from the log.
        co_await Delay(1, DestroyToken());
        Log << "not cancelled";
    }

private:
    void Awake() override { Log << "awake"; }
    void Start() override { Log << "start"; }
    void Update() override { Log << "update"; }
    void OnDestroy() override { Log << "destroy"; }
};

// Has no behaviour; its lifetime alone decides whether an action tied to it may still run.
struct Owner : Object {};

/// One frame drawn and shown, as the window draws one when something in it changed.
void DrawFrame() {
    Stage::Get().Window().update();
    // Sending the event directly draws before the call returns, without a turn of the event loop.
    // Tests can so tell what runs inside a frame from what runs after it.
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Stage::Get().Window(), &draw);
}

} // namespace

TEST_F(Scenes, DrawsATemplateAndPassesAClickToItsHandler) {
    const auto sample = Instantiate("UI/pfSceneSample@embededsync", CreateCanvas());
    int clicks = 0;
    Find("Button")->GetComponent<Button>()->OnClick.Subscribe(this, [&] { ++clicks; });

    Tap("Button");
    Shot("scene-sample");

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(VisibleTexts(), QStringList{"Hello"});
    EXPECT_EQ(PixelAt(Find("Picture")->WorldRect().Center()), QColor("#ff8000"));
    EXPECT_EQ(PixelAt(Find("Picture")->WorldRect().Min() + Vector2(1, 2)), QColor("#102040"));

    // Switches off the root, not the button itself, so the count also shows that the state reaches
    // descendants.
    sample->SetInteractable(false);
    Tap("Button");
    EXPECT_EQ(clicks, 1);
}

// The fonts are handed to Qt as the embedded files themselves, without a copy: they must still be found and drawn.
TEST_F(Scenes, TheEmbeddedFontsAreFoundByTheirFamiliesAndHaveGlyphs) {
    for (const QString& family : {QString("Inter"), QString("EB Garamond Lining")}) {
        const QFont font(family, 24);
        // QFontInfo tells which font was really matched, so a silent fallback shows up as another
        // family name.
        EXPECT_EQ(QFontInfo(font).family(), family);
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid()) << family.toStdString();
        const QList<quint32> glyphs = raw.glyphIndexesForString("Aж");
        ASSERT_EQ(glyphs.size(), 2);
        // Index 0 is the glyph a font shows for characters it lacks.
        EXPECT_NE(glyphs[0], 0U) << family.toStdString();
        EXPECT_FALSE(raw.pathForGlyph(glyphs[0]).isEmpty()) << family.toStdString();
    }
}

// An action after the next frame runs once, from the event loop after that frame; without a frame it runs when its
// limit is up; with its owner gone it never runs.
TEST_F(Scenes, AnActionAfterTheNextFrameRunsOnceAfterItOrAtItsLimit) {
    const auto owner = New<Owner>();
    int ran = 0;
    Scene::AfterFrameShown(owner.Get(), 10, [&] { ++ran; });
    // Scene::Step and processEvents are called separately in this test, so each check can tell the
    // clock's step from the event loop's turn.
    Scene::Step(FRAME);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 0) << "no frame yet";
    DrawFrame();
    EXPECT_EQ(ran, 0) << "not inside the frame";
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1);
    // Passes the limit of 10 as well, which must not run the action a second time.
    Step(11);
    EXPECT_EQ(ran, 1) << "the limit after the frame";

    Scene::AfterFrameShown(owner.Get(), 0.5F, [&] { ++ran; });
    // Two steps of 0.3 make 0.3 and then 0.6, so the limit of 0.5 is passed in the second pass
    // only, and even then the action waits for the event loop.
    for (const int expected : {1, 2}) {
        Scene::Step(0.3);
        EXPECT_EQ(ran, 1) << "not inside the clock's step";
        QCoreApplication::processEvents();
        EXPECT_EQ(ran, expected) << "no frame within the limit";
    }
    DrawFrame();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 2) << "a frame after the limit";

    auto gone = New<Owner>();
    Scene::AfterFrameShown(gone.Get(), 0.5F, [&] { ++ran; });
    // Drops the only reference, so the owner is gone before either the frame or the limit arrives.
    gone = nullptr;
    DrawFrame();
    QCoreApplication::processEvents();
    Step(1);
    EXPECT_EQ(ran, 2) << "its owner is gone";
}

TEST_F(Scenes, AComponentWakesOnActivationAndGoesOnAfterDestroyingItself) {
    const auto object = SceneObject::Create("Object");
    // Inactive before the component is added, so Awake has to wait for the activation below.
    object->SetActive(false);
    const auto component = object->AddComponent<SelfClosing>();
    EXPECT_TRUE(component->Log.isEmpty());
    object->SetActive(true);
    Step();

    const Task<> waiting = component->WaitWithToken();
    Await(component->CloseAndGoOn());

    EXPECT_TRUE(waiting.IsCanceled());
    // Both references test as false once their objects are destroyed, yet they still keep the
    // component's memory, so its log can be read below.
    EXPECT_TRUE(!object && !component);
    // A single update: the object is destroyed before the next step, and the second spent waiting
    // adds none.
    EXPECT_EQ(component->Log, QStringList({"awake", "start", "update", "destroy", "knows"}));
}

TEST_F(Scenes, CanvasOrdersHoldAcrossParents) {
    const auto canvas = CreateCanvas();
    const Ref<SceneObject> parents[] = {SceneObject::Create("Even", canvas), SceneObject::Create("Odd", canvas)};
    for (const int order : {5, 4, 3, 2}) {
        // Orders 4 and 2 go below Even, 5 and 3 below Odd. Drawing parent by parent could never
        // give 5432, so the sorting order has to count across both.
        const auto layer = SceneObject::Create(QString::number(order), parents[order % 2]);
        // The red channel carries the order, so one pixel names the layer on top.
        layer->AddComponent<Image>()->SetColor(QColor(order, 0, 0));
        layer->AddComponent<Canvas>()->SetSortingOrder(order);
        layer->SetRaycastTarget(true);
    }
    const auto expectStack = [](Vector2 point, const QString& names) {
        QString hits;
        for (const auto& hit : Scene::Raycast(point)) {
            hits += hit->Name();
        }
        EXPECT_EQ(hits, names);
        EXPECT_EQ(PixelAt(point).red(), names.left(1).toInt());
    };

    expectStack({270, 480}, "5432");
    parents[1]->SetAnchoredPosition({400, 200});
    expectStack({270, 480}, "42");
    // Moving Odd by 400, 200 canvas units shifts its layers by 200, 100 in the window, from 270,
    // 480 to 470, 580.
    expectStack({470, 580}, "53");
    parents[1]->SetAnchoredPosition({});
    parents[1]->SetActive(false);
    expectStack({270, 480}, "42");
}

TEST_F(Scenes, AnObjectInPixelsIsDrawnUnscaledInFrontOfItsCanvasAndBehindTheNext) {
    // 0.4 window pixels to a unit: no scale of a child brings that back to exactly 1.
    Screen::Resize(432, 768);
    const auto sample = Instantiate("pfPixelsSample", CreateCanvas());
    const Ref<SceneObject> pixels = sample->FindDescendant("Pixels");
    const auto colourAt = [](int x, int y) { return Screenshot().pixelColor(x, y).name(); };

    const QQuickItem& item = *pixels->Item();
    // Checks the whole transform up to the scene: a pure translation means that the scales of all
    // ancestors cancel out exactly.
    EXPECT_EQ(item.itemTransform(nullptr, nullptr).type(), QTransform::TxTranslate);
    EXPECT_EQ(item.mapToScene({0, 0}), QPointF(40, 80));
    EXPECT_NEAR(item.width(), 240, 1e-4);
    EXPECT_NEAR(item.height(), 160, 1e-4);
    // The item covers 40 to 280 across and 80 to 240 down, counted from the top left, so this
    // point lies well inside it.
    EXPECT_EQ(colourAt(60, 160), "#00ff00") << "in front of the rectangle that its canvas draws after it";

    const auto layer = SceneObject::Create("Layer", sample);
    layer->Stretch();
    layer->AddComponent<Image>()->SetColor(QColor(0, 0, 255));
    layer->AddComponent<Canvas>()->SetSortingOrder(1);
    EXPECT_EQ(colourAt(60, 160), "#0000ff") << "behind a canvas of the next order";
    layer->SetActive(false);

    sample->FindDescendant("Frame")->SetActive(false);
    EXPECT_EQ(colourAt(60, 160), "#ff0000") << "hidden with the object that holds it";
}

TEST_F(Scenes, RectanglesLandWhereYUpArithmeticSays) {
    Screen::Resize(1080, 1920);
    const auto parent = SceneObject::Create("Parent", CreateCanvas());
    parent->SetSizeDelta({400, 200});
    const auto corner = SceneObject::Create("Corner", parent);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 0});
    corner->SetSizeDelta({40, 20});
    corner->SetAnchoredPosition({-10, 5});
    const auto inset = SceneObject::Create("Inset", parent);
    inset->SetAnchors({0, 0}, {1, 0.5});
    inset->SetOffsets({10, 20}, {-30, 0});

    // The parent, centred at 540, 960, spans 340 to 740 and 860 to 1060. The corner's pivot is
    // that top right corner plus -10, 5, so 730, 1065, and the pivot {1, 0} puts the rectangle 40
    // to the left of it and 20 above.
    EXPECT_THAT(corner->WorldRect(), IsRect(Rect{690, 1065, 40, 20}));
    // The anchors span 340 to 740 and 860 to 960; the offsets move the left edge in by 10, the
    // bottom up by 20 and the right edge in by 30.
    EXPECT_THAT(inset->WorldRect(), IsRect(Rect{350, 880, 360, 80}));
    // Measured from the parent's centre to the corner's own pivot: 730 - 540 and 1065 - 960.
    EXPECT_EQ(corner->LocalPosition(), Vector2(190, 105));

    corner->SetLocalScale({-2, 3});
    parent->SetSizeDelta({600, 400});
    // The larger parent moves the pivot to 830, 1165. The negative scale mirrors the rectangle to
    // the right of it, 2 x 40 wide and 3 x 20 high.
    EXPECT_THAT(corner->WorldRect(), IsRect(Rect{830, 1165, 80, 60}));
    EXPECT_THAT(inset->WorldRect(), IsRect(Rect{250, 780, 560, 180}));

    corner->SetLocalScale({1, 1});
    corner->SetRotation(90);
    // A quarter turn anticlockwise about the pivot at 830, 1165 makes what lay 40 to the left hang
    // 40 below it, and what stood 20 above reach 20 to the left.
    EXPECT_THAT(corner->WorldRect(), IsRect(Rect{810, 1125, 20, 40}));

    corner->SetParent(inset, true);
    // The second argument keeps the place in the world, although the new parent has another size
    // and position.
    EXPECT_THAT(corner->WorldRect(), IsRect(Rect{810, 1125, 20, 40}));
}

TEST_F(Scenes, LayoutsAndTextsCanBeMeasuredWhileInactive) {
    const auto sample = Instantiate("pfSceneSample", CreateCanvas());
    const auto rows = Find("Rows");
    const auto title = Find("Title")->GetComponent<Label>();
    const float oneLine = title->PreferredHeight();
    sample->SetActive(false);

    rows->GetChild(1)->SetActive(false);
    SceneObject::Create("Added", rows);
    // No step or frame comes between the changes and the measurements, so the layout has to be
    // worked out within this call, inactive objects included.
    rows->ForceLayout();
    title->SetText("one<br>two<br>three");

    EXPECT_EQ(rows->Height(), 1100);
    EXPECT_NEAR(title->PreferredHeight(), 3 * oneLine, 3);
}

TEST_F(Scenes, ADragScrollsWithoutClickingAndTypingSignals) {
    Instantiate("pfSceneSample", CreateCanvas());
    QStringList seen;
    for (const auto& button : Find("Rows")->GetComponentsInChildren<Button>()) {
        // The name is copied into each handler, so the log tells which button was clicked.
        button->OnClick.Subscribe(this, [&seen, name = button->Owner()->Name()] { seen << name; });
    }
    const auto input = Find("Input")->GetComponent<InputField>();
    input->OnValueChanged.Subscribe(this, [&](const QString& text) { seen << text; });
    Step();

    // Starts on the list of buttons; if the release counted as a click, a name would stand before
    // "Third" in the log.
    Drag({200, 300}, {200, 420});
    Step(3);
    EXPECT_GT(Find("Scroll")->GetComponent<ScrollView>()->Offset().Y, 100);
    Tap("Third");
    Tap("Input");
    Type("ab");
    input->SetText("c");

    // Typing signals after each character with the whole text so far, and a text set by code
    // signals as well.
    EXPECT_EQ(seen, QStringList({"Third", "a", "ab", "c"}));
}

TEST_F(Scenes, AnimatorStatesChainAndTweensEndWithTheirTarget) {
    const auto sample = Instantiate("pfSceneSample", CreateCanvas());
    const auto animator = sample->GetComponent<Animator>();
    animator->SetTrigger("Fade");
    Step(0.25 + FRAME);
    // Halfway between 1 and the 0.2 that the next state holds; the extra frame above gives the
    // trigger time to be taken up.
    EXPECT_NEAR(sample->Alpha(), 0.6, 0.01);
    Step(0.3);
    EXPECT_EQ(animator->CurrentStateName(), "faded");
    EXPECT_FLOAT_EQ(sample->Alpha(), 0.2F);

    Await(Tweens::AnchorPosX(sample, -300, 0.2F).AsTask());
    // 300 units to the left come out as 150 in the world, where a unit of this canvas measures
    // half.
    EXPECT_EQ(sample->WorldRect().X, -150);

    const Task<> cutShort = Tweens::Fade(sample, 1, 5).AsTask();
    sample->Destroy();
    Step(0.1);
    // The tween had almost 5 seconds to go. Its task must end as cancelled when the target goes,
    // or a coroutine awaiting it would never resume.
    EXPECT_TRUE(cutShort.IsCanceled());
}

TEST(TextTags, OnlyOurOwnTagsReachQt) {
    // Colours come with alpha last and leave with alpha first, as Qt reads them: #ff000080 becomes
    // #80ff0000. Unknown tags turn into plain text. Where tags cross, the inner one is closed and
    // opened again behind the outer, and a closing tag without a partner is dropped.
    const std::pair<QString, QString> cases[] = {
        {"<b>a</b><br>b", "<b>a</b><br>b"},
        {"<color=#ff000080>a</color>", "<font color=\"#80ff0000\">a</font>"},
        {"<img src=\"http://x/\"> & <h1>", "&lt;img src=&quot;http://x/&quot;&gt; &amp; &lt;h1&gt;"},
        {"<i>a<color=red>b</i>c</color></color>",
         "<i>a<font color=\"#ffff0000\">b</font></i><font color=\"#ffff0000\">c</font>"},
    };
    for (const auto& [text, styled] : cases) {
        EXPECT_EQ(TagsToStyledText(text, 40), styled);
    }
}

TEST(TextTags, AWordTooLongForAnyLineMayBreakAndNoOtherDoes) {
    // A zero-width space lets a line break without showing anything. It goes in after every 64
    // UTF-16 units of an unbroken run, if more follows: 129 letters get two, after 64 and 128. In
    // the last check 40 letters before a tag and 24 behind it fill one run.
    const QString zwsp(QChar(0x200B));
    const QString run = QString("x").repeated(64);
    // Takes two UTF-16 units. After 63 letters the limit falls between them, and the pair must
    // stay whole; after 64 letters the break goes in front of it.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x99\x82");
    const std::pair<QString, QString> cases[] = {
        {run + " " + run, run + " " + run},
        {run + run + "x", run + zwsp + run + zwsp + "x"},
        {QString("x").repeated(63) + emoji, QString("x").repeated(63) + emoji.left(1) + emoji.right(1)},
        {QString("x").repeated(64) + emoji, QString("x").repeated(64) + zwsp + emoji},
    };
    for (const auto& [text, broken] : cases) {
        EXPECT_EQ(BreakLongWords(text), broken);
    }
    // A run goes on across tags, which are never broken.
    EXPECT_EQ(TagsToStyledText(QString("x").repeated(40) + "<color=red>" + QString("y").repeated(40) + "</color>", 40),
              QString("x").repeated(40) + "<font color=\"#ffff0000\">" + QString("y").repeated(24) + zwsp +
                  QString("y").repeated(16) + "</font>");
}

} // namespace Taleon

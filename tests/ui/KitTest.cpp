#include "core/l10n/TranslationRepository.h"
#include "platform/scene/Scene.h"
#include "support/Growth.h"
#include "support/ui/UiTest.h"

#include <QColor>

namespace Taleon {

namespace {

class Kit : public UiTest {
protected:
    Ref<SceneObject> Open(const QString& name) {
        const Ref<SceneObject> object = Await(Ui()->CreateWithoutControllerAsync(name + "@embededsync"));
        Structure()->AttachToSafeArea(object);
        Step(0.5);
        return object;
    }
};

TEST_F(Kit, KeepsEveryNamedPartOfItsSamplesInsideTheScreen) {
    for (const char* name : {"pfTestQuestion", "pfTestForm", "pfTestReward", "pfTestShelf"}) {
        const Ref<SceneObject> sample = Open(name);
        Shot(name);
        for (const Ref<Button>& button : sample->GetComponentsInChildren<Button>()) {
            SCOPED_TRACE(button->Owner()->Name().toStdString());
            EXPECT_TRUE(IsReachable(button->Owner()));
            EXPECT_GE(button->Owner()->Height(), 120);
        }
        sample->DestroyImmediate();
    }
}

TEST_F(Kit, ASelectOpensOverTheRowsBelowItAndClosesOnAChoice) {
    Open("pfTestForm");
    Tap("Language");
    Step(0.1);
    Shot("select");
    const Rect list = Find("Dropdown List")->WorldRect();
    TapAt({list.Center().X, list.Y + list.Height / 6});
    EXPECT_EQ(Find("Language")->GetComponent<DropdownField>()->Value(), 2);
    Tap("Vibration");
    EXPECT_TRUE(Find("Vibration")->GetComponent<Toggle>()->IsOn());
}

TEST_F(Kit, WhatHasScrolledOutOfAListLeavesTheHeaderAlone) {
    Open("pfTestShelf");
    const QRect header(0, 0, 540, 74);
    const QImage before = Screenshot().copy(header);
    Find("Scroll")->GetComponent<ScrollView>()->SetOffset({0, 170});
    Step();
    EXPECT_TRUE(Screenshot().copy(header) == before);
}

// Each new angle redraws the screen: a burst at rest must not do so every frame.
TEST_F(Kit, BurstsTurnInFewStepsAndALargeOneHoldsStillOnceItIsNoLongerNew) {
    const Ref<SceneObject> bursts = Open("pfTestBursts");
    const auto angle = [&](const char* name) { return bursts->FindDescendant(name)->View().Read<double>("angle"); };
    std::set<double> small;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1.0 / 60);
        small.insert(angle("Small"));
    }
    EXPECT_GE(small.size(), 4);
    EXPECT_LE(small.size(), 17);

    Step(5);
    const double still = angle("Large");
    EXPECT_GT(still, 0);
    for (int frame = 0; frame < 60; ++frame) {
        Step(1.0 / 60);
        EXPECT_EQ(angle("Large"), still);
    }
}

TEST_F(Kit, AWordTooLongForAnyLineBreaksAndLaysOutInTimeThatGrowsWithItsLength) {
    const Ref<Label> message = Open("pfTestQuestion")->FindDescendant("Message")->GetComponent<Label>();
    for (const QString& tag : {"", "b"}) {
        SCOPED_TRACE(tag.toStdString());
        const auto layOut = [&](int letters) {
            const QString word = QString("x").repeated(letters);
            message->SetText(tag.isEmpty() ? word : "<" + tag + ">" + word + "</" + tag + ">");
            EXPECT_GT(message->LineCount(), letters / 80);
        };
        EXPECT_LT(TenfoldGrowth(layOut, 8'000), LINEAR_GROWTH);
    }
}

// The most that one channel of a pixel of the edge may move: the strips are drawn from pixels of their own.
constexpr int EDGE_LEVELS = 8;

int ChannelDifference(QRgb one, QRgb other) {
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                     std::abs(qBlue(one) - qBlue(other))});
}

TEST_F(Kit, AFramedPlateDrawsItsEdgeWhereTheWholePlateDrewItAndNothingInside) {
    const Ref<SceneObject> sample = Open("pfTestPlate");
    const QImage whole = Screenshot();
    constexpr double FRAME = 40;
    sample->View().Write("frame", FRAME);
    Step();
    const QImage framed = Screenshot();
    Shot("framed-plate");

    // In window pixels, y down.
    const Rect plate = Find("Holder")->WorldRect();
    const double scale = plate.Width / 700.3;
    const QRectF outside(plate.X - 4, Screen::Height() - plate.Y - plate.Height - 4, plate.Width + 8, plate.Height + 8);
    const QRectF edge =
        outside.adjusted(4 + FRAME * scale - 1, 4 + FRAME * scale - 1, -4 - FRAME * scale + 1, -4 - FRAME * scale + 1);
    const QRectF inside = edge.adjusted(4, 4, -4, -4);
    int edgePixels = 0;
    int worst = 0;
    for (int y = int(outside.top()); y < int(outside.bottom()); ++y) {
        for (int x = int(outside.left()); x < int(outside.right()); ++x) {
            if (!edge.contains(x + 0.5, y + 0.5)) {
                ++edgePixels;
                worst = std::max(worst, ChannelDifference(whole.pixel(x, y), framed.pixel(x, y)));
            }
        }
    }
    EXPECT_GT(edgePixels, 1000);
    EXPECT_LE(worst, EDGE_LEVELS);
    // What covers the middle shows it; here nothing does, so the backdrop shows through.
    EXPECT_NE(whole.pixel(inside.center().toPoint()), framed.pixel(inside.center().toPoint()));
    EXPECT_EQ(framed.pixel(inside.center().toPoint()), framed.pixel(inside.topLeft().toPoint()));
    EXPECT_EQ(QColor(framed.pixel(inside.center().toPoint())), QColor(Qt::black));

    sample->View().Write("frame", 0.0);
    Step();
    EXPECT_TRUE(Screenshot() == whole);
}

// A large plate is drawn as its edge in strips and its gradient between them, and looks as its whole drawing does.
TEST_F(Kit, APlateDrawnInSlicesLooksAsItsWholeDrawing) {
    for (const char* tone : {"ink", "glass"}) {
        SCOPED_TRACE(tone);
        const Ref<SceneObject> sample = Open("pfTestPlate");
        sample->View().Write("tone", QString(tone));
        Step();
        const QImage whole = Screenshot();
        sample->View().Write("slicedFrom", 0.0);
        Step();
        const QImage sliced = Screenshot();
        Shot(QString("sliced-plate-") + tone);

        const Rect plate = Find("Holder")->WorldRect();
        const QRectF outside(plate.X - 4, Screen::Height() - plate.Y - plate.Height - 4, plate.Width + 8,
                             plate.Height + 8);
        // The test plate's corner radius, its edge and the smoothing beside them, in units, as window pixels.
        const double depth = (32 + 3 + 2) * plate.Width / 700.3;
        const QRectF middle = outside.adjusted(4 + depth, 4 + depth, -4 - depth, -4 - depth);
        int worstEdge = 0;
        int worstMiddle = 0;
        for (int y = int(outside.top()); y < int(outside.bottom()); ++y) {
            for (int x = int(outside.left()); x < int(outside.right()); ++x) {
                int& worst = middle.contains(x + 0.5, y + 0.5) ? worstMiddle : worstEdge;
                worst = std::max(worst, ChannelDifference(whole.pixel(x, y), sliced.pixel(x, y)));
            }
        }
        EXPECT_LE(worstEdge, EDGE_LEVELS);
        EXPECT_LE(worstMiddle, 2);
        EXPECT_NE(QColor(sliced.pixel(middle.center().toPoint())), QColor(Qt::black)) << "the middle is filled";
        sample->DestroyImmediate();
    }
}

/// The focus rings drawn under the object: rectangles edged in the ring's colour.
int RingsUnder(const Ref<SceneObject>& object) {
    int rings = 0;
    for (QObject* child : object->View().Get()->findChildren<QObject*>()) {
        if (child->inherits("QQuickRectangle")) {
            auto* edge = QmlObject(child).Read<QObject*>("border");
            rings += edge && QmlObject(edge).Read<QColor>("color") == QColor("#7FD8FF") ? 1 : 0;
        }
    }
    return rings;
}

// Every control can show the keyboard's ring, and a hidden ring drawn in the software renderer keeps a picture of its
// own: a screen of many controls held megabytes of them. Only the ringed control makes one.
TEST_F(Kit, AControlMakesItsFocusRingOnlyWhileItHasTheKeys) {
    const Ref<SceneObject> question = Open("pfTestQuestion");
    const QImage plain = Screenshot();
    EXPECT_EQ(RingsUnder(question), 0);

    for (const char* name : {"YesButton", "CloseButton"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> control = Find(name);
        control->View().Write("keyFocus", true);
        Step();
        EXPECT_EQ(RingsUnder(question), 1);
        EXPECT_FALSE(Screenshot() == plain) << "the ring shows";
        control->View().Write("keyFocus", false);
        Step();
        EXPECT_EQ(RingsUnder(question), 0);
        EXPECT_TRUE(Screenshot() == plain);
    }
}

} // namespace

} // namespace Taleon

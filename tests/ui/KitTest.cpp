#include "core/l10n/TranslationRepository.h"
#include "support/Growth.h"
#include "support/ui/UiTest.h"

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

} // namespace

} // namespace Taleon

/*
 * Drives the dialog manager through opening, stacking, muting, failing and closing, and checks
 * what each leaves behind. Most tests show sample questions, let time pass with Step, and end in
 * ExpectAllClosed, which looks for leftover dialogs, fogs and input locks. ShowModal opens over
 * what is there, while Show waits until the open dialogs are gone. The tests read the lock from
 * the scene, by the presence of its fog object.
 */
#include "platform/scene/Canvas.h"
#include "support/ui/UiTest.h"
#include "ui/Samples.h"

namespace Taleon {

namespace {

// Types of their own let the manager tell these dialogs apart, while the inherited description
// gives them Question's template, so Find sees them all as "pfTestQuestion".
class SecondQuestion : public Question {};
class ThirdQuestion : public Question {};

class PreparedQuestion : public Question {
public:
    static void Describe(Describer<PreparedQuestion>& d) {
        d.Base<Question>();
        d.Template("UI/pfTestQuestion@embededsync").WithoutAutoShow();
    }
};

class DialogManagerTest : public UiTest {
protected:
    static int Order(const Ref<SceneObject>& object) { return object->GetComponent<Canvas>()->SortingOrder(); }
    static bool IsLocked() { return bool(Find("InputLockFog")); }
    void ExpectAllClosed() {
        // One second lets the closing animations end before anything is checked.
        Step(1);
        EXPECT_FALSE(Dialogs()->HasAnyDialog());
        EXPECT_FALSE(Dialogs()->Loading());
        EXPECT_FALSE(IsLocked());
        EXPECT_FALSE(Find("pfTestQuestion"));
        EXPECT_FALSE(Find("pfDarkFog"));
    }
};

TEST_F(DialogManagerTest, IsThereAtOnceAndAnswersOnceAfterItsClosingAnimation) {
    std::vector<bool> answers;
    Dialogs()->ShowModal<Question>("Sure?", [&](bool yes) { answers.push_back(yes); });
    // No Step comes before this: the dialog has to be there as soon as ShowModal returns.
    ASSERT_TRUE(Dialogs()->GetDialog<Question>());
    EXPECT_EQ(Dialogs()->GetDialog<Question>()->Message(), "Sure?");
    EXPECT_FALSE(IsLocked());

    Tap("YesButton");
    // The answer is held until the closing animation ends, and the input is locked meanwhile.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(IsLocked());
    // Closing again during that animation must not answer a second time; the list ends with a
    // single true.
    Dialogs()->GetDialog<Question>()->Close();
    ExpectAllClosed();
    EXPECT_EQ(answers, std::vector{true});
}

TEST_F(DialogManagerTest, StacksDialogsOverTheirFogsAndDefersAThirdUntilBothHaveClosed) {
    // The line breaks make this dialog taller than the one above it.
    Dialogs()->ShowModal<Question>("A long question, so that this dialog peeps out.\n\n\n\n\n\n\n\n\n\n", nullptr);
    Dialogs()->ShowModal<SecondQuestion>("Upper", nullptr);
    Dialogs()->Show<ThirdQuestion>("Deferred", nullptr);
    Step(0.5);
    Shot("stack");
    const auto dialogs = FindAll("pfTestQuestion");
    const auto fogs = FindAll("pfDarkFog");
    ASSERT_EQ(dialogs.size(), 2u);
    // Each fog lies right under its own dialog and over everything lower: 2 and 3 for the first
    // pair, 4 and 5 for the second.
    EXPECT_EQ(std::vector({Order(fogs[0]), Order(dialogs[0]), Order(fogs[1]), Order(dialogs[1])}),
              std::vector({2, 3, 4, 5}));

    const Ref<SceneObject> lowerButton = dialogs[0]->FindDescendant("NoButton");
    // Aims at the lower dialog's button, but the upper fog takes the tap, so both dialogs stay.
    TapAt(lowerButton->WorldRect().Center());
    Step(1);
    EXPECT_TRUE(dialogs[0] && dialogs[1]);

    Tap(dialogs[1]->FindDescendant("NoButton"));
    Step(1);
    // A Ref to a destroyed object tests as false. One dialog is still open here, so the third
    // keeps waiting.
    EXPECT_FALSE(dialogs[1]);
    EXPECT_FALSE(Dialogs()->HasDialog<ThirdQuestion>());
    Tap(lowerButton);
    Step(1);
    EXPECT_TRUE(Dialogs()->IsDialogTop(ControllerType::Of<ThirdQuestion>()));
}

TEST_F(DialogManagerTest, ClosesInEveryStateWithoutKeepingTheInputLocked) {
    const std::pair<const char*, Action<>> cases[] = {
        {"still opening", [] { Dialogs()->ShowModal<Question>("", nullptr); }},
        {"still loading", [] { Dialogs()->ShowModal<SlowTile>(1); }},
        {"never marked complete", [] { Dialogs()->ShowModal<PreparedQuestion>("", nullptr); }},
        {"switched off",
         [] {
             Dialogs()->ShowModal<Question>("", nullptr);
             Find("pfTestQuestion")->SetActive(false);
         }},
        {"destroyed by itself",
         [] {
             Dialogs()->ShowModal<Question>("", nullptr);
             Find("pfTestQuestion")->DestroyImmediate();
         }},
        {"muted",
         [] {
             Dialogs()->ShowModal<Question>("", nullptr);
             Dialogs()->MuteDialogs();
         }},
    };
    for (const auto& [name, open] : cases) {
        SCOPED_TRACE(name);
        open();
        // HideAll must drop this one as well, or it would open once the first is gone and
        // ExpectAllClosed would find it.
        Dialogs()->Show<ThirdQuestion>("Dropped", nullptr);
        Dialogs()->HideAll();
        ExpectAllClosed();
        // ExpectAllClosed doesn't look for this object, which the "still loading" case could leave
        // behind.
        EXPECT_FALSE(Find("pfTestTile"));
    }
}

TEST_F(DialogManagerTest, ADialogThatFailsToOpenClosesTheOthersAndLeavesTheStack) {
    Allow("bad message");
    Dialogs()->ShowModal<Question>("", nullptr);
    Dialogs()->ShowModal<SecondQuestion>("fail", nullptr);
    // The first question opened without trouble, yet it has to go too when the second fails.
    ExpectAllClosed();
    EXPECT_EQ(AllowedProblems().filter("Can't open dialog of type SecondQuestion").size(), 1);
}

TEST_F(DialogManagerTest, TheDefaultFogLetsTapsThrough) {
    bool answered = false;
    Dialogs()->ShowModal<Question>("", [&](bool) { answered = true; });
    Dialogs()->ShowModal<SlowTile>(7);
    EXPECT_TRUE(Dialogs()->HasDialog<SlowTile>());
    // While a dialog loads, HasDialog already counts it, but GetDialog has nothing to give and the
    // input is locked.
    EXPECT_FALSE(Dialogs()->GetDialog<SlowTile>());
    EXPECT_TRUE(IsLocked());
    Tap("YesButton");
    Step(1);
    EXPECT_TRUE(answered);
}

TEST_F(DialogManagerTest, MutingHidesAndHoldsBackAllButTheExcluded) {
    Dialogs()->ShowModal<Question>("Open", nullptr);
    Step(0.5);
    Dialogs()->MuteDialogs({ControllerType::Of<ThirdQuestion>()});
    Dialogs()->ShowModal<SecondQuestion>("Held", nullptr);
    Dialogs()->ShowModal<ThirdQuestion>("Excluded", nullptr);
    Step(0.5);
    // Matches whole texts, so captions of buttons don't count among the three messages.
    const QRegularExpression messages("^(Open|Held|Excluded)$");
    EXPECT_EQ(VisibleTexts().filter(messages), QStringList{"Excluded"});
    Dialogs()->UnMuteDialogs();
    Step(0.5);
    // Unmuting brings back the hidden "Open" and shows the "Held" that was asked for while muted,
    // beside "Excluded".
    EXPECT_EQ(VisibleTexts().filter(messages).size(), 3);
}

TEST_F(DialogManagerTest, WithoutAutoShowItWaitsOffTheScreenUntilMarkedComplete) {
    Dialogs()->ShowModal<PreparedQuestion>("", nullptr);
    Step(0.5);
    // Half a second is enough for other dialogs to open, so it is the missing mark that keeps this
    // one away.
    EXPECT_FALSE(IsReachable(Find("YesButton")));
    Dialogs()->MarkComplete(Find("pfTestQuestion"));
    Tap("YesButton");
    ExpectAllClosed();
}

TEST_F(DialogManagerTest, ADialogThatMovedKeepsItsOrderAndEndsWithItsScreen) {
    for (const bool byScreenChange : {false, true}) {
        Dialogs()->ShowModal<Question>("", nullptr);
        Structure()->AttachToOverlay(Find("pfTestQuestion"));
        // 3 is the order of a first dialog over its fog at 2; moving it to the overlay must not
        // change that.
        EXPECT_EQ(Order(Find("pfTestQuestion")), 3);
        // The cast gives both branches the type void, which the conditional operator needs here.
        byScreenChange ? void(Screens()->LoadScreen<BlankScreen>()) : Tap("NoButton");
        ExpectAllClosed();
    }
}

TEST_F(DialogManagerTest, AnAnswerMayChangeTheScreen) {
    const Ref<DialogManager> first = Dialogs();
    // The answer replaces the screen while the manager that calls it is still closing the dialog.
    // That manager goes with its screen, so the last check finds the Ref false, and the question
    // waiting in it never opens.
    first->ShowModal<Question>("", [](bool) { Screens()->LoadScreen<BlankScreen>(); });
    first->Show<SecondQuestion>("", nullptr);
    Tap("YesButton");
    ExpectAllClosed();
    EXPECT_FALSE(first);
}

TEST_F(DialogManagerTest, LogsKeysButNoOtherText) {
    Dialogs()->ShowModal<Question>("#title", nullptr);
    Dialogs()->ShowModal<Question>("login:hunter2", nullptr);
    // "#title" is a translation key and may be logged; the second message is plain text, and none
    // of it may reach the log.
    EXPECT_TRUE(Log().contains("Will show dialog of type=Question with params='#title,"));
    EXPECT_FALSE(Log().contains("hunter2"));
}

} // namespace

} // namespace Taleon

/*
 * Drives the shared dialogs and a few small widgets in a running scene. A test usually opens a
 * dialog, lets time pass with Step so that animations can play, taps, and then checks the returned
 * task or what a callback recorded. Answers can arrive later than the tap, so Await or WaitFor
 * stands between the two where closing matters. The progress test at the end needs no scene and
 * runs without the fixture.
 */
#include "core/l10n/IL10nService.h"
#include "core/util/Progress.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/common/ContainerFadeTween.h"
#include "game/common/CustomToggleComponent.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/TextInputDialog.h"
#include "game/common/TroubleWords.h"
#include "support/ui/UiTest.h"

namespace Taleon {

using SharedDialogs = UiTest;
using namespace DialogManagerHelper;

// Three ways to end a question: a button gives its answer, HideAll counts as no, and a change of
// screen cancels the task.
TEST_F(SharedDialogs, AQuestionIsAnsweredOnceItHasClosedAndWithoutAButtonByNo) {
    const Task<bool> agreed = ShowConfirm(Dialogs(), "#attention", "#restartBookQuestion");
    Step(0.4);
    Shot("confirm");
    Tap("yesButton");
    // The tap alone must not complete the task; Await then lets the closing run and collects the
    // answer.
    EXPECT_FALSE(agreed.IsCompleted());
    EXPECT_TRUE(Await(agreed));

    const Task<bool> dismissed = ShowConfirm(Dialogs(), "#attention", "Again?");
    Dialogs()->HideAll();
    EXPECT_FALSE(Await(dismissed));

    const Task<bool> left = ShowConfirm(Dialogs(), "#attention", "Again?");
    // Leaving the screen is not a no: the waiting code gets an exception, so it can't go on as if
    // the reader had refused.
    Screens()->LoadScreen<BlankScreen>();
    EXPECT_THROW(Await(left), OperationCanceledException);
}

TEST_F(SharedDialogs, TheTimedQuestionTakesAYesOnlyAfterItsCountdown) {
    const Task<bool> agreed = ShowConfirmWithTimer(Dialogs(), "#attention", "#removeAccountWarnMessage", 3);
    // Half of the 3 seconds is gone; the 1.5 left are rounded up and shown as 2.
    Step(1.5);
    Shot("confirm-with-timer");
    EXPECT_EQ(VisibleTexts(Find("yesButton")), QStringList{"2"});
    TapAt(Find("yesButton")->WorldRect().Center());
    // 1.5 + 1.6 = 3.1 seconds, just past the countdown. A task still open here proves that the
    // early tap was dropped, not merely delayed.
    Step(1.6);
    EXPECT_FALSE(agreed.IsCompleted());
    EXPECT_EQ(VisibleTexts(Find("yesButton")), QStringList{Service<IL10nService>()->Message("#yes")});
    Tap("yesButton");
    EXPECT_TRUE(Await(agreed));
}

TEST_F(SharedDialogs, AConnectionErrorOffersWhatItHasActionsForAndNamesWhatTheServerDid) {
    QString ran;
    const Action<> retry = [&] { ran += "retry"; };
    const Action<> cancel = [&] { ran += "cancel"; };
    // Columns: retry action, cancel action, trouble, number of buttons, button to tap, what must
    // have run, message. With neither action there is still a CancelButton, which closes the
    // dialog and runs nothing.
    const std::tuple<Action<>, Action<>, ServerTrouble, int, QString, QString, QString> cases[] = {
        {retry, nullptr, ServerTrouble::UNREACHABLE, 1, "RetryButton", "retry", "#connectionErrorMessage"},
        {nullptr, nullptr, ServerTrouble::BUSY, 1, "CancelButton", "", "#requestBusy #tryAgainSoon"},
        {retry, cancel, ServerTrouble::FAILING, 2, "CancelButton", "cancel", "#requestFailed #tryAgainSoon"},
        {nullptr, cancel, ServerTrouble::REFUSING, 1, "CancelButton", "cancel", "#requestRefused #tryAgainSoon"}};
    for (const auto& [onRetry, onCancel, trouble, buttons, tapped, expected, message] : cases) {
        // Both actions append to this one string, so an action that ran twice would show up as
        // "retryretry".
        ran.clear();
        Dialogs()->ShowModal<ConnectErrorDialog>(onRetry, onCancel, QString(), trouble);
        Step(0.4);
        Shot("connection-error-" + QString::number(int(trouble)));
        const Ref<IL10nService> texts = Service<IL10nService>();
        EXPECT_EQ(VisibleTexts(Find("TitleText")).join(""), texts->Message(TroubleWords::Title(trouble)));
        EXPECT_EQ(VisibleTexts(Find("MessageText")).join(""), texts->Message(message));
        EXPECT_EQ(bool(Find("RetryButton")) + bool(Find("CancelButton")), buttons);
        Tap(tapped);
        // The next case finds its buttons by name, so this dialog has to be gone first.
        WaitFor("the closing", [] { return !Dialogs()->HasAnyDialog(); });
        EXPECT_EQ(ran, expected);
    }
}

TEST_F(SharedDialogs, EachWaitHidesItsOwnDialog) {
    const auto first = ShowAndGetLoading(Dialogs());
    Step(0.4);
    Shot("wait");
    HideLoading(Dialogs(), first);
    const auto second = ShowAndGetLoading(Dialogs());
    const auto third = ShowAndGetLoading(Dialogs());
    // The second wait ends while the third is still up, so each handle must close its own dialog;
    // a null handle is accepted too.
    HideLoading(Dialogs(), second);
    HideLoading(Dialogs(), third);
    HideLoading(Dialogs(), nullptr);
    Step(1);
    EXPECT_FALSE(Dialogs()->HasAnyDialog());
}

TEST_F(SharedDialogs, APhoneTypesAtMostTwentyCharacters) {
    QString entered;
    Dialogs()->ShowModal<TextInputDialog>(Service<IL10nService>()->Message("#inputCode"),
                                          [&](QString text) { entered = std::move(text); });
    Step(0.4);
    // 23 characters are typed; the last three, KLM, must be cut off.
    Type("0123456789abcdefghijKLM");
    Shot("text-input");
    Tap("OkButton");
    EXPECT_EQ(entered, "0123456789abcdefghij");
}

TEST_F(SharedDialogs, ASwitchReportsTapsOnlyAndKeepsItsPlaceWhileHidden) {
    const auto toggle = Await(Ui()->CreateAsync<CustomToggleComponent>(ContainerType::SAFE_AREA));
    const auto position = [&] { return toggle->Owner()->View().Read<float>("position"); };
    int flips = 0;
    toggle->OnToggle.Subscribe(this, [&] { ++flips; });
    // Setting the start value must not count as a flip, or flips would be 2 after the single tap
    // below.
    toggle->InitStartValue(true);
    toggle->Owner()->SetActive(false);
    toggle->Owner()->SetActive(true);
    Step(0.3);
    EXPECT_EQ(position(), 1);
    Tap(toggle->Owner());
    Step(0.3);
    EXPECT_EQ(flips, 1);
    EXPECT_FALSE(toggle->Toggled());
    EXPECT_EQ(position(), 0);
}

TEST_F(SharedDialogs, AFadeInCallsOffTheFadeOutBeforeIt) {
    const auto button = Instantiate("pfSimpleButton", CreateCanvas());
    int finished = 0;
    const auto fade = ContainerFadeTween::Create(button, [&](ContainerFadeTween&) { ++finished; });
    fade->FadeOut(0.5F);
    // 0.2 of 0.5 seconds: the fade is still under way, yet the button is already disabled.
    Step(0.2);
    EXPECT_FALSE(button->GetComponent<Button>()->IsEnabled());
    fade->FadeIn(0.5F);
    Step(1);
    EXPECT_TRUE(button->IsActiveSelf());
    // Only the fade-in reports its end. Had the fade-out lived on, the count would be 2 or the
    // button inactive.
    EXPECT_EQ(finished, 1);
    // A fade of zero length finishes inside the call, so no Step is needed before the checks.
    fade->FadeOut(0);
    EXPECT_FALSE(button->IsActiveSelf());
    EXPECT_EQ(finished, 2);
}

TEST(ProgressTracker, ReportsEachHundredthThatItClimbs) {
    Progress progress;
    std::vector<float> reported;
    progress.OnProgress.Subscribe(nullptr, [&](float value) { reported.push_back(value); });
    // 0.005 is too small a climb and 0.3 is a step back. 0.51F is stored a little below 0.51, so
    // its climb from 0.5 falls just short of a hundredth; 0.52F is then measured from 0.5 and
    // reported.
    for (const float value : {0.005F, 0.01F, 0.5F, 0.3F, 0.51F, 0.52F}) {
        progress.Update(value);
    }
    progress.CompleteAll();
    EXPECT_THAT(reported, testing::ElementsAre(0.01F, 0.5F, 0.52F, 1));
}

} // namespace Taleon

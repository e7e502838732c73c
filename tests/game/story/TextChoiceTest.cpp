#include "game/common/Alert.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/promo/PromoService.h"
#include "game/store/shop/FastBuyDialog.h"
#include "game/story/reading/ReadingService.h"
#include "game/support/StoryTest.h"

namespace Taleon {

namespace {

constexpr auto BUY = "products/buyChoiceV2";
constexpr auto BUY_WITH_PASS = "products/buyChoiceWithPass";

// Option 0 is free and leads to the line "Free"; option 1 costs 12 and leads to "Paid". The goto
// returns to the label above the question, not to the opening line, so one ReadOn after an answer
// brings the choice back.
constexpr auto PAID_CHOICE = R"(*background name=bHarbourDusk pan=55
@elias It's a mile up the cliff path. Tell me you packed a coat.
*label again
*choice I did not pack a coat.
*option "I like a bit of drizzle."
    @author Free
*option Borrow his, and his arm with it. | price=12 product=coat
    @author Paid
*end
*goto again
)";

class TextChoice : public StoryTest {
protected:
    // Reads past the opening line and stops with the choice open. It returns void because
    // ASSERT_EQ can be used only in void functions.
    void ReachPaidChoice() {
        PlayScript(PAID_CHOICE);
        ASSERT_EQ(ReadOn(), Prompt::ANSWER);
    }
};

TEST_F(TextChoice, TooFewDiamondsOpenTheFastBuyAndLeaveTheAnswers) {
    // Set before the chapter starts. With 5 diamonds against a price of 12 the reader is 7 short,
    // and that 7 is the number looked for in the dialog; the word boundaries keep 17 or 70 from
    // matching.
    Server().SetDiamonds(5);
    ReachPaidChoice();
    Step(1);
    Shot("story-choice");
    Tap("Option1");
    WaitForDialog<FastBuyDialog>();
    EXPECT_TRUE(TextOf("pfFastBuyDialog").contains(QRegularExpression(R"(\b7\b)")));
    CloseDialogs();
    Pick(0);
    EXPECT_EQ(LineText(), "Free");
    // The shortage has to be noticed before a purchase is requested, so the server must have seen
    // none.
    EXPECT_EQ(Server().Count(BUY), 0);
    EXPECT_FALSE(Find("DmdScore"));
}

TEST_F(TextChoice, AnAnswerIsPaidForOnce) {
    ReachPaidChoice();
    const int diamonds = Server().Diamonds();
    EXPECT_FALSE(Find("pfSwipeChoicePassButton"));
    Pick(1);
    EXPECT_EQ(LineText(), "Paid");
    // Moves on from "Paid" and round the loop to the same question, which must now show neither a
    // price nor the diamond score.
    ReadOn();
    EXPECT_FALSE(Find("PriceCountText"));
    EXPECT_FALSE(Find("DmdScore"));
    Pick(1);
    EXPECT_EQ(LineText(), "Paid");
    EXPECT_EQ(Server().Count(BUY), 1);
    EXPECT_EQ(Server().Diamonds(), diamonds - 12);
}

// An answer bought with every answer lost is told as one that may have been bought, beside the server's balance, and
// chosen again it is not paid for twice.
TEST_F(TextChoice, AnAnswerBoughtWithItsAnswerLostIsToldSoAndPaidForOnce) {
    Allow("Api Request error");
    Allow("Connection closed");
    ReachPaidChoice();
    const int diamonds = Server().Diamonds();
    // The purchase itself still goes through on the server and only its answers are lost, which is
    // why the balance below is already 12 lower while the reader is told that nothing is certain.
    Server().Drop(BUY, StandIn::ALWAYS);
    Tap("Option1");
    WaitForText(Translate("#requestUnansweredUnreachable #purchaseMaybeMade"));
    EXPECT_EQ(Server().Diamonds(), diamonds - 12);
    EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, Server().Diamonds());

    // From here answers arrive again. Choosing the same option must lead to "Paid" with the
    // balance still only 12 below the start.
    Server().Heal();
    Tap("OkButton");
    Pick(1);
    EXPECT_EQ(LineText(), "Paid");
    EXPECT_EQ(Server().Diamonds(), diamonds - 12);
}

TEST_F(TextChoice, ABoughtAnswerIsStillFreeWhenTheChapterIsPlayedAgain) {
    ReachPaidChoice();
    Pick(1);
    // Read after the purchase, so the equality at the end means that the replay itself costs
    // nothing.
    const int diamonds = Server().Diamonds();

    Get<ReadingService>()->RequestReplayChapter(LIGHTHOUSE, nullptr, ChapterReadState::START);
    // LineText goes through the controller, which is null while no story view exists, so the
    // controller is tested first. The text tells the restarted chapter from the old one, which
    // stood at "Paid".
    WaitFor("the chapter to start again", [] { return Controller() && LineText().contains("mile up"); });
    ASSERT_EQ(ReadOn(), Prompt::ANSWER);
    EXPECT_FALSE(Find("PriceCountText"));
    Pick(1);
    EXPECT_EQ(LineText(), "Paid");
    EXPECT_EQ(Server().Count(BUY), 1);
    EXPECT_EQ(Server().Diamonds(), diamonds);
}

TEST_F(TextChoice, EveryRefusalIsExplainedAndTheChoiceComesBack) {
    Allow("Api Request error");
    Allow("Maybe hacker");
    Allow("No products for choice");
    ReachPaidChoice();
    // Each status is paired with the title it must produce. The server gives each refusal once,
    // and the next round can tap Option1 only if the choice came back after OkButton.
    const std::pair<int, QString> refusals[] = {{2, "#hackerTitle"}, {3, "#noProductsDmdTitle"}};
    for (const auto& [status, title] : refusals) {
        Server().Answer(BUY, {{"success", false}, {"productFailStatus", status}}, 1);
        Tap("Option1");
        WaitForText(Translate(title));
        Tap("OkButton");
    }

    // A server that answers and fails is named as failing, not as out of reach.
    Server().Fail(BUY, 501, 1);
    Tap("Option1");
    WaitForDialog<Alert>();
    WaitForText(Translate("#serverErrorTitle"));
    EXPECT_FALSE(HasDialog<ConnectErrorDialog>());
    CloseDialogs();

    // Spent on another device.
    Server().SetDiamonds(0);
    // Here the balance falls while the choice is already open, unlike in the first test, where it
    // is low from the start.
    Tap("Option1");
    WaitForDialog<FastBuyDialog>();
    CloseDialogs();
    Pick(0);
    EXPECT_EQ(LineText(), "Free");
}

TEST_F(TextChoice, APassPaysInPlaceOfDiamondsAndOnlyOneAnswerCounts) {
    PlayScript(PAID_CHOICE);
    // The pass is granted while the opening line still shows, so that the choice reached by ReadOn
    // already offers it.
    Await(Get<PromoService>()->ApplyPromo("CHOICE"));
    Await(Get<ChoicePassService>()->Init());
    const int diamonds = Server().Diamonds();
    ReadOn();

    // Refuses the first use only. The pass must survive the refusal, because the second attempt
    // below spends it.
    Server().Answer(BUY_WITH_PASS, {{"status", 3}}, 1);
    Tap("pfSwipeChoicePassButton");
    EXPECT_EQ(TextOf("ChoicePassScore"), "1");
    Shot("story-choice-pass");
    Tap("pfChoicePassAnswerButton");
    WaitForText(Translate("#alreadyUsedChoicePass"));
    Tap("OkButton");

    Tap("pfSwipeChoicePassButton");
    // Both buttons are fetched first and clicked through OnClick with no frame between them, as
    // two nearly simultaneous taps. The pass answer comes first, so "Paid" must win and the free
    // answer must be ignored.
    const auto freeAnswer = Find("Option0")->GetComponent<Button>();
    Find("pfChoicePassAnswerButton")->GetComponent<Button>()->OnClick();
    freeAnswer->OnClick();
    WaitForPrompt();
    EXPECT_EQ(LineText(), "Paid");
    EXPECT_EQ(Server().Diamonds(), diamonds);
    // The one pass is spent, and the diamonds are untouched.
    EXPECT_EQ(Get<ChoicePassService>()->GetPassCountForBook(LIGHTHOUSE), 0);
}

TEST_F(TextChoice, GatedAnswersUnlockAndAnAdAnswerIsFree) {
    // At first the relation is 1, below the 3 that option 0 needs, and courage is 3, which just
    // meets option 1's condition. The ad answer holds no line of its own, only two commands that
    // turn both results round before the loop asks again.
    PlayScript(R"(*background name=bStage pan=50
*relationSet actor=elias value=1
*propSet name=courage value=3
*label again
*choice Which line shall I try?
*option Ask for his autograph. | relation=(checkRelation("elias", ">=", 3))
    @author Autograph
*option Dazzle the front row. | prop=(checkProp("courage", ">=", 3))
    @author Dazzled
*option Read the sponsor's message. | ad=true
    *relationSet actor=elias value=3
    *propSet name=courage value=0
*option Just bow.
    @author Bowed
*end
*goto again
)");
    Step(1);
    Shot("story-choice-gated");
    const Ref<SceneObject> locked = Find("Option0");
    const auto pictures = locked->FindDescendant("AvatarContainer")->GetComponentsInChildren<Image>();
    EXPECT_FALSE(pictures.empty()) << "the avatar was not drawn";
    for (const Ref<Image>& picture : pictures) {
        EXPECT_LT(picture->Color().lightnessF(), 0.5) << "a locked answer's avatar is dimmed like the rest";
    }
    // Taps the place on the screen instead of the answer, since a locked answer is not meant to
    // respond. A Ref turns false once its object is destroyed, so the check after half a second
    // shows that the choice is still open.
    TapAt(locked->WorldRect().Center());
    Step(0.5);
    EXPECT_TRUE(locked);
    EXPECT_EQ(TextOf("PropText"), "3");
    EXPECT_TRUE(Find("Option1")->IsInteractable());
    EXPECT_GT(Find("Option3")->WorldRect().Y, 0) << "the last answer is off the screen";

    // Relation goes from 1 to 3 and courage from 3 to 0: option 1 is now locked, and option 0 can
    // be picked.
    Pick(2);
    Step(1);
    EXPECT_FALSE(Find("Option1")->IsInteractable());
    Pick(0);
    EXPECT_EQ(LineText(), "Autograph");
}

TEST_F(TextChoice, AChoiceOfThousandsOfAnswersAsksAtOnceAndMakesTheButtonsThatCanShow) {
    Allow("answers; the first 20 are shown");
    QString script = "@author Hello\n*choice Which of them?\n";
    for (int option = 0; option < 10'000; ++option) {
        script += QString("*option Answer %1\n    @author Took %1\n").arg(option);
    }
    PlayScript(script + "*end\n");
    // Answer, unlike ReadOn, does not wait for the next prompt, so the test can look while the
    // buttons are still being made.
    Answer();
    // The buttons come a few in each frame, while the question is spoken.
    WaitFor("the first answer", [] { return bool(Find("Option0")); });
    const auto answers = [] { return Find("BubblesContainer")->Children().size(); };
    EXPECT_LT(answers(), 20U);
    Step(3);
    EXPECT_EQ(answers(), 20U);
    Shot("story-choice-of-thousands");
    int reachable = 0;
    // Looks for the first button that can really be tapped. The assertion ends the test when the
    // index reaches 20, before a button beyond the last one made is looked up.
    while (!IsReachable(Find("Option" + QString::number(reachable)))) {
        ASSERT_LT(++reachable, 20);
    }
    Tap("Option" + QString::number(reachable));
    WaitFor("the answer", [&] { return LineText() == QString("Took %1").arg(reachable); });
}

} // namespace

} // namespace Taleon

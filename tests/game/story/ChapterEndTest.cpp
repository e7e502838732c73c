/*
 * Plays the end of a chapter in the running game: the last line, the finish sent to the server,
 * the award and its doubling by an ad, the rating, and the way back to the home screen. Later
 * tests disturb this path with a busy or unreachable server, a second device of the same player,
 * or a kill, and compare the server's balance with the one the game holds. Throughout, an award
 * must be paid once, the reader must be told truthfully what became of it, and another device's
 * further reading must not be overwritten.
 */
#include "core/settings/SettingsData.h"
#include "game/accounts/social/InviteToSocialNetDialog.h"
#include "game/ads/ui/AdAlert.h"
#include "game/ads/ui/HideAdDialog.h"
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/common/Alert.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/home/HomeScreen.h"
#include "game/player/service/PlayerService.h"
#include "game/story/dialogs/ConfirmStopDialog.h"
#include "game/story/dialogs/CongratulationDialog.h"
#include "game/story/dialogs/RateChapterDialog.h"
#include "game/story/player/StoryController.h"
#include "game/story/reading/KeptAwardService.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"
#include "platform/scene/Scene.h"
#include "platform/vendors/ads/MaxSdk.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

/// The sample rules' award for a chapter.
constexpr int CHAPTER_AWARD = 2;

// It has a single line to read, so one tap on the scenery already asks for the finish. Its courage
// of 3 is what a later test looks for as "+3" at the chapter's end.
constexpr auto SHORT_CHAPTER = R"(*background name=bFerry
*propSet name=courage value=3
*propSet name=insight value=0
@author The end is near.
)";

class ChapterEnd : public StoryTest {
protected:
    // Takes the award and sees its effect off the screen. The pause lets the effect play before
    // the tap that dismisses it.
    void TakeAward() {
        Tap("pfTakeAwayRewardButton");
        WaitForDialog<RewardEffectDialog>();
        Step(1.5);
        Tap("pfRewardEffect");
    }

    // Lets the ad run before closing it. It does not wait for a reward message, so it also serves
    // for the ad shown before a chapter.
    void WatchAd() {
        WaitFor("pfStandInAd");
        Step(5.5);
        Tap("CloseStandInAd");
    }

    // Stars count from 1, while the list of found stars counts from 0. With 0 stars the dialog is
    // just closed, and no rating is sent.
    void Rate(int stars) {
        WaitForDialog<RateChapterDialog>();
        if (stars > 0) {
            Tap(FindAll("pfStarNew").at(stars - 1));
        }
        Step(0.5);
        if (stars > 0) {
            Shot("rate-chapter");
        }
        Tap("pfRateChapterDialogNew/CloseButton");
    }

    void CloseAlert(const QString& titleKey) {
        WaitForText(Get<IL10nService>()->Message(titleKey, {{"chapter", "1"}}));
        Tap("pfAlert/OkButton");
    }
};

TEST_F(ChapterEnd, AnUnratedChapterEndsWithFadeAwardRatingAndTheBooksPage) {
    StartAtHome();
    OpenChapter();
    ReadUntil("lean out");
    Tap("pfStoryTopPanel/MenuButton");
    Step(1);
    Shot("game-menu");
    ReadToEnd();
    // Full opacity means that the fade to the cover has ended.
    EXPECT_EQ(Find("pfBookCoverPanel/Cover")->Alpha(), 1);
    EXPECT_TRUE(Shows(Get<AssetDescriptorAccess>()->GetPropertyByName("courage")->Title));
    Shot("chapter-award");
    // The award and the balance are noted before the award is taken, since the dialog goes away
    // and the balance changes with it.
    const int award = TextOf("DiamondRewardText").toInt();
    const int before = Server().Diamonds();

    TakeAward();
    Rate(3);

    WaitForScreen<HomeScreen>();
    // The book's page opens at the chapter that comes next, not at the one just read.
    EXPECT_EQ(WaitForDialog<ChapterSelectDialog>()->Chapter()->Index, 2);
    EXPECT_GT(award, 0);
    EXPECT_EQ(Server().Diamonds(), before + award);
    EXPECT_EQ(Server().Last("progress/rate").Param("rating"), "3");
}

TEST_F(ChapterEnd, ARatedChapterIsNeitherRatedNorAwardedAgain) {
    PlayScript(SHORT_CHAPTER);
    ReadToEnd();
    TakeAward();
    Rate(2);
    WaitForScreen<HomeScreen>();
    CloseDialogs();

    // Replays the same chapter from its start, now that it is both awarded and rated.
    Get<ReadingService>()->RequestReplayChapter(LIGHTHOUSE, nullptr, ChapterReadState::START);
    WaitForScreen<StoryScreen>();
    ReadToEnd();
    // In a replay the same key leads to an alert instead of a reward, and from there straight to
    // the book's page.
    Tap("pfTakeAwayRewardButton");
    CloseAlert("#chapterFinishedDescription");

    WaitForDialog<ChapterSelectDialog>();
    // Both counts are those of the first reading; the replay has added nothing.
    EXPECT_EQ(Server().Count("progress/takeAward"), 1);
    EXPECT_EQ(Server().Count("progress/rate"), 1);
}

TEST_F(ChapterEnd, TheLastChapterEndsWithItsAlertAndThePlainHomeScreen) {
    RegisterReader();
    // With two chapters finished, the book opens at its third, and that is the one given the short
    // script.
    Server().FinishChapters(LIGHTHOUSE, 2);
    Server().SetScript(FIRST_CHAPTER + 2, SHORT_CHAPTER);
    StartAtHome();
    OpenChapter();
    ReadToEnd();
    TakeAward();
    Rate(0);
    CloseAlert("#bookFinished");

    WaitForScreen<HomeScreen>();
    Step(2);
    // No chapter follows, so there is no page to open over the home screen. The pause gives a late
    // one the time to appear.
    EXPECT_FALSE(HasDialog<ChapterSelectDialog>());
    EXPECT_EQ(Server().Count("progress/rate"), 0);
}

TEST_F(ChapterEnd, AWatchedAdDoublesTheAward) {
    PlayScript(SHORT_CHAPTER);
    ReadToEnd();
    const int award = TextOf("DiamondRewardText").toInt();
    const int before = Server().Diamonds();

    Tap("pfDoubleRewardButton");
    WatchAd();
    WaitForText(Translate("#adAwardDescription"));
    // The key goes away once used, so an award cannot be doubled twice.
    EXPECT_FALSE(Find("pfDoubleRewardButton"));
    TakeAward();

    EXPECT_EQ(Server().Diamonds(), before + 2 * award);
}

TEST_F(ChapterEnd, TheSecondChapterLoadsBehindAnAd) {
    Server().SetConfig("adGeneral.fakeAd", "false");
    RegisterReader();
    Server().FinishChapters(LIGHTHOUSE);
    StartAtHome();

    Get<ReadingService>()->RequestReadBook(LIGHTHOUSE, nullptr, ChapterReadState::DEFAULT);
    // The order is fixed: the announcement, the ad, the offer to hide ads. The story opens only
    // after that offer is closed.
    WaitForDialog<AdAlert>();
    WatchAd();
    WaitForDialog<HideAdDialog>();
    Tap("pfHideAdDialog/CloseButton");

    WaitForScreen<StoryScreen>();
}

TEST_F(ChapterEnd, ASeasonedRussianReaderIsInvitedToTheCommunity) {
    Server().SetConfig("minLevelForSocialNet", "1");
    PlayScript(SHORT_CHAPTER);
    SettingsData::SetLang("RU");
    ReadToEnd();
    TakeAward();
    Rate(0);

    WaitForDialog<InviteToSocialNetDialog>();
    Tap("pfSocialNetwork/ContinueButton");

    WaitForScreen<HomeScreen>();
    // The server has to know of the visit, not just the game.
    EXPECT_EQ(Server().Player().at("socialNet"), true);
}

TEST_F(ChapterEnd, FinishesOnceAndSavesNoStepAfterwards) {
    PlayScript(SHORT_CHAPTER);
    ReadToEnd();
    // Clears the record of requests, so that anything found at the end was sent after the finish.
    Server().ClearRequests();

    Controller()->Finish();
    Controller()->SaveProgress();
    // Eleven seconds and an orderly quit both give a late save the chance to go out. None may: it
    // would write a step into a chapter already finished.
    Step(11);
    Quit();

    EXPECT_EQ(Server().Paths("progress/*"), QStringList());
}

class FinishSentAgain : public ChapterEnd, public testing::WithParamInterface<bool> {};

// Whether the finish was lost on its way or carried out with its answer lost, the reader's try again finds the server
// where this device left it, and is answered the award.
TEST_P(FinishSentAgain, IsAnsweredTheAward) {
    const bool answerLost = GetParam();
    Allow("finish");
    PlayScript(SHORT_CHAPTER);
    // Drop lets the server carry out the finish and loses the answer; FailHttp keeps the finish
    // from being carried out at all.
    if (answerLost) {
        Server().Drop("progress/finish", StandIn::ALWAYS);
    } else {
        Server().FailHttp("progress/finish");
    }
    TapScenery();
    // Waits far longer than usual, as the game asks the reader only after its own attempts have
    // failed.
    WaitFor("the question", &HasDialog<ConfirmStopDialog>, 120);
    Step(1);
    Shot("confirm-stop");

    Server().Heal();
    // Cancelling here means not to stop: the reader stays, and the finish is sent again.
    Tap("pfConfirmStopDialog/CancelButton");

    WaitForDialog<CongratulationDialog>();
    EXPECT_TRUE(Shows("+3"));
    // Where just the answer was lost, the server is ahead of the device because of this device's
    // own finish, which must not be taken for reading done elsewhere.
    EXPECT_FALSE(Shows(Translate("#progressReadOnElsewhereMessage")));
}

INSTANTIATE_TEST_SUITE_P(, FinishSentAgain, testing::Values(false, true),
                         [](const auto& test) { return test.param ? "WithItsAnswerLost" : "LostOnItsWay"; });

TEST_F(ChapterEnd, NeitherAFailedReloadNorARefusedAwardStopsTheReader) {
    Allow("player/get");
    PlayScript(SHORT_CHAPTER);
    Server().Fail("player/get", 501, 1);
    Server().Answer("progress/takeAward", {{"success", false}});
    ReadToEnd();
    Tap("pfTakeAwayRewardButton");

    // The server paid nothing, as for an award taken on another device: the reader is told so.
    WaitForText(Translate("#chapterAwardTakenBeforeMessage"));
    Step(1);
    Shot("award-refused");
    Tap("pfAlert/OkButton");
    WaitForDialog<RateChapterDialog>();
    // Neither fault makes the game send the finish again.
    EXPECT_EQ(Server().Count("progress/finish"), 1);
}

// The ad has earned the doubling when the network drops: the view's check gets no answer, and the ad counts as watched.
TEST_F(ChapterEnd, AnAdWatchedAsTheNetworkDropsStillDoublesTheAward) {
    Allow("Connection closed");
    Allow("ad/check");
    PlayScript(SHORT_CHAPTER);
    const int before = Server().Diamonds();
    ReadToEnd();
    Tap("pfDoubleRewardButton");
    WaitFor("pfStandInAd");
    // The check is cut off only once the ad is on the screen, so the ad itself has loaded and
    // plays as usual.
    Server().Refuse("ad/check");
    // Goes just past the time after which the ad counts as earned.
    Step(MaxFullScreenAds::REWARDED_SECONDS + 0.5);
    WaitForText("Reward earned.");
    Tap("CloseStandInAd");
    WaitForText(Translate("#adAwardDescription"));
    EXPECT_FALSE(Shows(Translate("#adInvalidTitle")));
    // The chapter's award of 2, doubled.
    EXPECT_EQ(TextOf("DiamondRewardText"), "4");
    // The award is already kept with its ad marked as watched, before it is taken, so the doubling
    // does not depend on the dialog staying open.
    ASSERT_EQ(Get<KeptAwardService>()->Kept().size(), 1U);
    EXPECT_TRUE(Get<KeptAwardService>()->Kept().front().Watched);

    Server().Heal();
    TakeAward();
    EXPECT_EQ(Server().Diamonds() - before, 4);
}

// A take that did not go through names what the server did; one that it refused as it stands is not offered again,
// and the award is not kept, since the server would refuse it at every start.
TEST_F(ChapterEnd, ATakeThatFailsNamesWhatTheServerDid) {
    for (const char* record : {"takeAward", "Out of order", "Connection closed"}) {
        Allow(record);
    }
    PlayScript(SHORT_CHAPTER);
    ReadToEnd();
    // Each case is a fault with the title and the message it must lead to. They run one after
    // another on the same award, so no case may leave it taken or given up.
    const std::tuple<std::function<void()>, QString, QString> cases[] = {
        {[this] { Server().Refuse("progress/takeAward"); }, "#connectionErrorTitle",
         "#requestUnansweredUnreachable #chapterAwardMaybeTaken #chapterAwardTryOrKeep"},
        {[this] { Server().FailHttp("progress/takeAward", 503); }, "#serverBusyTitle",
         "#requestUnansweredBusy #chapterAwardMaybeTaken #chapterAwardTryOrKeep"},
        {[this] { Server().Fail("progress/takeAward", 501); }, "#serverErrorTitle",
         "#requestUnansweredFailing #chapterAwardMaybeTaken #chapterAwardTryOrKeep"},
    };
    Tap("pfTakeAwayRewardButton");
    for (const auto& [fault, title, message] : cases) {
        SCOPED_TRACE(title.toStdString());
        // Lifts the fault of the case before, so that each runs with its own alone.
        Server().Heal();
        fault();
        // The first case starts from the take key, the others from the dialog that the case before
        // left open. That dialog must be seen to close, or the wait below would find it again
        // instead of the new one.
        if (HasDialog<ConnectErrorDialog>()) {
            Tap("pfConnectErrorDialog/RetryButton");
            WaitUntilClosed<ConnectErrorDialog>();
        }
        WaitForDialog<ConnectErrorDialog>();
        Step(0.5);
        Shot("award-take-" + title.mid(1));
        EXPECT_EQ(TextOf("pfConnectErrorDialog/TitleText"), Translate(title));
        EXPECT_EQ(TextOf("pfConnectErrorDialog/MessageText"), Translate(message));
    }
    Server().Heal();
    // A 413 refuses the request as it stands, and sending the same again would end the same way.
    // So an alert follows, without a retry.
    Server().FailHttp("progress/takeAward", 413);
    Tap("pfConnectErrorDialog/RetryButton");
    WaitForText(Translate("#requestRefused #chapterAwardRefusedMessage"));
    EXPECT_FALSE(HasDialog<ConnectErrorDialog>()) << "a refusal is not offered to be tried again";
    Tap("pfAlert/OkButton");
    WaitForDialog<RateChapterDialog>();
    EXPECT_TRUE(Get<KeptAwardService>()->Kept().empty());
}

// A take that the server was too busy for, twice, and then paid, shows the reward once and nothing after it about an
// award already paid; the balance shown is the server's.
TEST_F(ChapterEnd, ATakeTriedAgainAfterABusyServerPaysOnceAndSaysNothingMore) {
    for (const char* record : {"takeAward", "Out of order"}) {
        Allow(record);
    }
    PlayScript(SHORT_CHAPTER);
    ReadToEnd();
    const int before = Server().Diamonds();
    // The fault lasts until Heal: the first take and the first retry both meet it, and only the
    // second retry is paid.
    Server().FailHttp("progress/takeAward", 503);
    Tap("pfTakeAwayRewardButton");
    WaitForDialog<ConnectErrorDialog>();
    Tap("pfConnectErrorDialog/RetryButton");
    // Without this wait the next line could be satisfied by the dialog of the first failure.
    WaitUntilClosed<ConnectErrorDialog>();
    WaitForDialog<ConnectErrorDialog>();
    Server().Heal();
    Tap("pfConnectErrorDialog/RetryButton");
    WaitForDialog<RewardEffectDialog>();
    Step(1.5);
    Tap("pfRewardEffect");
    WaitForDialog<RateChapterDialog>();
    Step(1);
    EXPECT_FALSE(HasDialog<ConnectErrorDialog>());
    EXPECT_FALSE(HasDialog<Alert>()) << "told of an award already paid";
    // Three takes were sent, yet the server has paid 2 diamonds once, and the game's own count
    // agrees.
    EXPECT_EQ(Server().Diamonds(), before + CHAPTER_AWARD);
    EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, before + CHAPTER_AWARD);
    Rate(0);
    WaitForScreen<HomeScreen>();
    CloseDialogs();
    EXPECT_EQ(TextOf("DiamondsLabel"), QString::number(before + CHAPTER_AWARD));
}

// A rating that the server was too busy to answer names the chapter and the stars, over the book's page, and is sent
// again from there.
TEST_F(ChapterEnd, ARatingThatTheServerWasBusyForIsOfferedToBeSentAgain) {
    Allow("Out of order");
    Allow("rate chapter");
    PlayScript(SHORT_CHAPTER);
    ReadToEnd();
    TakeAward();
    // Set after the award is taken, so that the rating alone meets the busy server.
    Server().FailHttp("progress/rate", 503);
    Rate(4);
    WaitForScreen<HomeScreen>();
    WaitForText(
        Get<IL10nService>()->Message("#requestUnansweredBusy #ratingMaybeNotSent", {{"chapter", "1"}, {"stars", "4"}}));
    EXPECT_EQ(TextOf("pfConnectErrorDialog/TitleText"), Translate("#serverBusyTitle"));
    Step(1);
    Shot("rating-not-sent");
    // The error dialog already says everything, so no alert may come on top of it.
    EXPECT_FALSE(HasDialog<Alert>());
    Server().Heal();
    Tap("pfConnectErrorDialog/RetryButton");
    // Looks at the status of the last request and not at a count, since the failed attempts are
    // recorded as well.
    WaitFor("the rating", [this] { return Server().Last("progress/rate").Status == 200; });
    EXPECT_EQ(Server().Last("progress/rate").Param("rating"), "4");
    Step(1);
    EXPECT_FALSE(HasDialog<ConnectErrorDialog>());
}

// With the award dialog open on two devices of one player, the take of the second pays nothing: the reader is told so,
// sees the balance that the server holds, and is not offered the award again.
TEST_F(ChapterEnd, ATakeThatFindsTheAwardTakenOnAnotherDeviceSaysSo) {
    PlayScript(SHORT_CHAPTER);
    ReadToEnd();
    const int before = Server().Diamonds();
    // Stands for the other device: it takes the award at the server directly, while this game
    // still shows its dialog.
    Server().Call("progress/takeAward", {{"bookId", LIGHTHOUSE}, {"chapterId", FIRST_CHAPTER}, {"isDouble", "False"}});

    Tap("pfTakeAwayRewardButton");
    WaitForText(Translate("#chapterAwardTakenBeforeMessage"));
    Step(1);
    Shot("award-taken-elsewhere");
    EXPECT_FALSE(HasDialog<RewardEffectDialog>()) << "a reward shown that the server did not pay";
    EXPECT_EQ(Server().Diamonds(), before + CHAPTER_AWARD);
    // The game's balance includes the 2 diamonds that the other device took. It has to come from
    // the server, as this device was paid nothing.
    EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, before + CHAPTER_AWARD);
    Tap("pfAlert/OkButton");
    WaitForDialog<RateChapterDialog>();
    EXPECT_TRUE(Get<KeptAwardService>()->Kept().empty());
}

// A finish carries the state, and so, like a save, leaves standing what another device has read meanwhile: the reader
// is told, and led to the book's page, where the chapter goes on from the other device's line.
TEST_F(ChapterEnd, AFinishLeavesAnotherDevicesFurtherReadingStanding) {
    PlayScript(SHORT_CHAPTER);
    Step(11);
    const int step = Controller()->LastStepFromStory();
    // The other device is three steps ahead in the same chapter, and its choice at the door is the
    // mark by which its state is recognised afterwards.
    Server().Call("progress/update", {{"bookId", LIGHTHOUSE},
                                      {"chapterId", FIRST_CHAPTER},
                                      {"step", step + 3},
                                      {"state", R"({"choices": {"door": "1"}})"}});
    Server().ClearRequests();

    TapScenery();
    WaitForText(Translate("#progressReadOnElsewhereMessage"), 30);
    Step(1);
    Shot("finish-read-on-elsewhere");
    // The finish is held back altogether, not sent and then refused.
    EXPECT_EQ(Server().Count("progress/finish"), 0) << "the other device's reading was written over";
    EXPECT_TRUE(Get<KeptAwardService>()->Kept().empty());
    Tap("pfAlert/OkButton");
    WaitForDialog<ChapterSelectDialog>();
    const StandIn::Json progress = Server().Call("progress/getBookProgress", {{"bookId", LIGHTHOUSE}});
    EXPECT_EQ(progress.at("storyState").at("choices").at("door"), "1");
    // The requests since the clearing are all reads: those that begin with "get" are as many as
    // all the requests about progress together. The call just above is one of them.
    EXPECT_EQ(Server().Count("progress/*"), Server().Count("progress/get*"));
}

// The finish that a kill left unsent goes at the next start only where it writes over nothing: where another device has
// read on in the chapter meanwhile, its reading stands, the award is not due from this device, and the reader is told.
TEST_F(ChapterEnd, AKeptFinishLeavesAnotherDevicesFurtherReadingStanding) {
    Allow("finish");
    PlayScript(SHORT_CHAPTER);
    Step(11);
    const int step = Controller()->LastStepFromStory();
    const int before = Server().Diamonds();
    Server().Hang("progress/finish");
    TapScenery();
    // The finish must have arrived and be waiting when the game goes; the restart below then loses
    // it.
    WaitFor("the finish", [&] { return Server().Count("progress/finish") == 1; });
    // The scene is closed without Quit, so the game gets no orderly end. A new one is opened for
    // the launch.
    Scene::Close();
    Scene::Open();
    Server().Restart();
    // Comes after the restart and before the launch, so that the starting game finds the chapter
    // already read further.
    Server().Call("progress/update", {{"bookId", LIGHTHOUSE},
                                      {"chapterId", FIRST_CHAPTER},
                                      {"step", step + 3},
                                      {"state", R"({"choices": {"door": "1"}})"}});
    Server().ClearRequests();

    Launch();
    WaitForStartUp();
    WaitForText(Translate("#progressReadOnElsewhereMessage"), 30);
    Step(1);
    Shot("kept-finish-read-on-elsewhere");
    EXPECT_EQ(Server().Count("progress/finish"), 0) << "the other device's reading was written over";
    EXPECT_TRUE(Get<KeptAwardService>()->Kept().empty());
    Tap("pfAlert/OkButton");
    Step(2);
    EXPECT_FALSE(HasDialog<CongratulationDialog>())
        << "an award offered for a chapter that the server holds unfinished";
    const StandIn::Json progress = Server().Call("progress/getBookProgress", {{"bookId", LIGHTHOUSE}});
    EXPECT_EQ(progress.at("storyState").at("choices").at("door"), "1");
    EXPECT_EQ(Server().Diamonds(), before);
}

/// Where, between the chapter's last line and its award taken, the game is cut short.
enum class AwardCut {
    KILLED_BEFORE_THE_FINISH,
    KILLED_WHILE_THE_FINISH_IS_ANSWERED,
    // The finish is carried out without the game knowing, and the server has moved on to the next
    // chapter.
    FINISH_ANSWER_LOST_AND_READ_ON,
    KILLED_AT_THE_AWARD,
    KILLED_DURING_THE_AD,
    KILLED_AFTER_THE_AD,
    KILLED_WHILE_TAKING,
    // The one case with an orderly quit: the reader cancels the failed take and closes the game at
    // the rating.
    GIVEN_UP_AND_CLOSED
};
ENUM_TABLE(AwardCut, KILLED_BEFORE_THE_FINISH, KILLED_WHILE_THE_FINISH_IS_ANSWERED, FINISH_ANSWER_LOST_AND_READ_ON,
           KILLED_AT_THE_AWARD, KILLED_DURING_THE_AD, KILLED_AFTER_THE_AD, KILLED_WHILE_TAKING, GIVEN_UP_AND_CLOSED)

class ChapterAwardCutShort : public ChapterEnd, public testing::WithParamInterface<AwardCut> {
protected:
    // Drops the scene without Quit and opens an empty one, so that the next launch has just what
    // was stored before.
    static void Kill() {
        Scene::Close();
        Scene::Open();
    }

    /// The network pays for an ad once it has closed: one cut short before that doubles nothing, and may be watched
    /// again.
    bool Doubled() const { return GetParam() == AwardCut::KILLED_AFTER_THE_AD; }

    // Plays to the chosen cut and ends the game there. The first three cuts fall before the award
    // dialog and return from the first switch; the others share ReadToEnd and part in the second.
    void EndAndBeCutShort() {
        switch (GetParam()) {
        case AwardCut::KILLED_BEFORE_THE_FINISH:
            Server().Hang("progress/finish");
            TapScenery();
            WaitFor("the finish", [&] { return Server().Count("progress/finish") == 1; });
            Kill();
            // A held request is lost with the server.
            Server().Restart();
            return;
        case AwardCut::KILLED_WHILE_THE_FINISH_IS_ANSWERED:
            Server().Drop("progress/finish", StandIn::ALWAYS);
            TapScenery();
            WaitFor("the question", &HasDialog<ConfirmStopDialog>, 120);
            Kill();
            return;
        case AwardCut::FINISH_ANSWER_LOST_AND_READ_ON:
            // The server has finished the chapter; the reader leaves and reads on into the next one.
            Server().Drop("progress/finish", StandIn::ALWAYS);
            TapScenery();
            WaitFor("the question", &HasDialog<ConfirmStopDialog>, 120);
            Tap("pfConfirmStopDialog/ConfirmButton");
            WaitForScreen<HomeScreen>();
            Step(2);
            // The next chapter is already due, which proves that the server carried out the finish
            // whose answer was lost.
            EXPECT_EQ(Server().Call("progress/read", {{"bookId", LIGHTHOUSE}}).at("nextChapter").at("id"),
                      FIRST_CHAPTER + 1);
            Kill();
            return;
        default: break;
        }
        ReadToEnd();
        switch (GetParam()) {
        case AwardCut::KILLED_AT_THE_AWARD: Kill(); return;
        case AwardCut::KILLED_DURING_THE_AD:
            Tap("pfDoubleRewardButton");
            WaitFor("pfStandInAd");
            // The ad has earned its reward but is not closed, so the award stays at 2 and the next
            // start offers the doubling again.
            Step(MaxFullScreenAds::REWARDED_SECONDS + 0.5);
            WaitForText("Reward earned.");
            Kill();
            return;
        case AwardCut::KILLED_AFTER_THE_AD:
            Tap("pfDoubleRewardButton");
            WatchAd();
            // The message shows that the game has noted the closed ad. A kill before it could lose
            // the doubling that this case expects to be kept.
            WaitForText(Translate("#adAwardDescription"));
            Kill();
            return;
        case AwardCut::KILLED_WHILE_TAKING:
            // The server pays, but its answers are lost, so the game is killed without knowing
            // whether it was paid.
            Server().Drop("progress/takeAward", StandIn::ALWAYS);
            Tap("pfTakeAwayRewardButton");
            WaitFor("the connection error", &HasDialog<ConnectErrorDialog>);
            Kill();
            return;
        default:
            // Reached by GIVEN_UP_AND_CLOSED. The busy server has paid nothing, so the award is
            // still due at the next start.
            Server().FailHttp("progress/takeAward", 503);
            Tap("pfTakeAwayRewardButton");
            WaitForDialog<ConnectErrorDialog>();
            Tap("pfConnectErrorDialog/CancelButton");
            WaitForDialog<RateChapterDialog>();
            Quit();
            return;
        }
    }
};

// Cuts the game short, starts it and takes what it offers, then starts it once more. Whatever the
// cut, the award must be credited once, and nothing may be left to offer afterwards.
TEST_P(ChapterAwardCutShort, IsOfferedAtTheNextStartAndCreditedOnce) {
    for (const char* record : {"finish", "takeAward", "Connection", "Api Request error"}) {
        Allow(record);
    }
    PlayScript(SHORT_CHAPTER);
    // Noted before the chapter ends, so the sum credited includes a payment made before the cut.
    const int before = Server().Diamonds();
    EndAndBeCutShort();
    Server().Heal();

    Launch();
    WaitForStartUp();
    // In that case the server has already paid, so nothing is offered again; the credit below is
    // checked all the same.
    if (GetParam() != AwardCut::KILLED_WHILE_TAKING) {
        WaitForDialog<CongratulationDialog>();
        Step(1);
        Shot("kept-award");
        const int shown = TextOf("DiamondRewardText").toInt();
        // The doubling is offered unless an ad has already been watched to its end.
        EXPECT_EQ(bool(Find("pfDoubleRewardButton")), !Doubled());
        TakeAward();
        EXPECT_EQ(shown, Doubled() ? 2 * CHAPTER_AWARD : CHAPTER_AWARD);
    }
    const int credited = Server().Diamonds() - before;
    // 4 diamonds if the ad was closed before the kill, otherwise 2.
    EXPECT_EQ(credited, Doubled() ? 2 * CHAPTER_AWARD : CHAPTER_AWARD);
    CloseDialogs();
    EXPECT_TRUE(Get<KeptAwardService>()->Kept().empty());

    // The second start shows whether the award was really settled: an entry still kept would bring
    // the dialog back or pay again.
    Relaunch();
    Step(3);
    EXPECT_FALSE(HasDialog<CongratulationDialog>()) << "offered twice";
    EXPECT_EQ(Server().Diamonds(), before + credited);
    EXPECT_EQ(Get<PlayerService>()->Player()->DiamondCount, before + credited);
}

// Runs the test once for each cut in the table and names each run after its cut, so a failure
// tells where the game was stopped.
INSTANTIATE_TEST_SUITE_P(, ChapterAwardCutShort, testing::ValuesIn(EnumValues<AwardCut>()),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

} // namespace

} // namespace Taleon

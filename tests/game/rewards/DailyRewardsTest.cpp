/*
 * Plays through daily tasks, the gift calendar and the advert offer on the home screen, with the
 * test server keeping the counts and balances. Tasks are advanced partly on the server and partly
 * through the client's own events, then the tab is opened and the awards are tapped. Most tests
 * compare the labels on screen with what the server paid, also when an answer is lost or a take is
 * refused. What the server is to answer has to be set before the step that asks for it.
 */
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/tasks/DailyTaskService.h"
#include "game/rewards/gift/DailyAdOfferDialog.h"
#include "game/rewards/gift/DailyRewardDialog.h"
#include "game/support/GameTest.h"

namespace Taleon {

namespace {

class DailyRewards : public GameTest {
protected:
    void OpenTasks() {
        Tap("GiftToggle");
        Tap("EventTab");
        WaitFor("SimpleTaskBlock");
        Step(1);
    }

    void DismissReward() {
        Tap("pfRewardEffect");
        WaitUntilClosed<RewardEffectDialog>();
    }
};

TEST_F(DailyRewards, TasksCountWhatWasDoneAndPayEachAwardOnce) {
    StartAtHome();
    // A finished chapter, a spin and a diamond choice complete three of the four simple tasks,
    // hence "3/4". The same chapter counts as one of three for the VIP task, although that block
    // is locked. The first two are done on the server directly, so they must come before the tab
    // loads its tasks.
    Server().FinishChapters(1);
    Server().Call("fortuneWheel/spin", {{"fortuneWheelType", 0}});
    Get<DailyTaskService>()->SendEvent(DailyTaskType::DIAMOND_CHOICE);
    OpenTasks();
    EXPECT_EQ(Server().Last("dailyTask/sendEvent").Param("eventName"), "diamondChoice");
    EXPECT_EQ(TextOf("SimpleTaskBlock/ProgressBarValue"), "3/4");
    EXPECT_EQ(TextOf("VipTaskBlock/READ_EPISODE/ProgressBarValue"), "1/3");
    EXPECT_TRUE(Find("BlockVipTaskContainer"));
    Shot("daily-tasks");

    Tap("READ_EPISODE/RewardButton");
    DismissReward();
    EXPECT_EQ(Server().Last("dailyTask/takeAward").Param("eventName"), "READ_EPISODE");
    // The starting 150 coins and the 50 that this task pays.
    EXPECT_EQ(TextOf("CoinLabel"), "200");
    EXPECT_FALSE(Find("READ_EPISODE/RewardButton"));

    // Takes the award behind the client's back, so the button on screen is out of date. Tapping it
    // must say that the task was taken and leave the coins alone.
    Server().Call("dailyTask/takeAward", {{"vip", "False"}, {"eventName", "PLAY_FORTUNE"}});
    Tap("PLAY_FORTUNE/RewardButton");
    WaitForText(Translate("#takenTask"));
    CloseDialogs();
    EXPECT_EQ(TextOf("CoinLabel"), "200");

    // Five choices complete the fourth and last simple task.
    for (int choice = 0; choice < 5; ++choice) {
        Get<DailyTaskService>()->SendEvent(DailyTaskType::NORMAL_CHOICE);
    }
    // Leaving the tab and coming back brings the new counts on screen.
    Tap("StockTab");
    Tap("EventTab");
    WaitFor("NORMAL_CHOICE/RewardButton");
    // This is the award of the whole block, to be had once all four tasks are done. It pays 5
    // diamonds on top of the starting 50.
    Tap(Find("SimpleTaskBlock/RewardButton"));
    DismissReward();
    EXPECT_EQ(TextOf("DiamondsLabel"), "55");
    EXPECT_TRUE(Shows(Translate("#dailyTaskDoneDescription")));

    Tap("BuyVip");
    Step(1);
    CloseDialogs();
    Shot("daily-tasks-vip-lock");
}

// A take paid with its answer lost is told as one that may have been paid, beside the balance that the server holds;
// taken again, it is answered as it was, shows what it paid, and the balance stays the server's.
TEST_F(DailyRewards, ATaskPaidWithItsAnswerLostShowsTheServersBalance) {
    Allow("Connection closed");
    StartAtHome();
    Server().FinishChapters(1);
    OpenTasks();
    Server().Drop("dailyTask/takeAward", StandIn::ALWAYS);
    Tap("READ_EPISODE/RewardButton");
    WaitForText(Translate("#requestUnansweredUnreachable #taskMaybeTaken"));
    Step(1);
    Shot("task-answer-lost");
    EXPECT_EQ(Server().Coins(), StandIn::START_COINS + 50);
    EXPECT_EQ(TextOf("CoinLabel"), QString::number(Server().Coins()));
    Tap("OkButton");

    // Until this call every take would lose its answer again.
    Server().Heal();
    Tap("READ_EPISODE/RewardButton");
    WaitForDialog<RewardEffectDialog>();
    EXPECT_EQ(TextOf("RewardAmount"), "50");
    Step(1);
    Shot("task-taken-again");
    DismissReward();
    EXPECT_EQ(Server().Coins(), StandIn::START_COINS + 50) << "paid once";
    EXPECT_EQ(TextOf("CoinLabel"), QString::number(Server().Coins()));
    EXPECT_FALSE(Find("READ_EPISODE/RewardButton"));
}

TEST_F(DailyRewards, TasksReloadAtMostOnceASecondWhenTheResetIsOverdue) {
    StartAtHome();
    // A remaining time of 0 in every answer keeps the reset overdue, so each reload gives cause
    // for another.
    Server().Answer("dailyTask/getDailyTaskInfo", {{"timeBeforeNextReward", 0}});
    OpenTasks();
    // Leaves out the requests made while the tab was opening, so only the three seconds below are
    // counted. They allow 2 or 3 reloads, depending on where the first one falls; a reload on each
    // frame would go far beyond.
    Server().ClearRequests();
    Step(3);
    EXPECT_GE(Server().Count("dailyTask/getDailyTaskInfo"), 2);
    EXPECT_LE(Server().Count("dailyTask/getDailyTaskInfo"), 3);
}

TEST_F(DailyRewards, ThirdGiftShowsTwoTakenCellsAndDoublesForVip) {
    RegisterReader();
    // Two gifts taken makes today's the third: two cells are marked done and no longer show a
    // value, while the progress counts today's as well, "3/28". The values still to come are shown
    // already doubled for the VIP, so the third cell's "x2" is a single gift without it.
    Server().PatchPlayer({{"giftsTaken", 2}});
    Server().GiveVip();
    StartAsReturningReader();
    WaitForDialog<DailyRewardDialog>();
    Shot("daily-gift-vip");
    EXPECT_EQ(FindAll("Week/DoneItem").size(), 2U);
    EXPECT_FALSE(Find("DailyRewardContainer2/Value"));
    EXPECT_EQ(TextOf("DailyRewardContainer3/Value"), "x2");
    EXPECT_EQ(TextOf("DailyRewardContainer7/Value"), "x40");
    EXPECT_EQ(TextOf("MonthlyReward/Value"), "x600");
    EXPECT_EQ(TextOf("ProgressValue"), "3/28");

    Tap("RewardVipButton");
    WaitForDialog<RewardEffectDialog>();
    EXPECT_EQ(TextOf("KeysLabel"), "5");
}

TEST_F(DailyRewards, GiftBannerOpensTheCalendarAndThenCountsDown) {
    StartAtHome();
    Step(1);
    // Gifts are switched on only once home is up, so here the banner opens the calendar.
    Server().PatchRules({{"gifts", {{"enabled", true}}}});
    Tap("GiftToggle");
    Tap("pfDailyBonusStockBanner");
    WaitForDialog<DailyRewardDialog>();
    Shot("daily-gift");
    Tap("RewardButton");
    DismissReward();
    WaitFor("pfDailyBonusStockBanner/TimerText");
    // A banner that is counting down must open nothing and send nothing. The second that follows
    // gives a dialog time to appear, so that its absence counts.
    Tap("pfDailyBonusStockBanner");
    Step(1);
    Shot("gift-centre-end");
    EXPECT_EQ(Server().Count("dailyReward/takeDailyReward"), 1);
    EXPECT_FALSE(Dialogs()->HasAnyDialog());
}

TEST_F(DailyRewards, ARefusedTakeSaysSoAndTheGiftStaysToBeTaken) {
    Allow("Out of order");
    RegisterReader();
    // Set before the start, because the calendar opens by itself for a returning reader.
    Server().FailHttp("dailyReward/takeDailyReward", 503);
    StartAsReturningReader();
    WaitForDialog<DailyRewardDialog>();
    // Joins all three labels, so a change in any currency is noticed without knowing what today's
    // gift pays.
    const auto balances = [this] {
        return TextOf("DiamondsLabel") + ' ' + TextOf("KeysLabel") + ' ' + TextOf("CoinLabel");
    };
    const QString before = balances();
    Tap("RewardButton");
    WaitForText(Translate("#requestBusy #giftKept"));
    Step(1);
    Shot("daily-gift-refused");
    EXPECT_EQ(balances(), before);
    Tap("OkButton");
    Server().Heal();
    // The calendar is closed and opened again from the banner, which shows that the refused gift
    // can still be reached.
    CloseDialogs();

    Tap("GiftToggle");
    Tap("pfDailyBonusStockBanner");
    WaitForDialog<DailyRewardDialog>();
    Tap("RewardButton");
    DismissReward();
    EXPECT_NE(balances(), before);
    EXPECT_EQ(Server().Last("dailyReward/takeDailyReward").Status, 200);
}

TEST_F(DailyRewards, CalendarCanBeLeftWhenTheVipRecordFails) {
    StartAtHome();
    Allow("failed by a test");
    // Set after home has started, so that the failure meets the dialog. It must still come up with
    // its reward button.
    Server().Fail("vip/get");
    OpenDialog<DailyRewardDialog>(DailyRewardResponse(), nullptr);
    EXPECT_TRUE(Find("RewardButton"));
}

TEST_F(DailyRewards, AdOfferReportsAnAdThatPaidOut) {
    StartAtHome();
    // Starts empty, so a callback that never ran is told apart from one that reported false.
    std::optional<bool> doubled;
    OpenDialog<DailyAdOfferDialog>(10, [&](bool takenMore, int, bool) { doubled = takenMore; });
    Shot("daily-ad-offer");
    Tap("pfAdRewardButton");
    WaitFor("pfStandInAd");
    // Gives the advert time to run before it is closed.
    Step(5.5);
    Tap("CloseStandInAd");
    WaitUntilClosed<DailyAdOfferDialog>();
    EXPECT_EQ(doubled, true);
}

} // namespace

} // namespace Taleon

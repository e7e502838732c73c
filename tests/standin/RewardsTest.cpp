#include "standin/StandInTest.h"

namespace Taleon {
namespace {

using StandInRewards = StandInTest;

TEST_F(StandInRewards, TheCoinWheelIsFreeOnceAndThenCharges) {
    const auto spin = [&] { return Call("fortuneWheel/spin", {{"fortuneWheelType", 0}}); };
    _server.ScriptWheel({2, 7});
    EXPECT_EQ(spin()["paymentType"], 0);
    EXPECT_EQ(spin()["slot"]["slot"], 7);
    EXPECT_EQ(spin()["status"], 2);
    EXPECT_EQ(_server.Coins(), StandIn::START_COINS - 100);
    EXPECT_EQ(_server.Keys(), StandIn::START_KEYS + 1);
    EXPECT_EQ(_server.Diamonds(), StandIn::START_DIAMONDS + 15);

    _server.AdvanceClock(DAY);
    EXPECT_EQ(Call("fortuneWheel/getSlots")["freeSpin"], true);
    EXPECT_EQ(spin()["status"], 0);
}

TEST_F(StandInRewards, AWardrobePrizeGivesOneItemWhichBecomesAnOwnedProduct) {
    const auto take = [&](int index) { return Call("storyAward/takeSelectedAward", {{"selectAwardId", index}}); };
    EXPECT_EQ(take(1), false);
    _server.ScriptWheel({0});
    const std::string info = Call("fortuneWheel/spin", {{"fortuneWheelType", 1}})["slot"]["awardInfo"];
    EXPECT_EQ(take(1), true);
    EXPECT_EQ(take(1), true);
    EXPECT_EQ(take(0), false);
    const Json awards = Call("storyAward/getAwards");
    ASSERT_EQ(awards.size(), 1U);
    EXPECT_THAT(info, testing::HasSubstr(awards[0]["awardInfo"].get<std::string>()));

    const Json products = {{{"productId", "a"}, {"productItem", "Starlight"}},
                           {{"productId", "b"}, {"productItem", "Rose"}, {"productPrice", 9}}};
    EXPECT_EQ(Call("storyAward/checkTakedWardrobeAwards", {{"bookId", 1}, {"productsInfo", products}}).dump(),
              R"([{"productId":"b","productItem":"Rose","productPrice":9,"actorName":"hero","appearanceType":true}])");
    EXPECT_EQ(Call("products/all").at(0)["name"], "b");
}

TEST_F(StandInRewards, EveryChapterOfAWardrobePrizesBookSellsTheItem) {
    const std::string info = Call("fortuneWheel/getSlots")["fortuneWheelDescriptor"]["diamondsSlots"][0]["info"];
    const Json books = Call("books/released");
    for (const Json& prize : Json::parse(info)) {
        const std::string item = prize["clothes"].empty() ? prize["appearances"].at(0) : prize["clothes"].at(0);
        const auto pack = std::find_if(books.begin(), books.end(),
                                       [&](const Json& listed) { return listed["book"]["id"] == prize["bookId"]; });
        ASSERT_TRUE(pack != books.end());
        for (const Json& chapter : pack->at("chapters")) {
            const std::string script = Call("scripts/getScriptByDraft", {{"chapterId", chapter["id"]}})["script"];
            EXPECT_TRUE(QString::fromStdString(script).contains(
                QRegularExpression(QString::fromStdString(item) + " .*product=")))
                << item << " in chapter " << chapter["id"];
        }
    }
}

TEST_F(StandInRewards, DailyTasksCountPayOnceAndStartAgainTomorrow) {
    const auto take = [&](bool vip) {
        return Call("dailyTask/takeAward", {{"vip", vip}, {"eventName", "READ_EPISODE"}})["status"];
    };
    Call("dailyTask/sendEvent", {{"eventName", "readEpisode"}});
    EXPECT_EQ(take(false), 1);
    _server.FinishChapters(BOOK, 3);
    EXPECT_EQ(take(false), 0);
    EXPECT_EQ(take(false), 2);
    EXPECT_EQ(take(true), 3);
    EXPECT_EQ(Call("dailyTask/takeMainAward", {{"vip", false}})["status"], 1);

    Call("fortuneWheel/spin", {{"fortuneWheelType", 0}});
    for (const char* event :
         {"diamondChoice", "normalChoice", "normalChoice", "normalChoice", "normalChoice", "normalChoice"}) {
        Call("dailyTask/sendEvent", {{"eventName", event}});
    }
    EXPECT_EQ(Call("dailyTask/takeMainAward", {{"vip", false}}).dump(), R"({"status":0,"awardType":1,"awardValue":5})");

    _server.AdvanceClock(DAY / 2);
    EXPECT_EQ(Call("dailyTask/getDailyTaskInfo")["dailyTask"]["progress"]["simpleProgress"]["READ_EPISODE"].dump(),
              R"({"count":0,"status":0})");
}

TEST_F(StandInRewards, TheSeventhGiftBringsTheMilestoneAndVipDoublesBoth) {
    _server.PatchPlayer({{"giftsTaken", 6}});
    _server.GiveVip();
    EXPECT_EQ(Call("dailyReward/takeDailyReward")["rewards"].dump(),
              R"([{"dailyRewardType":0,"count":40,"day":7},{"dailyRewardType":2,"count":600,"day":7}])");
    EXPECT_EQ(Call("dailyReward/takeDailyReward")["success"], false);
    EXPECT_EQ(Call("dailyReward/getDailyReward")["currentWeekDay"], 7);
    EXPECT_EQ(Call("dailyReward/getTimeBeforeNextReward")["timeBeforeNextReward"], DAY / 2);

    _server.AdvanceClock(DAY);
    const Json calendar = Call("dailyReward/getDailyReward");
    EXPECT_EQ(calendar["currentWeekDay"], 1);
    EXPECT_EQ(calendar["currentMonthDay"], 8);
}

TEST_F(StandInRewards, AnAccrualIsPaidOnce) {
    _server.AddAccrual({{"diamondsCount", 10}, {"keysCount", 3}});
    const Json id = {{"id", Call("currencyAccrual/accruals").at(0)["id"]}};
    EXPECT_EQ(Call("currencyAccrual/takeAccrual", id), true);
    EXPECT_EQ(Call("currencyAccrual/takeAccrual", id), true);
    EXPECT_EQ(Call("currencyAccrual/takeAccrual", {{"id", 999}}), false);
    EXPECT_EQ(_server.Diamonds(), StandIn::START_DIAMONDS + 10);
}

TEST_F(StandInRewards, AnAdViewIsConfirmedAfterAPendingAnswerUnlessItFailed) {
    const Json view = {{"viewId", "v"}};
    Call("ad/create", view);
    EXPECT_EQ(Call("ad/check", view).dump(), R"({"delayTime":1})");
    EXPECT_EQ(Call("ad/check", view).dump(), R"({"data":true,"delayTime":0})");
    Call("ad/fail", view);
    EXPECT_EQ(Call("ad/check", view)["data"], false);
}

TEST_F(StandInRewards, FreeDiamondsPayInOrderAndThenCountDown) {
    const auto take = [&](const Json& requestId, bool dummy) {
        return Call("adDiamond/takeAward", {{"adRequestId", requestId}, {"dummy", dummy}})["award"];
    };
    EXPECT_EQ(take(0, false), 0);
    EXPECT_EQ(take(_player, false), 1);
    EXPECT_EQ(take(_player, false), 0);

    const Json dummyId = Call("adDummy/get");
    _server.AdvanceClock(60);
    EXPECT_EQ(take(dummyId, true), 2);
    _server.AdvanceClock(60);
    EXPECT_EQ(take(dummyId, true), 0);
    EXPECT_EQ(take(_player, false), 3);
    EXPECT_EQ(Call("adDiamond/get").dump(), R"({"availableCount":0,"nextTime":14400,"timeBeforeAvailable":0})");
    _server.AdvanceClock(14400);
    EXPECT_EQ(Call("adDiamond/get")["availableCount"], 3);
}

} // namespace
} // namespace Taleon

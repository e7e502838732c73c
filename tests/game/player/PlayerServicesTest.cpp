/*
 * Checks the player and profile services without any dialogs: what start-up loads, which changes
 * are announced, and what stays in the cached record when a request brings other values or fails.
 * Most tests start the services or sign in first, then change the server's record or its answers
 * behind the cache and look at what the cache took over.
 */
#include "core/api/ApiException.h"
#include "core/util/TimeUtils.h"
#include "game/GameServicesTest.h"
#include "game/app/admin/AdminService.h"
#include "game/player/model/DailyRewardModel.h"
#include "game/player/service/LocalPlayerStorage.h"
#include "game/player/service/PlayerProfileService.h"
#include "game/player/service/PlayerService.h"

namespace Taleon {

namespace {

using PlayerRecord = GameServicesTest;

TEST_F(PlayerRecord, StartUpLoadsThePlayerAndMeasuresTheServersClock) {
    // The server runs 300 seconds behind, and the delta is server time minus local time, hence
    // -300. The tolerance of 2 covers the seconds that start-up itself takes.
    Server().SetClock(TimeUtils::Now() - 300, true);
    StartServices("admin");
    EXPECT_TRUE(Get<PlayerService>()->Player()->Admin);
    EXPECT_NEAR(Get<PlayerService>()->TimeDelta(), -300, 2);
    EXPECT_EQ(LocalPlayerStorage::Get()->Id, StandIn::ADMIN);
    EXPECT_TRUE(AdminService::HasSavedDraftEnabling());

    AdminService::SetDraftEnabled(true);
    // Loading the admin's record again must keep a choice that has already been made.
    Await(Get<PlayerService>()->Init());
    EXPECT_TRUE(AdminService::DraftEnabled());
}

TEST_F(PlayerRecord, OnlyAChangedBalanceOrANewRecordIsAnnounced) {
    StartServices();
    const auto player = Get<PlayerService>();
    std::vector<int> announced;
    player->AddOnPlayerChanged(
        this, [&](const PlayerChangedEvent& event) { announced.push_back(event.Player->DiamondCount); });

    // From 50 diamonds, adding 0 and setting the same key count announce nothing. Then -5 gives 45
    // and the reward of 2 gives 47, while the unknown reward type changes nothing. The reload
    // announces 50, because the local changes were never sent to the server.
    player->IncDiamonds(0);
    player->SetKeyCount(StandIn::START_KEYS);
    player->IncDiamonds(-5);
    player->AddDailyReward({DailyRewardType::DIAMONDS, 2});
    player->AddDailyReward({DailyRewardType(9), 2});
    Await(player->ReloadPlayer());
    EXPECT_EQ(announced, (std::vector{45, 47, 50}));
}

TEST_F(PlayerRecord, AFreeKeyAnswerBringsOnlyTheKeysAndTheirTime) {
    StartServices();
    const auto player = Get<PlayerService>();
    // The server's diamonds are made to differ from the cached ones, so a answer copied over whole
    // would show up as 7 below.
    Server().PatchPlayer({{"keyCount", 0}, {"diamondCount", 7}, {"lastFreeKeyTime", Server().Now() - 1800}});
    Await(player->RequestFreeKey());
    EXPECT_EQ(player->Player()->KeyCount, 1);
    EXPECT_EQ(player->Player()->LastFreeKeyTime, Server().Player()["lastFreeKeyTime"]);
    EXPECT_EQ(player->Player()->DiamondCount, StandIn::START_DIAMONDS);

    // With the server gone both calls must still end without throwing, and the key count stays as
    // it was.
    Server().Stop();
    Await(player->RequestFreeKey());
    Await(player->UpdateNotificationStatus(true));
    EXPECT_EQ(player->Player()->KeyCount, 1);
}

TEST_F(PlayerRecord, DaysSinceInstallCountWholeDaysToLastMidnight) {
    const auto player = Get<PlayerService>();
    player->SetPlayer(New<PlayerModel>());
    const QDate today = TimeUtils::FromUnixTimestamp(TimeUtils::Now()).date();
    // Whole days are counted from 15:00 on the day of registration to the midnight that began
    // today. Yesterday gives 9 hours, so 0; two days ago gives a day and 9 hours, so 1. Today's
    // 15:00 lies after that midnight and still gives 0.
    for (const auto [daysAgo, days] : {std::pair{0, 0}, {1, 0}, {2, 1}, {200, 199}}) {
        player->Player()->RegDate = TimeUtils::ToUnixTimestamp(QDateTime(today.addDays(-daysAgo), QTime(15, 0)));
        EXPECT_EQ(player->GetDaysSinceInstall(), days);
    }
}

TEST_F(PlayerRecord, AFavouriteIsSavedAndAFailedSaveIsUndone) {
    SignIn();
    const auto profile = Get<PlayerProfileService>();
    int changes = 0;
    profile->OnChangeFavouriteBook.Subscribe(this, [&] { ++changes; });
    EXPECT_TRUE(Await(profile->ChangeFavouriteStatus(2)));
    EXPECT_TRUE(Await(profile->ChangeFavouriteStatus(1)));
    EXPECT_EQ(SentTo("profile/updateProfileContent"), R"(profileContent={"favouriteBooks":[2,1],"cutscenes":[]})");

    Allow("Api Request error");
    // Two failures, one for each call below: the first would remove book 2, the second would add
    // book 3. Undoing them must also bring 2 back to its place before 1.
    Server().Fail("profile/updateProfileContent", ApiErrorCodes::INTERNAL, 2);
    EXPECT_THROW(Await(profile->ChangeFavouriteStatus(2)), ApiException);
    EXPECT_THROW(Await(profile->ChangeFavouriteStatus(3)), ApiException);
    EXPECT_EQ(profile->PlayerProfileContent()->FavouriteBooks, (std::vector{2, 1}));

    // The result is the new status: true when the book was added, false when it was removed.
    EXPECT_FALSE(Await(profile->ChangeFavouriteStatus(2)));
    Await(profile->UpdateProfileContent());
    EXPECT_EQ(profile->PlayerProfileContent()->FavouriteBooks, std::vector{1});
    // Two additions and one removal were saved; the two failed saves leave no change counted.
    EXPECT_EQ(changes, 3);
}

} // namespace

} // namespace Taleon

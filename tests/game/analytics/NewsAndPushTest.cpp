#include "game/analytics/news/GameNewsDialog.h"
#include "game/analytics/news/GameNewsService.h"
#include "game/analytics/push/PushNotificationService.h"
#include "game/base/bootstrap/UpdateNewsService.h"
#include "game/books/service/BookService.h"
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/home/HomeScreen.h"
#include "game/player/service/PlayerService.h"
#include "game/support/GameTest.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/StoredSettings.h"
#include "platform/vendors/VendorScript.h"

namespace Taleon {

namespace {

class News : public GameTest {
protected:
    /// 14.11.2023 22:13 UTC: an evening hour tells the 24-hour clock from the 12-hour one.
    static constexpr int PUBLISHED = 1700000000;

    // Gives each item a time of its own, one minute later per id, so id 3 shows 22:16. Gifts are
    // switched off in the same patch.
    void Publish(const std::vector<int>& ids) {
        StandIn::Json news = StandIn::Json::array();
        for (const int id : ids) {
            news.push_back({{"id", id},
                            {"showTime", PUBLISHED + id * 60},
                            {"bannerName", id == 1 ? "Welcome" : "Aurora"},
                            {"title", {{"en", "Item " + std::to_string(id)}}},
                            {"text", {{"en", "A new chapter is out."}}}});
        }
        Server().PatchRules({{"news", news}, {"gifts", {{"enabled", false}}}});
    }

    // Closing is part of reading here: an item whose dialog stays open is expected to come back
    // after a relaunch.
    void Read(const QString& title) {
        WaitForText(title);
        WaitForDialog<GameNewsDialog>();
        EXPECT_TRUE(Find("pfGameNewsPopup/BannerImage")->GetComponent<Image>()->GetSprite());
        Shot("news");
        Tap("pfGameNewsPopup/CloseButton");
    }
};

TEST_F(News, ComesLastFirstAndOnlyUntilItHasBeenClosed) {
    // An unreadable list must count as an empty one, so all three items still appear.
    StoredSettings::SetString(GameNewsService::SHOWN_GAME_NEWS, "{damaged");
    Publish({1, 2, 3});
    StartAsReturningReader();
    WaitForText("14.11.2023 22:16");
    Read("Item 3");
    Read("Item 2");
    WaitForText("Item 1");

    // Item 1 was on screen but not closed, so it alone returns.
    Relaunch();
    Read("Item 1");
    Step(1);
    Relaunch();
    WaitForScreen<HomeScreen>();
    // Gives a dialog time to appear; without the wait its absence would prove little.
    Step(3);
    EXPECT_FALSE(HasDialog<GameNewsDialog>());
    EXPECT_EQ(StoredSettings::GetString(GameNewsService::SHOWN_GAME_NEWS), R"({"shownNewsIds":[3,2,1]})");
}

TEST_F(News, AnUpdateBringsNewItemsAndAFullListForgetsItsSmallestId) {
    // Filled from the back, the list runs downwards and ends in 11, 10, with one entry more than
    // MAX_SHOWN_NEWS.
    std::vector<int> shown(GameNewsService::MAX_SHOWN_NEWS + 1);
    std::iota(shown.rbegin(), shown.rend(), 10);
    StoredSettings::SetString(GameNewsService::SHOWN_GAME_NEWS, JsonRules::Dump({{"shownNewsIds", shown}}));
    StartAtHome();
    Publish({99});
    Await(Get<UpdateNewsService>()->UpdateGameNews());
    // The task is kept instead of awaited at once, because Read has to close the dialog before the
    // test waits for the stack to end.
    const Task<> stack = Get<GameNewsService>()->ShowNewsStack();
    Read("Item 99");
    Await(stack);

    const JsonValue stored =
        JsonRules::Parse(StoredSettings::GetString(GameNewsService::SHOWN_GAME_NEWS))["shownNewsIds"];
    EXPECT_EQ(stored.size(), shown.size());
    EXPECT_EQ(stored[0], 99);
    // The length is unchanged: 10 has made room for 99, and 11 is the smallest of the old ids
    // left.
    EXPECT_EQ(stored[1], 11);
}

using Push = GameTest;

TEST_F(Push, AMessageOpensItsBookOnTheNextArrivalAtHome) {
    // Both values carry quotation marks of their own, yet the server must receive a plain 3 and
    // the dialog must belong to book 2.
    FirebaseSdk::SendPush({{"type", R"("3")"}, {"bookId", R"("2")"}});
    SilenceArrival();
    StartAsReturningReader();
    WaitForDialog<ChapterSelectDialog>();
    EXPECT_TRUE(TextOf("EpisodeTitle").contains(Get<BookService>()->GetChapter(2, 201)->Title));
    EXPECT_EQ(Server().Last("tandrix/notificationClick").Param("type"), "3");
    EXPECT_EQ(Server().Last("pushnotification/updateToken").Param("firebaseToken"),
              ProtectedStorage::Get(PushNotificationService::TOKEN_KEY));
    // The token belongs in protected storage alone, not in the plain settings.
    EXPECT_FALSE(StoredSettings::HasKey(PushNotificationService::TOKEN_KEY));
}

TEST_F(Push, OnlyAKnownBookIsTargetedWhateverTheType) {
    StartAtHome();
    // Text that is no number and the id of an unknown book both leave the target at 0. The valid
    // id comes last, so no earlier target can disturb the two zeros. The type "soon" is no number
    // either, and no click is reported for any of the three.
    for (const auto& [bookId, target] : {std::pair("x", 0), {"777", 0}, {"1", 1}}) {
        FirebaseSdk::SendPush({{"type", "soon"}, {"bookId", bookId}});
        Step(1.1);
        EXPECT_EQ(Get<PlayerService>()->TargetBookAfterLoading(), target);
    }
    EXPECT_EQ(Server().Count("tandrix/notificationClick"), 0);
}

TEST_F(Push, StaysOffWithoutFirebase) {
    VendorScript::Set(VendorScript::FIREBASE, EnumName(FirebaseDependencyStatus::UNAVAILABLE));
    StartAtHome();
    EXPECT_EQ(Server().Count("pushnotification/updateToken"), 0);
}

} // namespace

} // namespace Taleon

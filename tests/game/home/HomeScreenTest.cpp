/*
 * Plays the home screen against a test server whose offers, keys, rules and failures the tests set
 * themselves. What the greeting has to find is put on the server before the reader starts; a
 * change made later needs a reload or a new arrival to reach the screen. Tests then tap through
 * tabs, side menu and dialogs and check positions, texts and the number of requests, clearing the
 * request log just before the part they count. The fixture's helpers find a tab's panel, load the
 * home screen anew and visit a side-menu panel.
 */
#include "game/home/HomeScreen.h"
#include "game/accounts/referral/ReferralDialog.h"
#include "game/accounts/settings/RightMenuSettingsPanel.h"
#include "game/analytics/news/GameNewsDialog.h"
#include "game/analytics/news/GameNewsService.h"
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/common/Alert.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/common/WaitDialog.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/home/menu/NewsPanels.h"
#include "game/home/menu/PassPanels.h"
#include "game/player/service/PlayerService.h"
#include "game/rewards/gift/DailyRewardDialog.h"
#include "game/store/accrual/RewardContestDialog.h"
#include "game/store/offers/PlayerOfferService.h"
#include "game/store/vip/VipDialog.h"
#include "game/support/GameTest.h"
#include "platform/device/Application.h"
#include "platform/scene/Scene.h"

namespace Taleon {

namespace {

// Template names, passed to Panel to look up the tab that is showing.
constexpr auto CATALOG = "pfBookSelectPanel";
constexpr auto GIFT_CENTRE = "pfStockCenter";

class Home : public GameTest {
protected:
    /// A home panel is named after its template.
    static Ref<SceneObject> Panel(const QString& name) {
        // Matches part of the name and returns the first hit. Null means that no such panel
        // exists, which the tests use to prove that a tab was never opened.
        for (const Ref<SceneObject>& panel : Find("pfPanelsContainer")->Children()) {
            if (panel->Name().contains(name)) {
                return panel;
            }
        }
        return nullptr;
    }

    // Loads a new home screen with the given arguments and gives it a second to settle.
    void Arrive(HomeScreenArguments args) {
        Get<ScreenManager>()->LoadScreen<HomeScreen>(args);
        Step(1);
    }

    // Opens a side-menu entry, waits for its dialog T and for a text in it, takes a shot and
    // closes it again. The CloseButton is searched for below the panel's owner because the menu
    // has one of the same name. The menu stays open, so visits can follow one another.
    template <class T>
    void VisitRightPanel(const QString& entry, const QString& text, const QString& shot) {
        Tap(entry);
        const Ref<T> panel = WaitForDialog<T>();
        WaitForText(text);
        Step(0.3);
        Shot(shot);
        Tap(panel->Owner()->FindDescendant("CloseButton"));
        WaitUntilClosed<T>();
    }
};

// The order is offer, daily gift, accrual, news, and each one waits until the one before has been
// closed.
TEST_F(Home, GreetsWithOfferGiftAccrualsAndNewsOneAfterAnother) {
    RegisterReader();
    Server().GiveOffer("starter");
    Server().AddAccrual({{"diamondsCount", 10}});
    StartAsReturningReader();

    WaitFor("pfCrossButton");
    Step(1);
    // The offer is not counted as a dialog, so none may be open yet: the gift has to wait for the
    // offer to be closed.
    EXPECT_FALSE(Dialogs()->HasAnyDialog());
    Tap("pfCrossButton");
    WaitForDialog<DailyRewardDialog>();
    Tap("RewardButton");
    WaitForDialog<RewardEffectDialog>();
    EXPECT_EQ(TextOf("DiamondsLabel"), "55");
    // The accrual is on the server from the start but must not be requested while the gift's
    // effect is still showing.
    EXPECT_EQ(Server().Count("currencyAccrual/*"), 0);
    Tap("pfRewardEffect");

    Tap(WaitForDialog<RewardContestDialog>()->Owner()->FindDescendant("CloseButton"));
    WaitForDialog<RewardEffectDialog>();
    // 55 after the gift plus the accrual of 10.
    EXPECT_EQ(TextOf("DiamondsLabel"), "65");
    EXPECT_FALSE(HasDialog<GameNewsDialog>());
    Tap("pfRewardEffect");
    WaitForDialog<GameNewsDialog>();
}

TEST_F(Home, OpensOnlyTheBookThatWasAskedFor) {
    StartAtHome();
    // Book 2 is remembered for later, while the first arrival asks for chapter 1 outright.
    Get<PlayerService>()->SetTargetBookAfterLoading(2);
    Server().ClearRequests();

    Arrive(HomeScreenArguments::Chapter(1));
    WaitForDialog<ChapterSelectDialog>();
    // The explicit request leaves the remembered book alone; the Init arrival below uses it up and
    // resets it to 0.
    EXPECT_EQ(Get<PlayerService>()->TargetBookAfterLoading(), 2);

    Arrive(HomeScreenArguments::Init());
    WaitForDialog<ChapterSelectDialog>();
    // Gives a late daily reward request time to show up; neither arrival may send one.
    Step(2);
    EXPECT_EQ(Get<PlayerService>()->TargetBookAfterLoading(), 0);
    EXPECT_EQ(Server().Count("dailyReward/*"), 0);
}

TEST_F(Home, SlidesBetweenTabsAndIgnoresTapsMeanwhile) {
    StartAtHome();
    Step(1);
    Shot("home");
    const Ref<SceneObject> catalog = Panel(CATALOG);

    Tap("GiftToggle");
    // Caught in mid-slide: the old panel is already left of the centre and the new one still to
    // its right.
    Step(0.15);
    EXPECT_LT(catalog->AnchoredPosition().X, 0);
    EXPECT_GT(Panel(GIFT_CENTRE)->AnchoredPosition().X, 0);
    // Taps the spot of another tab during the slide. The tap must be lost, not queued, so no
    // library panel may exist half a second later.
    TapAt(Find("LibraryToggle")->WorldPosition());
    Step(0.5);
    // The reference taken before the switch now tests false: the old panel is gone, not parked
    // beside the screen.
    EXPECT_FALSE(catalog);
    EXPECT_FALSE(Panel("pfLibraryPanel"));
    EXPECT_EQ(Panel(GIFT_CENTRE)->AnchoredPosition().X, 0);
    EXPECT_FALSE(Find("HomeToggle")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(Find("GiftToggle")->GetComponent<Toggle>()->IsOn());

    Server().ClearRequests();
    Tap("HomeToggle");
    Step(0.15);
    // Going back slides the other way, so the catalog enters from the left.
    EXPECT_LT(Panel(CATALOG)->AnchoredPosition().X, 0);
    Step(1);
    // The catalog was built anew, and it loads passes and news once each.
    EXPECT_EQ(Server().Count("choicePass/getAll"), 1);
    EXPECT_EQ(Server().Count("news/*"), 1);
}

TEST_F(Home, GivesBackTheBarAndTheMenuButtonHoweverTheShopIsLeft) {
    StartAtHome();
    Tap("LibraryToggle");
    Step(0.6);
    Tap("DiamondsButton");
    Step(0.6);
    EXPECT_FALSE(Find("HomeToggle") || Find("OpenButton"));
    Shot("home-shop");
    Tap("CloseShop");
    Step(0.6);
    EXPECT_TRUE(Panel("pfLibraryPanel") && Find("HomeToggle") && Find("OpenButton"));

    // The second way in and out: the shop is opened by the arrival itself and left through a tab
    // instead of CloseShop.
    Arrive(HomeScreenArguments::Shop());
    EXPECT_FALSE(Find("OpenButton"));
    Tap("ProfileToggle");
    Step(0.6);
    EXPECT_TRUE(Find("OpenButton"));
}

TEST_F(Home, SideMenuLeadsToItsPanelsAndBack) {
    StartAtHome();
    Tap("OpenButton");
    Tap("pfIDCopyButton");
    EXPECT_EQ(Application::Clipboard(), QString::number(Get<PlayerService>()->Player()->Id));
    // Clears what the copying may have opened. The menu stays, as the next check shows: it still
    // covers the tabs.
    CloseDialogs();
    Shot("side-menu");
    EXPECT_FALSE(IsReachable(Find("ProfileToggle")));

    VisitRightPanel<RightMenuNewsPanel>("NewsButton", Translate("#noMenuNews"), "news-empty");
    VisitRightPanel<RightMenuNoticePanel>("NoticeButton", Translate("#noMenuNotice"), "notices");
    VisitRightPanel<RightMenuPassPanel>("CollectionButton", Translate("#noMenuPass"), "passes-empty");
    VisitRightPanel<RightMenuSettingsPanel>("SettingButton", Translate("#leftMenuSettings"), "home-settings");

    // The path picks the menu's own CloseButton.
    Tap("MenuButtonTop/CloseButton");
    Step(0.4);
    EXPECT_EQ(Find("Drawer")->AnchoredPosition().X, -800);
    EXPECT_TRUE(IsReachable(Find("ProfileToggle")));
}

TEST_F(Home, ListsNewsAndPasses) {
    RegisterReader();
    // Both promos are applied on the server before the reader starts, so the passes are already
    // there on arrival.
    Server().Call("promo/apply", {{"promo", "DAYPASS"}});
    Server().Call("promo/apply", {{"promo", "CHOICE"}});
    // With gifts switched off, no daily reward stands in front of the news.
    Server().PatchRules({{"gifts", {{"enabled", false}}}});
    StartAsReturningReader();
    WaitForDialog<GameNewsDialog>();
    CloseDialogs();

    Tap("OpenButton");
    VisitRightPanel<RightMenuNewsPanel>("NewsButton", Get<GameNewsService>()->LastMonthNews().front().Title, "news");
    VisitRightPanel<RightMenuPassPanel>("CollectionButton", Translate("#universal"), "passes");
    Tap("CollectionButton");
    Tap("pfDailyPassPanel");
    WaitForDialog<ChapterSelectDialog>();
}

TEST_F(Home, CountsDownToAKeyAndAsksForItOnce) {
    StartAtHome();
    Server().SetKeys(1);
    // The key count was changed on the server only; the reload brings it to the player, and the
    // countdown follows.
    Await(Get<PlayerService>()->ReloadPlayer());
    const auto shownSeconds = [] {
        const Ref<SceneObject> timer = Find("FreeKeysTimerText");
        const QString text = timer ? VisibleTexts(timer).join('\n') : QString();
        // Seconds shown by the timer, or -1 while there is no timer or no text: "00:05:00" gives
        // 300.
        return text.isEmpty() ? -1 : QTime(0, 0).secsTo(QTime::fromString(text));
    };
    WaitFor("the countdown", [&] { return shownSeconds() >= 0; });
    // Each number stays a whole second, the first one too, whenever the clock's second turns.
    const int first = shownSeconds();
    // One frame short of a full second the number must not have moved; the next frame completes
    // the second and takes off exactly one.
    Step(1 - FRAME);
    EXPECT_EQ(shownSeconds(), first);
    Step();
    const int left = shownSeconds();
    EXPECT_EQ(left, first - 1);
    Shot("home-key-countdown");

    Server().ClearRequests();
    // Jumps to two seconds before the key: with 100 left, 98 are skipped.
    SkipTime(left - 2);
    Server().AdvanceClock(30);
    // Runs well past zero, so a key asked for repeatedly would raise the count above 1.
    Step(8);
    EXPECT_EQ(TextOf("KeysLabel"), "2");
    EXPECT_EQ(Server().Count("player/addFreeKey"), 1);
    // A new countdown has started for the next key.
    EXPECT_TRUE(TextOf("FreeKeysTimerText").startsWith("00:"));
}

TEST_F(Home, CountsDownForAVipAboveTheUsualKeyLimit) {
    StartAtHome();
    EXPECT_FALSE(Find("FreeKeysTimerText"));
    Server().GiveVip();
    // The timer is looked for on a home screen loaded after the VIP was given; the first one
    // showed none.
    Arrive(HomeScreenArguments::Normal());
    EXPECT_TRUE(Find("FreeKeysTimerText"));
}

TEST_F(Home, OnATabletTheShopTheGiftCentreAndTheSettingsTakeTheWholeWidth) {
    // Resized before the start, so that home is laid out for the tablet from the beginning.
    Screen::Resize(768, 1024);
    StartAtHome();
    const auto spansTheScreen = [this](const QString& path) {
        const float width = WaitFor(path)->WorldRect().Width;
        // At a width of 768 the container must be wider than 652.8.
        EXPECT_GT(width, 0.85F * float(Screen::Width())) << path.toStdString() << " is a column in the middle";
    };
    Tap("GiftToggle");
    Step(1);
    spansTheScreen("OffersContainer");

    Tap("DiamondsButton");
    Step(1);
    spansTheScreen("DiamondsContainer");
    const auto packs = Find("DiamondsContainer")->Children();
    // Counts the packs at the same height as the first; all of them must be. The list must not be
    // empty, since front() is read.
    EXPECT_EQ(
        std::ranges::count(packs, packs.front()->WorldRect().Y, [](const auto& pack) { return pack->WorldRect().Y; }),
        std::ssize(packs))
        << "the packs share one row";
    Shot("shop-tablet");
    Tap("CloseShop");
    Step(1);

    Tap("OpenButton");
    Tap("SettingButton");
    WaitForDialog<RightMenuSettingsPanel>();
    spansTheScreen("LanguageRow");
}

TEST_F(Home, GiftCentreListsItsBannersAndSurvivesAFailedOne) {
    StartAtHome();
    Step(1);
    Server().GiveOffer("starter");
    // The offer was given after the start, so it has to be reloaded before the gift centre is
    // opened.
    Await(Get<PlayerOfferService>()->ReloadOffers());
    Tap("GiftToggle");
    Step(1);
    Shot("gift-centre");
    EXPECT_EQ(Find("OffersContainer")->GetChild(0)->Name(), "pfOfferStockBanner");
    EXPECT_FALSE(Find("pfDailyBonusStockBanner"));

    Tap("pfVipStockBanner");
    WaitForDialog<VipDialog>();
    CloseDialogs();
    Tap("pfFriendsStockBanner");
    WaitForDialog<ReferralDialog>();
    CloseDialogs();

    // The messages expected from the failure are allowed before the request is made.
    Allow("api request failed");
    Allow("failed by a test");
    // A server that answers and fails is named as such, not as one out of reach.
    Server().Fail("referral/get");
    // The same banner that opened its dialog above now ends in an Alert.
    Tap("pfFriendsStockBanner");
    WaitForDialog<Alert>();
    EXPECT_FALSE(HasDialog<ConnectErrorDialog>());
    // The wait must go away after a failure too, not only after an answer that worked.
    WaitUntilClosed<WaitDialog>();
}

} // namespace

} // namespace Taleon

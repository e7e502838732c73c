/*
 * Opens the wardrobe from the chapter's menu or from the book's page, and checks what is tried on,
 * put on and paid for. Each test plays a script that stocks the wardrobe and then has three short
 * lines, which show whether reading goes on where it stopped. Trying an item on only selects it;
 * the action button below puts it on or buys it. What counts as worn is read from the story
 * context and not from the picture, so that context has to exist when Wears is called.
 */
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/common/Alert.h"
#include "game/home/HomeScreen.h"
#include "game/player/service/PlayerService.h"
#include "game/store/shop/FastBuyDialog.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/reading/ReadingService.h"
#include "game/support/StoryTest.h"

namespace Taleon {

namespace {

constexpr auto PANEL = "pfInventoryPanelNew";
constexpr auto BUY_ITEM = "products/buyItemV2";
// Items with a product and a price have to be bought; the others are free. Groomed belongs to
// elias, who is added to the wardrobe first.
constexpr auto STOCK = R"(*background name=bFerry in=0
*inventory item=Starlight product=lh_starlight price=5
*inventory item=Raincoat
*inventory item=Ember product=lh_ember price=10
*inventory item=Bob
*inventory item=Braid
*inventory item=Rose product=lh_rose price=12
*inventory item=FaceASN
*inventory item=FaceAFR
*inventory item=Beanie
*inventory item=Glasses
*inventory item=SeaGlass
*inventory item=Pearls
*wardrobeAdd name=elias
*inventory item=Groomed actor=elias
)";

class WardrobeTest : public StoryTest {
protected:
    // The extra commands run after the stock and before the first line, so their effect is in
    // place when the wardrobe opens.
    void Play(const QString& commands = {}) { PlayScript(STOCK + commands + "@hero One\n@hero Two\n@hero Three\n"); }
    static QString In(const QString& name) { return PANEL + ("/" + name); }
    void OpenWardrobe() {
        TapMenuEntry("WardrobeButton");
        WaitFor(In("HeadTab"));
    }
    // Selects without wearing: a priced item still has to be bought, and a free one put on with
    // the action button.
    void TryOn(const QString& tab, const QString& item) {
        Tap(In(tab));
        Tap(In("ContentContainer/" + item));
    }
    void CloseBy(const QString& button) {
        Tap(In(button));
        WaitFor("the wardrobe to close", [] { return !Find(PANEL); });
    }
    static bool Wears(const QString& item, const QString& actor = "hero") {
        return Get<StoryContext>()->CharacterService()->GetWornPresetNames(actor).contains(item);
    }
    void Look(const QString& name) {
        Step(1);
        Shot(name);
    }
};

TEST_F(WardrobeTest, AnItemIsBoughtAtTheOffersPriceAndStillWornAfterARestart) {
    // Set before Play, which starts the game, so that the offer is there from the beginning.
    Server().PatchRules({{"bookOffers", {{{"percent", 30}, {"choiceType", 2}}}}});
    Play();
    const int diamonds = Server().Diamonds();
    OpenWardrobe();
    Look("wardrobe-faces");
    TryOn("ClothesTab", "Starlight");
    Look("wardrobe-outfits");
    // 5 less 30 percent is 3.5, which is shown, and later charged, as 4.
    EXPECT_EQ(TextOf(In("PriceText")), "4");
    EXPECT_FALSE(Wears("Starlight"));

    Tap(In("PriceActionButton"));
    WaitFor(In("Starlight/UsedIcon"));
    // The request names the full price of 5, while the balance falls by only the reduced 4.
    EXPECT_EQ(Server().Last(BUY_ITEM).Param("price"), "5");
    EXPECT_EQ(Server().Diamonds(), diamonds - 4);
    Tap(In("DownButton"));
    Look("wardrobe-lowered");
    Tap(In("UpButton"));
    CloseBy("PurchasedActionButton");
    Look("wardrobe-left");
    EXPECT_EQ(LineText(), "One");
    // The wardrobe was opened at "One", so the next line read must be "Two", with nothing skipped
    // or repeated.
    EXPECT_EQ(ReadLines(1), QStringList{"Two"});

    Step(11);
    Relaunch();
    WaitForScreen<HomeScreen>();
    CloseDialogs();
    OpenChapter();
    EXPECT_TRUE(Wears("Starlight"));
}

TEST_F(WardrobeTest, AnAccessoryComesOffAgainAndAnotherActorHasTwoTabs) {
    Play();
    OpenWardrobe();
    TryOn("HairTab", "Braid");
    Tap(In("ActionButton"));
    Look("wardrobe-hair");
    TryOn("AccessoriesTab", "Glasses");
    // The same button works both ways: the first tap puts the glasses on and changes its label to
    // taking off, the second does the reverse.
    for (const bool worn : {true, false}) {
        Tap(In("ActionButton"));
        EXPECT_EQ(Wears("Glasses"), worn);
        EXPECT_EQ(TextOf(In("ActionButton")), Translate(worn ? "#takeOff" : "#putOn"));
    }
    Look("wardrobe-accessories");

    Tap(In("elias"));
    TryOn("HeadTab", "Groomed");
    EXPECT_FALSE(Find(In("HairTab")));
    Tap(In("ActionButton"));
    EXPECT_TRUE(Wears("Groomed", "elias"));
    // Dressing elias must leave the hero's hair as it was.
    EXPECT_TRUE(Wears("Braid"));
}

TEST_F(WardrobeTest, OpensOnTheFirstUnlockedActor) {
    Play("*clothes actor=hero name=Raincoat\n");
    OpenWardrobe();
    // The hero is locked here, so this tap must change nothing: Groomed, an item of elias, has to
    // stay in view.
    Tap(In("hero"));
    Look("wardrobe-other-actor");
    EXPECT_TRUE(Find(In("hero/DisabledIcon")));
    EXPECT_TRUE(Find(In("Groomed")));
}

TEST_F(WardrobeTest, NothingIsWornWithoutPaymentAndFailedRequestsLeaveItUsable) {
    Play();
    Allow("failed by a test");
    // Neither failure has a count, so both last to the end of the test. They are set after Play,
    // which leaves the start-up undisturbed.
    Server().Fail("bookOffer/getDiamondsOffer");
    Server().Fail(BUY_ITEM);
    // Changes the game's own balance. Ember at 10 is out of reach and must open the fast buy
    // without a request; Starlight at 5 can be afforded, so its request is sent and fails.
    Get<PlayerService>()->SetDiamonds(6);
    OpenWardrobe();
    TryOn("ClothesTab", "Ember");
    Tap(In("PriceActionButton"));
    WaitForDialog<FastBuyDialog>();
    EXPECT_EQ(Server().Count(BUY_ITEM), 0);
    CloseDialogs();

    TryOn("ClothesTab", "Starlight");
    Tap(In("PriceActionButton"));
    WaitForDialog<Alert>();
    WaitForText(Translate("#serverErrorTitle"));
    CloseDialogs();
    EXPECT_FALSE(Wears("Ember") || Wears("Starlight"));
    CloseBy("CloseButton");
    WaitForPrompt();
    EXPECT_EQ(ReadLines(1), QStringList{"Two"});
}

TEST_F(WardrobeTest, WhatIsPutOnFromTheBooksPageIsWornInTheChapter) {
    Play();
    Step(11);
    LeaveChapter();
    WaitForScreen<HomeScreen>();
    CloseDialogs();
    Get<ReadingService>()->RequestCurrentChapter(LIGHTHOUSE);
    WaitForDialog<ChapterSelectDialog>();
    Tap("pfWardrobeButton");
    TryOn("ClothesTab", "Raincoat");
    Tap(In("ActionButton"));
    Look("wardrobe-from-book-page");
    CloseBy("CloseButton");
    // The inventory service going away is the sign that saving is over. The chapter is opened only
    // after that, so that it starts from the stored outfit.
    WaitFor("the state to be saved", [] { return !Get<StoryContext>()->InventoryService(); });

    CloseDialogs();
    OpenChapter();
    EXPECT_TRUE(Wears("Raincoat"));
}

} // namespace

} // namespace Taleon

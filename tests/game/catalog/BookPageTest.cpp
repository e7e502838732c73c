#include "core/util/StringExtensions.h"
#include "game/books/service/BookService.h"
#include "game/catalog/CatalogTest.h"
#include "game/catalog/ui/restart/RestartDialogs.h"
#include "game/common/WaitDialog.h"
#include "game/store/AmountText.h"
#include "game/store/shop/FastBuyDialog.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/screen/StoryScreen.h"
#include "platform/storage/Files.h"
#include "resources/download/AssetLoader.h"
#include "support/Paths.h"
#include "ui/text/UILabel.h"

namespace Taleon {

namespace {

class BookPage : public CatalogTest {
protected:
    /// The second chapter of The Lighthouse costs three keys, and the reader has finished `finished` chapters.
    void OpenPage(int finished, int keys) {
        // The server has to be complete before GoHome, and the page is opened last. The price goes
        // to index 1, the second chapter, so with one chapter finished it is the price of the next
        // one, and with two finished that of a replay.
        RegisterReader();
        Json book = Json::parse(Files::ReadAll(SourcePath("content/books/lighthouse/book.json")).toStdString());
        book["chapters"][1]["price"] = 3;
        Server().PatchBooks({{"id", LIGHTHOUSE}, {"chapters", book["chapters"]}});
        Server().FinishChapters(LIGHTHOUSE, finished);
        Server().SetKeys(keys);
        // Keeps an ad from coming between the tap on the button and the chapter.
        Server().SetConfig("adGeneral.adBannerBeforeChapter", "false");
        GoHome();
        OpenBook(LIGHTHOUSE);
    }
};

} // namespace

// The page counts the chapters open for reading: a chapter only listed is not one yet, and chapters published past
// the plan make the book longer instead of "4 of 3".
TEST_F(BookPage, TheChapterCountIsThatOfThePublishedChaptersAndNeverExceedsTheBook) {
    RegisterReader();
    const Json lighthouse = Json::parse(Files::ReadAll(SourcePath("content/books/lighthouse/book.json")).toStdString());
    // Copies the third chapter under the next id and index 4. Status 1 makes it open for reading,
    // while 0 leaves it merely listed, so the count stays at 3.
    const auto withFourth = [&](int status) {
        Json chapters = lighthouse["chapters"];
        Json fourth = chapters[2];
        fourth["id"] = fourth["id"].get<int>() + 1;
        fourth["index"] = 4;
        fourth["status"] = status;
        chapters.push_back(fourth);
        return chapters;
    };
    // Index 2 is the third chapter. Without it two of the three planned chapters are open, which
    // is the one case that shows both numbers.
    Json secondOnlyListed = lighthouse["chapters"];
    secondOnlyListed[2]["status"] = 0;
    // The chapters, and the count shown: whole ("4 chapters") where no planned one is missing.
    const std::tuple<Json, int, bool> cases[] = {
        {lighthouse["chapters"], 3, true},
        {withFourth(0), 3, true},
        {withFourth(1), 4, true},
        {secondOnlyListed, 2, false},
    };
    bool started = false;
    for (const auto& [chapters, count, whole] : cases) {
        SCOPED_TRACE(count);
        Server().PatchBooks({{"id", LIGHTHOUSE}, {"chapters", chapters}});
        // The exchange yields false in the first round only, which goes home. Later rounds need a
        // new run, because the changed chapters have to be read from the server again.
        if (std::exchange(started, true)) {
            Relaunch();
            CloseDialogs();
        } else {
            GoHome();
        }
        OpenBook(LIGHTHOUSE);
        // A book with nothing missing shows one number, such as 4 for the book that outgrew its
        // plan. Otherwise the text takes the open count and the planned 3.
        const QString shown = whole ? AmountText(*Get<IL10nService>(), "#chapterCount", count)
                                    : Get<IL10nService>()->Plural(
                                          "#episodeCount", 3, {{"count", QString::number(count)}, {"planned", "3"}});
        EXPECT_EQ(Find("EpisodeNumber")->GetComponent<UILabel>()->Text(), shown);
    }
}

TEST_F(BookPage, TooFewKeysOpenFastBuyAndSendNoRead) {
    OpenPage(1, 1);
    Tap("pfStartBookButton");
    const auto fastBuy = WaitForDialog<FastBuyDialog>();
    // The price is 3 and the reader has 1 key, so 2 are missing. The word boundaries keep a 12 or
    // a 20 elsewhere in the dialog from matching.
    EXPECT_THAT(VisibleTexts(fastBuy->Owner()).join('|').toStdString(), testing::ContainsRegex("\\b2\\b"));
    EXPECT_EQ(Server().Count("progress/read"), 0);
}

TEST_F(BookPage, AFullKeysOfferPlaysForNothing) {
    // A full offer takes the price from 3 to 0. The single key would not have paid for the
    // chapter, and it is still there afterwards.
    Server().PatchRules({{"bookOffers", {{{"offerType", 1}, {"percent", 100}}}}});
    OpenPage(1, 1);
    Tap("pfStartBookButton");
    WaitForScreen<StoryScreen>();
    EXPECT_EQ(Server().Keys(), 1);
}

TEST_F(BookPage, ReplayingAChapterAsksAndCharges) {
    OpenPage(2, 4);
    Tap("pfReplayButton");
    Step(1);
    Shot("replay-chapter");
    Tap("RepeatChapterButton");
    WaitForScreen<StoryScreen>();
    EXPECT_EQ(Server().Count("progress/replay"), 1);
    // The replay costs the chapter's 3 keys, which leaves 1 of 4.
    EXPECT_EQ(Server().Keys(), 1);
}

TEST_F(BookPage, ReplayingTheBookAsksAndStartsOver) {
    OpenPage(2, 4);
    Tap("pfReplayButton");
    Tap("RepeatBookButton");
    Tap("yesButton");
    WaitForScreen<StoryScreen>();
    EXPECT_EQ(Server().Count("progress/replayBook"), 1);
    // Starting the whole book over takes no keys, unlike the replay of the second chapter above.
    EXPECT_EQ(Server().Keys(), 4);
}

TEST_F(BookPage, AFailedOfferLeavesTheFullPriceOfAReplay) {
    OpenPage(2, 2);
    Server().Fail("bookOffer/getKeysOffer");
    Allow("bookOffer/getKeysOffer");
    Allow("failed by a test");
    Tap("pfReplayButton");
    WaitForDialog<RestartDialog>();
    // With no offer to be had, the button falls back to the full 3 keys and the dialog still
    // opens.
    EXPECT_EQ(TextOf("RepeatChapterButton"), Translate("#repeatChapter", {{"chapter", "2"}}) + "\n3");
}

// Another device of the account opens the next chapter after this one has started: the page follows the server
// without a restart, and offers to go on in the chapter without a price.
TEST_F(BookPage, FollowsAChapterThatAnotherDeviceHasOpenedSince) {
    OpenPage(1, 3);
    const auto caption = [](const char* key) { return StringExtenstions::Capitalize(Translate(key)); };
    EXPECT_EQ(TextOf("StartBookText"), caption("#startRead"));
    EXPECT_EQ(TextOf("pfStartBookButton/PriceText"), "3");
    ClosePage();
    // Sent past the game, which still believes the chapter to be closed. The server takes the 3
    // keys, and the assertion makes sure of it, as the rest would prove nothing otherwise.
    Server().Call("progress/read", {{"bookId", LIGHTHOUSE}});
    ASSERT_EQ(Server().Keys(), 0);

    OpenBook(LIGHTHOUSE);
    // The page may open with what the game knew before, so the caption is waited for and not read
    // at once.
    WaitFor("the page to follow the server", [&] { return TextOf("StartBookText") == caption("#continue"); });
    Step(1);
    Shot("BookPageFollowsAnotherDevice");
    EXPECT_FALSE(Find("pfStartBookButton/PriceText")) << "a price for a chapter already opened";
    Tap("pfStartBookButton");
    WaitForScreen<StoryScreen>();
    EXPECT_FALSE(HasDialog<FastBuyDialog>());
    // The server had no keys left to take, and no offer to buy some appeared: a chapter already
    // opened is not charged twice.
    EXPECT_EQ(Server().Keys(), 0);
}

// The home's banner of the book follows the server too, once the page has asked: back from the page, its button shows
// no price for the chapter that the other device has opened.
TEST_F(BookPage, TheBannerFollowsTheServerOnceThePageHasAsked) {
    OpenPage(1, 3);
    ClosePage();
    // The price has to be there first, or its absence further down would show nothing.
    ASSERT_EQ(TextOf("StartLastReadBook/PriceText"), "3");
    Server().Call("progress/read", {{"bookId", LIGHTHOUSE}});

    OpenBook(LIGHTHOUSE);
    const QString going = StringExtenstions::Capitalize(Translate("#continue"));
    // Closing the page before the answer has arrived would leave the banner with nothing new to
    // follow.
    WaitFor("the page to follow the server", [&] { return TextOf("StartBookText") == going; });
    ClosePage();
    WaitFor("the banner to follow the server", [] { return !Find("StartLastReadBook/PriceText"); });
    Tap("StartLastReadBook");
    WaitForScreen<StoryScreen>();
    EXPECT_FALSE(HasDialog<FastBuyDialog>());
    EXPECT_EQ(Server().Keys(), 0);
}

TEST_F(BookPage, TheBannerStartsTheLastReadBookAtOnce) {
    OpenPage(1, 3);
    ClosePage();
    EXPECT_EQ(TextOf("StartLastReadBook/PriceText"), "3");
    Tap("StartLastReadBook");
    WaitForScreen<StoryScreen>();
    EXPECT_EQ(Server().Keys(), 0);
}

TEST_F(BookPage, ALockedWardrobeOpensNoChapterAndLeavesNoStoryBehind) {
    RegisterReader();
    Server().FinishChapters(LIGHTHOUSE);
    // The lock is part of the story state kept on the server, so it has to be stored before the
    // page asks for that state.
    Server().Call("progress/updateStoryState",
                  {{"bookId", LIGHTHOUSE},
                   {"state", {{"characters", {{"hero", Json::object()}}}, {"inventory", {{"generalLocked", true}}}}}});
    GoHome();
    OpenBook(LIGHTHOUSE);
    Tap("pfWardrobeButton");
    WaitForText(Translate("#inventoryIsLocked"));
    // The wardrobe needs the story's state, so a refusal has to clear away what was set up for it.
    // No chapter is read and no key is spent.
    EXPECT_FALSE(Get<StoryContext>()->StoryStateService());
    EXPECT_EQ(Server().Count("progress/read"), 0);
    EXPECT_EQ(Server().Keys(), StandIn::START_KEYS);
}

TEST_F(BookPage, ThePageGoingWhileItsWardrobeLoadsLeavesNoWaitBehind) {
    RegisterReader();
    Server().FinishChapters(LIGHTHOUSE);
    Server().Call("progress/updateStoryState",
                  {{"bookId", LIGHTHOUSE}, {"state", {{"characters", {{"hero", Json::object()}}}}}});
    GoHome();
    using Moment = std::function<bool(const Ref<SceneObject>&)>;
    // Names the points at which the page is taken away: right after the tap, and once an
    // AssetLoader sits on the page, when the script has arrived and bundles are being looked up.
    const std::vector<std::pair<const char*, Moment>> moments = {
        {"the script is asked for", [](const Ref<SceneObject>&) { return true; }},
        {"the bundles are looked up",
         [](const Ref<SceneObject>& page) { return bool(page->GetComponent<AssetLoader>()); }},
    };
    for (const auto& [moment, reached] : moments) {
        SCOPED_TRACE(moment);
        OpenBook(LIGHTHOUSE);
        // Fetched before the tap, because the wait dialog that follows could be the newest one by
        // then.
        const Ref<SceneObject> page = Dialogs()->GetNewestOpenDialog<ChapterSelectDialog>()->Owner();
        Tap("pfWardrobeButton");
        WaitFor(moment, [&] { return reached(page); });
        // Removes the page at once, in the middle of the load, so whatever arrives later finds its
        // page gone.
        page->DestroyImmediate();
        WaitFor("the wait to end", [] { return !HasDialog<WaitDialog>(); });
        // Gives late answers a second in which they could still open the wardrobe or leave a story
        // state behind.
        Step(1);
        EXPECT_FALSE(Find("pfInventoryPanelNew"));
        EXPECT_FALSE(Get<StoryContext>()->StoryStateService());
    }
    // Home takes taps again, and the wardrobe opens from a new page.
    OpenBook(LIGHTHOUSE);
    Tap("pfWardrobeButton");
    WaitFor("pfInventoryPanelNew");
    EXPECT_EQ(Server().Count("progress/read"), 0);
}

TEST_F(BookPage, TheFinishedDialogsSayHowFarTheBookHasComeAndLeadHome) {
    GoHome();
    const Ref<Chapter> last = Get<BookService>()->GetChapter(LIGHTHOUSE, 103);
    // The chapter is the same in both rounds and the planned count decides: with 3 planned the
    // book is finished, with 12 just the chapters available so far.
    for (const auto& [planned, title] : {std::pair(3, "#bookFinished"), std::pair(12, "#availableChaptersFinished")}) {
        OpenDialog<BookRestartDialog>(LIGHTHOUSE, last, planned, false);
        EXPECT_EQ(TextOf("pfBookRestartDialog/Title"), Translate(title));
        CloseDialogs();
    }

    OpenDialog<ChapterRestartDialog>(LIGHTHOUSE, last, 3, false);
    // Kept from before the tap. The reference tests as null once its object is destroyed, so the
    // wait below cannot be met by the home screen that was already there.
    const Ref<SceneObject> home = Find("pfPanelsContainer");
    Tap("pfChapterRestartDialog/CloseButton");
    WaitFor("a new home screen", [&] { return !home && Find("pfCatalogBookPanel"); });
}

} // namespace Taleon

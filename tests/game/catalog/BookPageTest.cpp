#include "game/catalog/CatalogTest.h"
#include "game/store/shop/FastBuyDialog.h"
#include "game/story/screen/StoryScreen.h"
#include "platform/storage/Files.h"
#include "support/Paths.h"

namespace Taleon {

namespace {

class BookPage : public CatalogTest {
protected:
    /// The second chapter of The Lighthouse costs three keys, and the reader has finished `finished` chapters.
    void OpenPage(int finished, int keys) {
        RegisterReader();
        Json book = Json::parse(Files::ReadAll(SourcePath("content/books/lighthouse/book.json")).toStdString());
        book["chapters"][1]["price"] = 3;
        Server().PatchBooks({{"id", LIGHTHOUSE}, {"chapters", book["chapters"]}});
        Server().FinishChapters(LIGHTHOUSE, finished);
        Server().SetKeys(keys);
        Server().SetConfig("adGeneral.adBannerBeforeChapter", "false");
        GoHome();
        OpenBook(LIGHTHOUSE);
    }
};

} // namespace

TEST_F(BookPage, TooFewKeysOpenFastBuyAndSendNoRead) {
    OpenPage(1, 1);
    Tap("pfStartBookButton");
    const auto fastBuy = WaitForDialog<FastBuyDialog>();
    EXPECT_THAT(VisibleTexts(fastBuy->Owner()).join('|').toStdString(), testing::ContainsRegex("\\b2\\b"));
    EXPECT_EQ(Server().Count("progress/read"), 0);
}

TEST_F(BookPage, AFullKeysOfferPlaysForNothing) {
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
    EXPECT_EQ(Server().Keys(), 1);
}

TEST_F(BookPage, ReplayingTheBookAsksAndStartsOver) {
    OpenPage(2, 4);
    Tap("pfReplayButton");
    Tap("RepeatBookButton");
    Tap("yesButton");
    WaitForScreen<StoryScreen>();
    EXPECT_EQ(Server().Count("progress/replayBook"), 1);
    EXPECT_EQ(Server().Keys(), 4);
}

} // namespace Taleon

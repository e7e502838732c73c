/*
 * Checks what discounts and passes do to the price of an answer or a chapter, both as shown and as
 * charged. A short script with one paid option serves the answers, and the passes are won by
 * redeeming codes in the gift centre. Comparing the server's balance before and after is what
 * proves that a pass, and not the reader, has paid.
 */
#include "game/books/service/BookService.h"
#include "game/store/StoreTest.h"
#include "game/store/choicepass/ChoicePassRewardEffectDialog.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/dailypass/DailyPassRewardEffectDialog.h"

namespace Taleon {

namespace {

const QString PAID_CHOICE =
    "*choice Go?\n*option Yes | price=15 product=coat\n    Paid.\n*option No\n    Free.\n*end\nAfter.\n";

using Discounts = StoreTest;

TEST_F(Discounts, AFifteenDiamondAnswerCostsEightAtHalfPrice) {
    Server().PatchRules({{"bookOffers", {{{"offerType", 0}, {"percent", 50}}}}});
    PlayScript(PAID_CHOICE);
    // Half of 15 is 7.5, which is rounded up to 8; the label and the charge below have to agree on
    // it.
    EXPECT_EQ(TextOf("PriceCountText"), "8");
    Tap("pfPriceAnswerButton");
    WaitFor("the paid line", [] { return LineText() == "Paid."; });
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS - 8);
}

using Passes = StoreTest;

TEST_F(Passes, AChoicePassFromACodePaysForAnAnswer) {
    // The chapter's script is replaced before the start, so that the game loads the new one.
    Server().SetScript(FIRST_CHAPTER, PAID_CHOICE);
    StartAtHome();
    OpenGiftCentre();
    Redeem("CHOICE");
    WaitForDialog<ChoicePassRewardEffectDialog>();
    Tap("pfMiddleButtonNew");
    WaitUntilClosed<ChoicePassRewardEffectDialog>();

    OpenChapter();
    Tap("pfSwipeChoicePassButton");
    EXPECT_EQ(TextOf("ChoicePassScore"), "1");
    Tap("pfChoicePassAnswerButton");
    WaitFor("the paid line", [] { return LineText() == "Paid."; });
    EXPECT_EQ(Server().Diamonds(), StandIn::START_DIAMONDS);
    // The code gave a single pass, and the answer has used it up.
    EXPECT_TRUE(Get<ChoicePassService>()->Passes().empty());
}

TEST_F(Passes, ADailyPassFromACodeHidesThePriceAndPaysTheKeys) {
    const auto bannerShowsPrice = [] {
        for (const auto& title : FindAll("BannerTitle")) {
            Ref<SceneObject> banner = title;
            // Climbs from the title to the nearest ancestor that also holds the key icon, which is
            // the whole banner.
            while (!banner->FindDescendant("KeyIcon")) {
                banner = banner->Parent();
            }
            if (VisibleTexts(title).contains(Get<BookService>()->GetBook(LIGHTHOUSE)->Title)) {
                return banner->FindDescendant("KeyIcon")->IsActiveInHierarchy();
            }
        }
        // A missing banner must not pass for one with a hidden price, so it ends the test instead
        // of returning false.
        throw Exception("The Lighthouse has no banner");
    };
    RegisterReader();
    Server().FinishChapters(LIGHTHOUSE);
    StartAtHome();
    Step(1);
    EXPECT_TRUE(bannerShowsPrice());

    OpenGiftCentre();
    Redeem("DAYPASS");
    WaitForDialog<DailyPassRewardEffectDialog>();
    Step(0.5);
    Shot("DailyPass");
    Tap("pfMiddleButtonNew");
    Tap("HomeToggle");
    Step(1);
    EXPECT_FALSE(bannerShowsPrice());

    // Read after the pass was granted, so an unchanged count means that the chapter itself took no
    // key.
    const int keys = Server().Keys();
    OpenChapter();
    EXPECT_EQ(Server().Keys(), keys);
}

} // namespace

} // namespace Taleon

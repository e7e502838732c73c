/*
 * Checks StoryAwardService against the test server, signed in as a player. Awards are asked for in
 * two ways: one by one, matched on player, type and info text, and by a chapter's products, where
 * the request body is pinned to the character.
 */
#include "game/story/award/StoryAwardService.h"
#include "engine/state/ProductsGroup.h"
#include "game/GameServicesTest.h"

namespace Taleon {

namespace {

using StoryAwards = GameServicesTest;

TEST_F(StoryAwards, AnAwardIsRecognisedOnlyByItsExactText) {
    SignIn();
    Server().Answer("storyAward/getAwards",
                    {{{"playerId", 7}, {"awardType", "WARDROBE"}, {"awardInfo", R"({"bookId":1})"}}});
    const auto awards = Get<StoryAwardService>();
    EXPECT_TRUE(Await(awards->IsTakedAward({7, StoryAwardType::WARDROBE, R"({"bookId":1})"})));
    // The one blank after the colon makes it another award: the info is matched as text, not as
    // parsed JSON.
    EXPECT_FALSE(Await(awards->IsTakedAward({7, StoryAwardType::WARDROBE, R"({"bookId": 1})"})));
    EXPECT_FALSE(Await(awards->IsTakedAward({8, StoryAwardType::WARDROBE, R"({"bookId":1})"})));
}

TEST_F(StoryAwards, AWardrobePrizeFromTheWheelIsFoundAmongAChaptersProducts) {
    SignIn();
    const auto awards = Get<StoryAwardService>();
    const ProductsGroup products{{{"lh_starlight", 20}}, {{"lh_starlight", "Starlight"}}};
    EXPECT_TRUE(Await(awards->CheckTakedWardrobeAwards(products, 1)).empty());
    EXPECT_EQ(
        SentTo("storyAward/checkTakedWardrobeAwards"),
        R"(productsInfo=[{"productId":"lh_starlight","productItem":"Starlight","productPrice":20,"appearanceType":false}]&bookId=1)");

    Server().ScriptWheel({0});
    Server().Call("fortuneWheel/spin", {{"fortuneWheelType", 1}});
    EXPECT_TRUE(Await(awards->TakeSelectedAward(0)));
    // The same query was empty before the wheel's prize was taken.
    EXPECT_EQ(Await(awards->CheckTakedWardrobeAwards(products, 1)).at(0).ActorName, "hero");
}

} // namespace

} // namespace Taleon

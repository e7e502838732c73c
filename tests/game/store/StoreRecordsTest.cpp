/*
 * Checks the store's small calculations on single records, with neither shop nor server:
 * discounted prices, the conditions of packs, price texts by language, and the VIP state at a
 * given second. Most tests run a short table of inputs through one function, with the edge cases
 * among them.
 */
#include "core/config/Configuration.h"
#include "core/settings/SettingsData.h"
#include "game/base/config/descriptors/InappDescriptor.h"
#include "game/books/model/BookOffer.h"
#include "game/store/billingclient/BillingModels.h"
#include "game/store/currency/PriceText.h"
#include "game/store/vip/VipModel.h"
#include "support/SceneTest.h"

namespace Taleon {

namespace {

class StoreRecords : public SceneTest {
protected:
    // Builds a pack from conditions alone. An empty text gives a pack without conditions, which
    // matches everything.
    static InappDescriptor PackWith(const QString& conditions) {
        InappDescriptor pack;
        pack.Configure(*Configuration::Parse("<config id='p'><conditions>" + conditions + "</conditions></config>"));
        return pack;
    }
};

TEST_F(StoreRecords, ADiscountRoundsUpButNotOverAFloatsError) {
    // Fractions go up: 15 at 50 is 7.5, so 8. But 75 at 28 is exactly 54, and a float's tiny
    // excess must not make it 55.
    const std::array<int, 3> cases[] = {{15, 50, 8}, {75, 28, 54}, {7, 20, 6}, {1, 99, 1}, {40, 100, 0}, {0, 30, 0}};
    for (const auto& [price, percent, expected] : cases) {
        EXPECT_EQ(BookOffer{.Percent = percent}.DiscountedPrice(price), expected) << price << " at " << percent;
    }
}

TEST_F(StoreRecords, APackIsOfferedWhenAllConditionsOfAKindHold) {
    // Tries the values 0 to 6 and joins those that match, so "234" stands for 2, 3 and 4.
    const auto matching = [](const QString& conditions) {
        QString values;
        for (int value = 0; value <= 6; ++value) {
            if (PackWith(conditions).MatchCondition(ConditionType::READ_CHAPTERS, value)) {
                values += QString::number(value);
            }
        }
        return values;
    };
    EXPECT_EQ(matching(""), "0123456");
    // An exact value outweighs a minimum: 3 matches although it lies below 5.
    EXPECT_EQ(matching("<condition id='readChapters' eq='3' min='5'/>"), "3");
    // Both spellings of the id mean one kind, and both bounds must hold.
    EXPECT_EQ(matching("<condition id='readChapters' min='2'/><condition id='read_chapters' max='4'/>"), "234");
    // A condition of another kind does not limit this one.
    EXPECT_EQ(matching("<condition id='paymentPoints' eq='3'/>"), "0123456");
    EXPECT_THROW(PackWith("<condition id='READ_CHAPTERS'/>"), ArgumentException);
    EXPECT_THROW(PackWith("").BillingProductType(), ArgumentException);
}

TEST_F(StoreRecords, PricesKeepTheirDigitsAndTakeTheirCurrencysForm) {
    using namespace PriceText;
    SettingsData::SetLang("EN");
    // A fraction of zeros is dropped, so 149.00 becomes 149, while 9.90 keeps both its digits.
    EXPECT_EQ(GetPrice("RUB", Decimal(14900, 2)), "149 rub.");
    EXPECT_EQ(GetPrice("eur", Decimal(500, 2)), "EUR 5");
    EXPECT_EQ(GetPrice("brl", Decimal(990, 2)), "$9.90");
    EXPECT_EQ(GetPricePerDay("USD", Decimal(499, 2), 7), "$0.71");
    SettingsData::SetLang("RU");
    // 299 over 30 days is 9.966..., rounded to 9.97 and written with a comma in Russian.
    EXPECT_EQ(GetPricePerDay("RUB", 299, 30), "9,97 руб.");
    SettingsData::SetLang("DE");
    EXPECT_EQ(GetPrice("EUR", Decimal(499, 2)), "EUR 4,99");
    EXPECT_EQ(GetPrice("EUR", Decimal(1049, 0)), "EUR 1.049");
    SettingsData::SetLang("FR");
    EXPECT_EQ(GetCurencyByLang(), CurrencyType::USD);

    // The float nearest to 9.995 lies just below it and goes down; the one nearest to 0.335 lies
    // just above and goes up. 10.5 and 11.5 go to whole numbers, a half to the even one.
    const std::pair<float, float> roundings[] = {{9.995F, 9.99F}, {10.5F, 10}, {11.5F, 12}, {0.335F, 0.34F}};
    for (const auto& [price, rounded] : roundings) {
        EXPECT_EQ(RoundPrice(price), rounded);
    }
    // 2.99 is what remains after 50 percent off, so the old price is 2.99 / 0.5.
    EXPECT_EQ(CalculateOldPrice(2.99F, 50), 5.98F);
}

TEST_F(StoreRecords, VipEndsOnItsSecondAndItsAwardIsDueOnIts) {
    const int now = TimeUtils::Now();
    // The second field is the end, and the end's own second is already outside. The first is when
    // the award falls due: it is due at that second, and not one second before.
    EXPECT_EQ((VipModel{0, now}.Status()), VipStatusType::NOT_ACTIVATED);
    EXPECT_EQ((VipModel{now, now + 1}.Status()), VipStatusType::NOT_COLLECTED_REWARD);
    EXPECT_EQ((VipModel{now + 1, now + 1}.Status()), VipStatusType::COLLECTED_REWARD);
}

} // namespace

} // namespace Taleon

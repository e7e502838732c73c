#include "platform/json/Json.h"

namespace Taleon {

namespace {

enum class Slot { FACE, FACE_SPECIAL };
ENUM_TABLE(Slot, {FACE, "visage"}, FACE_SPECIAL)

struct Sample {
    int Zebra = 0;
    std::optional<QString> OfferId;
    float Price = 0;
    Slot Kind = Slot::FACE;
    OrderedMap<Slot, std::vector<bool>> Slots;

    static constexpr auto FIELDS =
        Fields(FIELD(Zebra), FIELD(OfferId), FIELD_AS(Price, "Price_usd"), FIELD(Kind), FIELD(Slots));
};

} // namespace

TEST(JsonRules, ReadsLenientlyAndWritesByTheConventions) {
    const auto sample = JsonRules::FromText<Sample>(
        R"({"slots":{"Face_Special":[true]},"KIND":"face_special","offerId":null,"price_usd":"4.99","zebra":"7","x":1})");
    EXPECT_EQ(JsonRules::ToText(sample), R"({"zebra":7,"Price_usd":4.99,"kind":1,"slots":{"facE_SPECIAL":[true]}})");
}

TEST(JsonRules, RefusesWhatDoesNotFit) {
    for (const QString& text :
         QStringList{"", "{", "[]", R"({"zebra":3000000000})", R"({"kind":"hat"})", QString(100000, '[')}) {
        EXPECT_THROW(JsonRules::FromText<Sample>(text), JsonException) << text.left(30).toStdString();
    }
}

TEST(Numbers, HaveOneTextEach) {
    EXPECT_EQ(Numbers::ToText(0.1F), "0.1");
    EXPECT_EQ(Numbers::ToText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(Decimal::TryParse("-0.50")->ToString(), "-0.50");
    EXPECT_EQ(Decimal::FromFloat(4.99F).Units(), 499);
    EXPECT_EQ(Numbers::RoundToInt(2.5), 2);
    EXPECT_EQ(Numbers::TruncateToInt(1e30), std::numeric_limits<int>::min());
}

} // namespace Taleon

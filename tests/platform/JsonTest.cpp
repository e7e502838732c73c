#include "platform/json/Json.h"

#include "platform/json/JsonText.h"
#include "support/Growth.h"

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

// An object's keys are found through a table as it is read: ten times the keys take some ten times as long, not a
// hundred. A repeated key keeps its first place and takes its last value, in a small object as in a large one.
TEST(JsonRules, ReadsAnObjectOfManyKeysInTimeInProportionToThem) {
    const auto objectOf = [](int keys) {
        QByteArray text = R"({"k0":0)";
        for (int i = 1; i < keys; ++i) {
            text += ",\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i);
        }
        return text + R"(,"k0":-1})";
    };
    const std::map<int, QByteArray> objects{{3, objectOf(3)}, {4'000, objectOf(4'000)}, {40'000, objectOf(40'000)}};
    const auto read = [&](int keys) {
        const JsonValue value = JsonRules::Parse(objects.at(keys));
        ASSERT_EQ(value.size(), std::size_t(keys));
        EXPECT_EQ(value.begin().key(), "k0");
        EXPECT_EQ(value.front(), -1);
        EXPECT_EQ(value.back(), keys - 1);
    };
    read(3);
    EXPECT_LT(TenfoldGrowth(read, 4'000), LINEAR_GROWTH);
}

// A chapter crosses as a JSON text to the server and back, and to the code page and back: each character stays.
TEST(JsonRules, TextsComeBackCharacterForCharacter) {
    const QString bom(QChar(0xFEFF));
    for (const QString& text : {bom + "@hero Hi\n" + bom, bom + bom, QString(QChar(0)) + "x\r\ny\rz",
                                QString::fromUtf8("\xF0\x9F\x8C\x8A e\xCC\x81 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D")}) {
        const QByteArray sent = JsonRules::Dump(JsonRules::ToValue(text)).toUtf8();
        EXPECT_EQ(JsonRules::FromValue<QString>(JsonRules::Parse(sent)), text) << sent.toStdString();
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

/*
 * Checks the helpers for strings, UTF-8, markup, time, JSON, colours and hashes against fixed
 * results, mainly at edge cases. StringExtension and StringExtenstions are two separate namespaces
 * that both have a Capitalize with different results, so which one a test opens matters.
 */
#include "core/util/ColorUtils.h"
#include "core/util/HashUtils.h"
#include "core/util/HtmlTokenizer.h"
#include "core/util/JsonUtils.h"
#include "core/util/StringExtensions.h"
#include "core/util/TimeUtils.h"

namespace Taleon {
namespace {

using testing::ElementsAre;

TEST(StringExtension, ConvertsCases) {
    using namespace StringExtension;
    EXPECT_EQ(CamelCaseToUnderscore("CamelCase"), "CAMEL_CASE");
    // An underscore before a letter is dropped and the letter stays a capital. The first of a
    // double one and the one at the end have no letter after them and are kept.
    EXPECT_EQ(UnderscoreToCamelCase("_CAMEL__CASE_X_"), "Camel_caseX_");
    EXPECT_EQ(Capitalize("mcCoy"), "McCoy");
    // This one lowers the rest of the word, while the one above leaves it alone.
    EXPECT_EQ(StringExtenstions::Capitalize("mcCoy"), "Mccoy");
    EXPECT_EQ(Capitalize(""), "");
}

TEST(StringExtension, CutsCountsAndTransliterates) {
    using namespace StringExtenstions;
    // The suffix counts towards the limit: 5 + 3 = 8. A limit shorter than the suffix throws.
    EXPECT_EQ(Truncate("hello world", 8, "..."), "hello...");
    EXPECT_EQ(Truncate("12345678", 8, "..."), "12345678");
    EXPECT_THROW(Truncate("hello", 2, "..."), ArgumentOutOfRangeException);
    // Outer spaces are trimmed before the mark is removed, so the space behind the mark survives.
    EXPECT_EQ(StringExtension::StripBOM(QString::fromUtf16(u" \uFEFF a ")), " a");
    EXPECT_EQ(Transliterate("Щука Ёж, объЯть X1"), "shchuka ezh, obyat x1");
    EXPECT_EQ(OnlyAlphabetic("a-б_1é"), "a1");
    // Matches do not overlap: five letters hold two pairs.
    EXPECT_EQ(CountKeys("aaaaa", "aa"), 2);
    EXPECT_EQ(NumberDigit("7", 3) + NumberDigit("x", 3), "007x");
    // Different symbols are counted, not places: "a" and "c" are absent from "b", and the second
    // "a" adds nothing.
    EXPECT_EQ(DiffSymbolsCount("b", "aacb"), 2);
    EXPECT_EQ(CharacterCode(0) + ' ' + CharacterCode(0xD83C) + ' ' + CharacterCode(0x1F600), "U+0000 U+D83C U+1F600");
}

TEST(StringExtension, FindsTheFirstByteThatIsNotUtf8WithItsLine) {
    using StringExtenstions::FindUtf8Fault;
    struct Case {
        QByteArray Bytes;
        qsizetype Offset; // -1: UTF-8 text
        int Line;
        const char* Byte;
    };
    const Case cases[] = {
        {"plain\nПривет \xF0\x9F\x98\x80 \xEF\xBF\xBF", -1, 0, ""},
        {"a\nb\ncaf\xE9!", 7, 3, "0xE9"},
        {"\x80", 0, 1, "0x80"},
        {"\xC0\xAF", 0, 1, "0xC0"},
        {"x\xE0\x80\xAF", 1, 1, "0xE0"},
        {"\n\xED\xA0\x80", 1, 2, "0xED"},
        {"\xF4\x90\x80\x80", 0, 1, "0xF4"},
        {"ok \xE2\x82", 3, 1, "0xE2"},
    };
    for (const Case& c : cases) {
        const auto fault = FindUtf8Fault(c.Bytes);
        ASSERT_EQ(fault.has_value(), c.Offset >= 0) << c.Bytes.toHex().toStdString();
        if (fault) {
            EXPECT_EQ(fault->Offset, c.Offset) << c.Bytes.toHex().toStdString();
            EXPECT_EQ(fault->Line, c.Line) << c.Bytes.toHex().toStdString();
            EXPECT_EQ(fault->ByteText(), c.Byte) << c.Bytes.toHex().toStdString();
        }
    }
}

TEST(HtmlTokenizer, KeepsKnownTagsWholeAndTheRestAsText) {
    QStringList tokens;
    for (const HtmlToken& token : HtmlTokenizer("<b><color=#f00>a<B></color>b").GetTokens()) {
        // The first digit is 1 for a tag and 0 for text. "<B>" is not a known tag, so it stays
        // inside the text before it.
        tokens << QString("%1%2 %3").arg(int(token.TokenType)).arg(int(token.TagType)).arg(token.Token);
    }
    EXPECT_THAT(tokens, ElementsAre("11 <b>", "10 <color=#f00>", "01 a<B>", "10 </color>", "01 b"));
    EXPECT_TRUE(HtmlTokenizer("").GetTokens().empty());
}

TEST(TimeUtils, FormatsTimersAndDates) {
    using namespace TimeUtils;
    // Whole days are dropped, and 3661 seconds are one hour, one minute and one second.
    EXPECT_EQ(ConvertToTimerFormat(86400 + 3661), "01:01:01");
    // A started minute counts as a full one.
    EXPECT_EQ(ConvertToTimerWithoutSeconds(59), "00:01");
    // A version saved at 17:12 reads 17:12, and midnight 00:00.
    EXPECT_EQ(ConvertToDateTimeFormat(86400 + 17 * 3600 + 720), "02.01.1970 17:12");
    EXPECT_EQ(ConvertToDateTimeFormat(0), "01.01.1970 00:00");
    // The clock reading is taken and its offset ignored; the true moment would be 75600.
    EXPECT_EQ(DateTimeExtension::Timestamp(QDateTime::fromString("1970-01-02T00:00:00+03:00", Qt::ISODate)), 86400);
    // A date beyond the range of int stops at INT_MAX.
    EXPECT_EQ(ToUnixTimestamp(QDateTime({2100, 1, 1}, {0, 0})), INT_MAX);
    EXPECT_EQ(DateUtils::GetMonthByIndex(9) + DateUtils::GetMonthByIndex(13), "septemberjanuary");
}

TEST(JsonUtils, SplitsArraysWithoutCountingBracesInStrings) {
    // The first object has braces and an escaped quote inside a string. In the second the
    // backslash is itself escaped, so the quote after it does end the string.
    const QStringList objects{R"({"a":{"b":"}\"{{"}})", R"({"c":"\\"})"};
    EXPECT_EQ(JsonUtils::GetArray(JsonUtils::JoinArray(objects)), objects);
    EXPECT_TRUE(JsonUtils::GetArray(R"({"a":1})").isEmpty());
    // A closing brace comes before any opening one, and the text ends right after a backslash.
    EXPECT_TRUE(JsonUtils::GetArray(R"([}{"a":"\)").isEmpty());
}

TEST(JsonUtils, MalformedTextGivesTheDefault) {
    for (const QString& text :
         {QString("{\"r\":"), QString("[1]"), QString(""), QString("null"), QString("[").repeated(100000)}) {
        // The 100000 nested brackets must end in an empty reference too, not in an exhausted
        // stack.
        EXPECT_FALSE(JsonUtils::FromJson<Ref<CustomColor>>(text)) << qPrintable(text.left(9));
    }
    EXPECT_EQ(JsonUtils::FromJson<int>("seven"), 0);
}

TEST(ColorUtils, ReadsAlphaLast) {
    // QColor's own text form puts alpha first, so this string cannot simply be handed to it.
    EXPECT_EQ(ColorUtils::FromHex("#11223344"), QColor(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(ColorUtils::FromHex("#f80"), QColor(255, 0x88, 0));
    EXPECT_EQ(ColorUtils::FromHex("red"), QColor(255, 0, 0));
    EXPECT_EQ(ColorUtils::FromHex("#12345"), QColor(0, 0, 0, 0));
    // Components wrap around like bytes: 300 - 256 = 44, and -1 becomes 255.
    EXPECT_EQ(ColorUtils::FromCustomColor({300, -1, 0}), QColor(44, 255, 0));
}

TEST(HashUtils, HashesUtf8) {
    EXPECT_EQ(HashUtils::MakeMd5("привет"), "608333adc72f545078ede3aad71bfe74");
    EXPECT_THROW(HashUtils::MakeFileMd5("/no/such/file"), IOException);
}

} // namespace
} // namespace Taleon

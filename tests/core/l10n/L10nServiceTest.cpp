/*
 * Checks text lookup with its plural and gender forms, and the conversions and number formats of
 * languages. The fixture loads a fuller English table and a smaller Russian one and sets the
 * service to Russian, so a key missing there shows the fallback to English. The later tests do
 * without the fixture and compare the rules with tables of expected values.
 */
#include "core/l10n/L10nService.h"

#include "core/l10n/LangUtils.h"

namespace Taleon {
namespace {

class L10n : public testing::Test {
protected:
    L10n() {
        // The keys cover different paths: "day" is in both languages, "days" and "books" exist
        // only here, and "hollow" is an entry without a single form.
        _repository->AddTranslation(Lang::EN, {{Lang::EN, "day", {"day"}},
                                               {Lang::EN, "days", {"a week"}},
                                               {Lang::EN, "books", {"book", "books"}},
                                               {Lang::EN, "hollow", {}}});
        _repository->AddTranslation(Lang::RU, {{Lang::RU, "day", {"день"}},
                                               {Lang::RU, "keys", {":n: ключ", ":n: ключа", ":n: ключей"}},
                                               {Lang::RU, "left", {"ушёл", "ушла"}}});
        _service->SetLang(Lang::RU);
    }

    Ref<TranslationRepository> _repository = New<TranslationRepository>();
    Ref<L10nService> _service = New<L10nService>(_repository);
};

TEST_F(L10n, ReplacesWholeTokensAndFallsBackToTheDefaultLanguage) {
    // A token is taken whole, so "#days" is not read as "#day" with an "s" behind it. Tokens
    // without an entry or without a form stay as written, and "##day" keeps its first sign.
    EXPECT_EQ(_service->Message("#day, #days! #unknown #hollow ##day day #"),
              "день, a week! #unknown #hollow #день day #");
    // A value may itself hold a placeholder: ":a:" becomes ":b:" and that becomes "B". The one
    // without a parameter stays in the text.
    EXPECT_EQ(_service->Message(":a: :c:", {{"a", ":b:"}, {"b", "B"}}), "B :c:");
    EXPECT_EQ(_service->Message("مرحبا"), "مرحبا");
    EXPECT_TRUE(_service->HasTranslation("days"));
    EXPECT_FALSE(_service->HasTranslation("unknown"));
}

TEST_F(L10n, PicksFormsByCountAndGender) {
    const auto keys = [&](int count) { return _service->Plural("#keys", count, {{"n", QString::number(count)}}); };
    EXPECT_EQ(keys(1), "1 ключ");
    EXPECT_EQ(keys(2), "2 ключа");
    EXPECT_EQ(keys(5), "5 ключей");
    // Under the Russian rule 21 selects form 0, which would give "book"; the English rule selects
    // form 1.
    EXPECT_EQ(_service->Plural("#books", 21), "books") << "the rule is that of the entry's language";
    // Five selects form 2 in Russian, but this entry has just one form, which is used instead of
    // failing.
    EXPECT_EQ(_service->Plural("#day", 5), "день");
    EXPECT_EQ(_service->Gender("#left", TranslationGender::FEMALE), "ушла");
    EXPECT_EQ(_service->Gender("#left", TranslationGender::NONE), "ушёл");
}

TEST_F(L10n, AnnouncesEverySettingOfTheLanguage) {
    std::vector<Lang> heard;
    _service->OnLangChanged.Subscribe(nullptr, [&](const L10nEvent& event) { heard.push_back(event.Lang); });
    // Russian was set before the subscription, so only these two calls can be heard, and together
    // they announce the language exactly once.
    _service->SetLang(Lang::RU);
    _service->Init();
    EXPECT_EQ(heard, std::vector{Lang::RU});
}

TEST(PluralRules, FollowEachLanguage) {
    const std::vector<int> counts{0, 1, 2, 5, 11, 12, 21, 22, 111, -1};
    // Each digit is the form index for the count at the same position. For 21, the seventh count,
    // Russian has 0 and Polish has 2; for zero, French takes form 0 and German form 1. The last
    // digit shows that -1 is not treated like 1 in Russian or French.
    const std::map<Lang, QString> expected{{Lang::RU, "2012220122"}, {Lang::PL, "2012222122"}, {Lang::CZ, "2012222122"},
                                           {Lang::LV, "0122221222"}, {Lang::DE, "1011111111"}, {Lang::FR, "0011111111"},
                                           {Lang::TR, "0000000000"}};
    for (const auto& [lang, forms] : expected) {
        QString actual;
        for (const int count : counts) {
            actual += QString::number(Translation{lang}.PluralIndex(count));
        }
        EXPECT_EQ(actual, forms) << qPrintable(EnumName(lang));
    }
}

TEST(Lang, StrictAndForgivingConversionsDiffer) {
    // The strict conversion throws on a code it does not know, where the forgiving one picks a
    // language. The forgiving one also minds the case: "be" gives Russian and "BE" gives English.
    EXPECT_THROW(LangTypeExtensions::ValueOf("be"), ArgumentException);
    EXPECT_EQ(LangUtils::ValueOf("be"), Lang::RU);
    EXPECT_EQ(LangUtils::ValueOf("BE"), Lang::EN);
    EXPECT_EQ(LangTypeExtensions::FromSystemLang(QLocale::English), Lang::UNKNOWN);
    EXPECT_EQ(LangTypeExtensions::FromSystemLang(QLocale::Latvian), Lang::LV);
    EXPECT_EQ(LangUtils::FromSystemLang(QLocale::Latvian), Lang::EN);
    EXPECT_EQ(LangUtils::FromSystemLang(QLocale::Dutch), Lang::NL);
    EXPECT_EQ(LangTypeExtensions::FromEngineLocale(LangTypeExtensions::EngineLocale("in")), Lang::IN);
    // A number outside the enumeration gives an empty name and no exception.
    EXPECT_EQ(LangUtils::GetName(static_cast<Lang>(99)), "");
    EXPECT_EQ(LangUtils::GetBookLanguage("pl"), BookLanguage::POLISH);
    EXPECT_EQ(LangUtils::GetBookLanguage(Lang::CZ), BookLanguage::ENGLISH);
    EXPECT_EQ(LangUtils::GetLangByBook(10), Lang::IT);
    EXPECT_EQ(LangUtils::GetLangByBook(11), Lang::EN);
}

TEST(Lang, NumbersAreWrittenAsEachLanguageWritesThem) {
    // The input is written with a point and no grouping. Digits are kept as given, so "4.50" keeps
    // its zero, and only the separators change: "-12345" becomes "-12.345" in German. Text that is
    // not a plain decimal, such as "NaN" or "1e5", passes through unchanged.
    const std::tuple<Lang, QString, QString> cases[] = {
        {Lang::EN, "0.6", "0.6"},
        {Lang::DE, "0.6", "0,6"},
        {Lang::FR, "4.50", "4,50"},
        {Lang::RU, "1490.5", "1\u00a0490,5"},
        {Lang::DE, "-12345", "-12.345"},
        {Lang::EN, "12345", "12,345"},
        {Lang::ES, "3", "3"},
        {Lang::DE, "NaN", "NaN"},
        {Lang::DE, "1e5", "1e5"},
        {Lang::UNKNOWN, "2.5", "2.5"},
    };
    for (const auto& [lang, invariant, written] : cases) {
        EXPECT_EQ(LangUtils::LocalNumber(lang, invariant), written) << qPrintable(EnumName(lang) + ' ' + invariant);
    }
}

} // namespace
} // namespace Taleon

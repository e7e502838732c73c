/*
 * Chooses a supported language for whatever code, Qt language or book number comes in, and writes
 * numbers by that language's rules. Lookups by code try the Lang names first and then use
 * FallbackFor; book languages are converted through the positions in BOOK_LANGS. GetLangByDevice
 * combines these with the device's code and the list of active languages.
 */
#include "core/l10n/LangUtils.h"

#include "core/config/EnumUtils.h"
#include "platform/device/SystemInfo.h"

namespace Taleon {

std::vector<BookLanguage> BookLanguageUtil::All() {
    return EnumUtils::Values<BookLanguage>();
}

namespace LangUtils {
namespace {

constexpr std::array<QStringView, 12> CIS_LANGS{u"ru", u"be", u"uk", u"kk", u"az", u"hy",
                                                u"ky", u"ro", u"tg", u"uz", u"ka", u"tk"};
constexpr std::array DEFAULT_LANGS{Lang::RU, Lang::EN};
/// Indexed by `BookLanguage`.
constexpr std::array BOOK_LANGS{Lang::RU, Lang::EN, Lang::TR, Lang::PL, Lang::DE, Lang::NL,
                                Lang::FI, Lang::FR, Lang::ES, Lang::PT, Lang::IT};

// The comparison is case-sensitive, so the Russian fallback needs a lower-case code.
Lang FallbackFor(const QString& code) {
    return std::ranges::count(CIS_LANGS, QStringView(code)) > 0 ? Lang::RU : Lang::EN;
}

} // namespace

Lang ValueOf(const QString& code) {
    // "be" is no member of Lang but is in CIS_LANGS, so it gives RU; an unknown "xx" gives EN.
    return EnumUtils::TryParseEnum<Lang>(code).value_or(FallbackFor(code));
}

Lang FromSystemLang(QLocale::Language systemLanguage) {
    switch (systemLanguage) {
    case QLocale::Russian:
    case QLocale::Belarusian:
    case QLocale::Ukrainian: return Lang::RU;
    default:
        const auto named = EnumUtils::TryParseEnum<Lang>(QLocale::languageToCode(systemLanguage));
        // Only languages that books have are accepted: Latvian parses as LV but is not in
        // BOOK_LANGS, so it becomes EN.
        return named && std::ranges::count(BOOK_LANGS, *named) > 0 ? *named : Lang::EN;
    }
}

BookLanguage GetBookLanguage(const QString& code) {
    return GetBookLanguage(ValueOf(code));
}

BookLanguage GetBookLanguage(Lang lang) {
    const auto found = std::ranges::find(BOOK_LANGS, lang);
    // The position is the enum value, so both lists must keep the same order: TR is at 2, which is
    // TURKISH.
    return found == BOOK_LANGS.end() ? BookLanguage::ENGLISH : static_cast<BookLanguage>(found - BOOK_LANGS.begin());
}

Lang GetLangByBook(int bookLang) {
    return bookLang >= 0 && bookLang < std::ssize(BOOK_LANGS) ? BOOK_LANGS[bookLang] : Lang::EN;
}

Lang GetLangByDevice(const QStringList& activeLangs) {
    std::set<Lang> active;
    for (const QString& code : activeLangs) {
        // ValueOf maps unsupported codes to RU or EN, so such a code makes one of those two
        // active.
        active.insert(ValueOf(code));
    }
    active.erase(Lang::UNKNOWN);
    if (active.empty()) {
        active.insert(DEFAULT_LANGS.begin(), DEFAULT_LANGS.end());
    }

    const QString device = GetDeviceLang();
    // With only RU and EN active, a device set to "de" gets EN and one set to "uk" gets RU. The
    // fallback is not checked against the active set.
    return active.contains(ValueOf(device)) ? ValueOf(device) : FallbackFor(device);
}

QString GetDeviceLang() {
    return SystemInfo::LanguageCode();
}

QLocale LocaleOf(Lang lang) {
    return QLocale(lang == Lang::UNKNOWN ? QString("en") : LangTypeExtensions::EngineLocale(GetName(lang)));
}

QString LocalNumber(Lang lang, const QString& invariant) {
    static const QRegularExpression NUMBER(R"(^(-?)(\d+)(?:\.(\d+))?$)",
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = NUMBER.match(invariant);
    bool fits = false;
    const qlonglong whole = match.hasMatch() ? match.captured(2).toLongLong(&fits) : 0;
    // False both for text that is no plain number and for a whole part too large for qlonglong.
    if (!fits) {
        return invariant;
    }
    const QLocale locale = LocaleOf(lang);
    // The sign comes from the text because the whole part can lose it: "-0.5" has the whole part
    // 0.
    QString text = (match.capturedLength(1) > 0 ? locale.negativeSign() : QString()) + locale.toString(whole);
    if (match.capturedLength(3) > 0) {
        // The fraction is copied as text, so "0.50" keeps its last zero.
        text += locale.decimalPoint() + match.captured(3);
    }
    return text;
}

} // namespace LangUtils
} // namespace Taleon

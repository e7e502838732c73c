/*
 * Converts Lang to and from names, Qt languages and ISO codes. Names go through EnumUtils, Qt
 * languages through a replaceable map, and only Czech and Indonesian need special treatment,
 * because their members are not named after their ISO codes.
 */
#include "core/l10n/Lang.h"

#include "core/config/EnumUtils.h"

namespace Taleon::LangTypeExtensions {
namespace {

// A local static is built on first use, so callers do not depend on the initialisation order of
// other files.
std::map<QLocale::Language, Lang>& SystemLangs() {
    static std::map<QLocale::Language, Lang> langs{
        {QLocale::Russian, Lang::RU},   {QLocale::Belarusian, Lang::RU}, {QLocale::Ukrainian, Lang::RU},
        {QLocale::Czech, Lang::CZ},     {QLocale::Latvian, Lang::LV},    {QLocale::Polish, Lang::PL},
        {QLocale::Turkish, Lang::TR},   {QLocale::German, Lang::DE},     {QLocale::Spanish, Lang::ES},
        {QLocale::French, Lang::FR},    {QLocale::Portuguese, Lang::PT}, {QLocale::Dutch, Lang::NL},
        {QLocale::Finnish, Lang::FI},   {QLocale::Italian, Lang::IT},    {QLocale::Arabic, Lang::AR},
        {QLocale::Indonesian, Lang::IN}};
    return langs;
}

} // namespace

Lang ValueOf(const QString& name) {
    return EnumUtils::Require<Lang>(name);
}

QString GetName(Lang lang) {
    return EnumUtils::LowerCaseName(lang);
}

Lang FromSystemLang(QLocale::Language systemLanguage) {
    const auto found = SystemLangs().find(systemLanguage);
    return found == SystemLangs().end() ? Lang::UNKNOWN : found->second;
}

void ConfigureLangs(std::map<QLocale::Language, Lang> map) {
    // Replaces the whole map: languages missing from the new one give UNKNOWN from then on.
    SystemLangs() = std::move(map);
}

QString EngineLocale(const QString& locale) {
    const Lang lang = ValueOf(locale);
    if (lang == Lang::CZ) {
        return "cs";
    }
    return lang == Lang::IN ? "id" : GetName(lang);
}

Lang FromEngineLocale(const QString& locale) {
    const QString code = locale.toLower();
    if (code == "cs") {
        return Lang::CZ;
    }
    // Names that are not ISO codes pass too: "cz" reaches ValueOf and also gives CZ.
    return code == "id" ? Lang::IN : ValueOf(code);
}

} // namespace Taleon::LangTypeExtensions

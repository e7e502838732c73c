#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

/// The interface languages. `CZ` is Czech and `IN` Indonesian.
enum class Lang { UNKNOWN, RU, EN, CZ, LV, PL, TR, DE, ES, FR, PT, NL, FI, IT, AR, IN };
ENUM_TABLE(Lang, UNKNOWN, RU, EN, CZ, LV, PL, TR, DE, ES, FR, PT, NL, FI, IT, AR, IN)

/// Strict conversions of `Lang`. `LangUtils` has the forgiving ones, which fall back to Russian or English.
namespace LangTypeExtensions {

/// Ignores case; throws `ArgumentException` for an unknown name.
Lang ValueOf(const QString& name);
/// The member name in lower case, or empty.
QString GetName(Lang lang);
/// `UNKNOWN` for a language that the map lacks, which by default includes English.
Lang FromSystemLang(QLocale::Language systemLanguage);
void ConfigureLangs(std::map<QLocale::Language, Lang> map);
/// The ISO code for a language name: "cz" gives "cs".
QString EngineLocale(const QString& locale);
Lang FromEngineLocale(const QString& locale);

} // namespace LangTypeExtensions
} // namespace Taleon

#pragma once

#include "core/l10n/BookLanguage.h"
#include "core/l10n/Lang.h"

/// Maps between language codes, interface languages and book languages. What is not supported becomes English,
/// or Russian in the countries of the former Soviet Union.
namespace Taleon::LangUtils {

using LangTypeExtensions::GetName;

Lang ValueOf(const QString& code);
Lang FromSystemLang(QLocale::Language systemLanguage);
BookLanguage GetBookLanguage(const QString& code);
BookLanguage GetBookLanguage(Lang lang);
Lang GetLangByBook(int bookLang);
/// The device's language when it is active (without a list: Russian or English), else the fallback.
Lang GetLangByDevice(const QStringList& activeLangs = {});
/// The device's language code, such as "ru".
QString GetDeviceLang();
/// The locale whose rules of writing the language follows (English for none).
QLocale LocaleOf(Lang lang);
/// A number as the language writes it: "0.6" is "0,6" in German and "1490.5" is "1 490,5" in Russian. Takes the
/// invariant text of `Numbers` (a dot and no grouping), so that the digits stay as they were chosen. Any other text
/// comes back as it is.
QString LocalNumber(Lang lang, const QString& invariant);

} // namespace Taleon::LangUtils

#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

/// The languages that books are translated into.
enum class LanguageType { RU, EN, TR, PL, DE, NL, FI, FR, ES, PT, IT };
ENUM_TABLE(LanguageType, RU, EN, TR, PL, DE, NL, FI, FR, ES, PT, IT)

namespace LanguageTypeExtensions {
/// Null for a value that is no member.
QString GetName(LanguageType language);
/// Converts a name to or from the machine-translation tool's, which calls German "GE".
QString GptLang(const QString& code, bool toGptName);
} // namespace LanguageTypeExtensions

namespace LanguageTypeUtil {
std::vector<LanguageType> All();
/// Throws for a position outside `All`.
LanguageType ById(int id);
} // namespace LanguageTypeUtil

} // namespace Taleon

/*
 * Turns numbers into languages behind one range check, and swaps the single code that the
 * translation tool spells differently.
 */
#include "engine/xliff/LanguageType.h"

namespace Taleon {
namespace {

// Counts on RU being declared first and IT last; a language added after IT would get a null name
// and be refused by `ById`.
bool IsMember(LanguageType language) {
    return language >= LanguageType::RU && language <= LanguageType::IT;
}

} // namespace

QString LanguageTypeExtensions::GetName(LanguageType language) {
    return IsMember(language) ? EnumName(language) : QString();
}

QString LanguageTypeExtensions::GptLang(const QString& code, bool toGptName) {
    if (toGptName) {
        return code == u"DE" ? "GE" : code;
    }
    return code.toUpper() == u"GE" ? "DE" : code;
}

std::vector<LanguageType> LanguageTypeUtil::All() {
    return EnumValues<LanguageType>();
}

LanguageType LanguageTypeUtil::ById(int id) {
    const auto language = static_cast<LanguageType>(id);
    if (!IsMember(language)) {
        throw IndexOutOfRangeException("no language at position " + QString::number(id));
    }
    return language;
}

} // namespace Taleon

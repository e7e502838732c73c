/*
 * Converts gender names and picks the plural form of an entry by its language. PluralIndex returns
 * a position in Forms, so the forms must be stored in the order used here.
 */
#include "core/l10n/Translation.h"

#include "core/config/EnumUtils.h"

namespace Taleon {

TranslationGender TranslationGenderExtensions::ValueOf(const QString& name) {
    return EnumUtils::Require<TranslationGender>(name);
}

QString TranslationGenderExtensions::GetName(TranslationGender gender) {
    return EnumUtils::LowerCaseName(gender);
}

int Translation::PluralIndex(int count) const {
    const int lastDigit = count % 10;
    // True for 10 to 19 in the last two digits: 112 % 100 / 10 is 1.
    const bool isTeen = count % 100 / 10 == 1;
    const bool endsInOne = lastDigit == 1 && !isTeen;
    const int fewOrMany = lastDigit >= 2 && lastDigit <= 4 && !isTeen ? 1 : 2;

    switch (Lang) {
    case Lang::RU: return endsInOne ? 0 : fewOrMany;
    case Lang::PL:
    // Unlike in Russian, only 1 itself takes the first form: 21 gives 2 here but 0 there.
    case Lang::CZ: return count == 1 ? 0 : fewOrMany;
    case Lang::LV:
        if (count == 0) {
            return 0;
        }
        // Latvian has a separate form for zero, so 21 gives 1 and 11 gives 2.
        return endsInOne ? 1 : 2;
    case Lang::EN:
    case Lang::DE:
    case Lang::ES:
    case Lang::IT:
    case Lang::NL:
    case Lang::FI:
    case Lang::PT: return count == 1 ? 0 : 1;
    case Lang::FR: return count == 0 || count == 1 ? 0 : 1;
    default: return 0;
    }
}

} // namespace Taleon

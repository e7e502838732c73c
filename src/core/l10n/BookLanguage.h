#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

/// The language of a book, and the number by which the server knows a language.
enum class BookLanguage {
    RUSSIAN,
    ENGLISH,
    TURKISH,
    POLISH,
    GERMAN,
    NETHERLANDS,
    FINLAND,
    FRENCH,
    SPANISH,
    PORTUGAL,
    ITALIAN
};
ENUM_TABLE(BookLanguage, RUSSIAN, ENGLISH, TURKISH, POLISH, GERMAN, NETHERLANDS, FINLAND, FRENCH, SPANISH, PORTUGAL,
           ITALIAN)

namespace BookLanguageUtil {

std::vector<BookLanguage> All();

} // namespace BookLanguageUtil
} // namespace Taleon

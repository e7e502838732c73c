#pragma once

#include "core/l10n/Lang.h"

namespace Taleon {

enum class TranslationGender { NONE = -1, MALE, FEMALE };
ENUM_TABLE(TranslationGender, NONE, MALE, FEMALE)

namespace TranslationGenderExtensions {

/// Ignores case; throws `ArgumentException` for an unknown name.
TranslationGender ValueOf(const QString& name);
QString GetName(TranslationGender gender);

} // namespace TranslationGenderExtensions

/// One translated entry: a message has one form, a plural or gender entry one for each variant.
struct Translation {
    Taleon::Lang Lang = Taleon::Lang::UNKNOWN;
    /// Without "#".
    QString Key;
    QStringList Forms;

    QString Message() const { return Forms.value(0); }
    /// The form that the entry's own language uses for this count.
    int PluralIndex(int count) const;
};

} // namespace Taleon

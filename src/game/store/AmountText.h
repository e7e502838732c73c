#pragma once

#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"

namespace Taleon {

/// The number, as the language writes it, and its unit in the fitting plural: "3 keys", "1 500 diamants".
inline QString AmountText(const IL10nService& l10n, const QString& unitKey, int count) {
    return LangUtils::LocalNumber(l10n.Lang(), QString::number(count)) + ' ' + l10n.Plural(unitKey, count);
}

} // namespace Taleon

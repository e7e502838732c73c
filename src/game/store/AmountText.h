#pragma once

#include "core/l10n/IL10nService.h"

namespace Taleon {

/// The number and its unit in the fitting plural: "3 keys".
inline QString AmountText(const IL10nService& l10n, const QString& unitKey, int count) {
    return QString::number(count) + ' ' + l10n.Plural(unitKey, count);
}

} // namespace Taleon

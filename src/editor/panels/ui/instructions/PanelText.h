#pragma once

#include <QString>

namespace Taleon::Editor {

/// What a panel stores of a typed text, and shows of a stored one: the instruction writes such values between double
/// quotes, so each double quote becomes a blank, and the ends are trimmed.
inline QString CleanPanelText(QString text) {
    return text.replace('"', ' ').trimmed();
}

} // namespace Taleon::Editor

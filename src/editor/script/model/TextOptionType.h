#pragma once

#include "platform/base/Enums.h"

#include <QStringList>

namespace Taleon::Editor {

/// The kind of a text answer, derived from its values.
enum class TextOptionType { FREE, AD, PAYABLE, PROPERTY, RELATION, PURCHASED };
ENUM_TABLE(TextOptionType, FREE, AD, PAYABLE, PROPERTY, RELATION, PURCHASED)

namespace TextOptionTypeUtils {

QStringList GetNames();
/// The kinds an author may pick: every one but PURCHASED.
QStringList GetNamesForRightPanel();
/// The member of a name in any letter case; FREE for anything else.
TextOptionType TryParse(const QString& value);

} // namespace TextOptionTypeUtils

} // namespace Taleon::Editor

/*
 * Lists the names of the answer kinds and reads a kind back from its name.
 */
#include "editor/script/model/TextOptionType.h"

namespace Taleon::Editor::TextOptionTypeUtils {

QStringList GetNames() {
    QStringList names;
    for (const TextOptionType type : EnumValues<TextOptionType>()) {
        names.append(EnumName(type));
    }
    return names;
}

QStringList GetNamesForRightPanel() {
    QStringList names = GetNames();
    names.removeAll(EnumName(TextOptionType::PURCHASED));
    return names;
}

// "ad" and "Ad" both give AD. PURCHASED is read as well, though the right panel's list leaves it
// out.
TextOptionType TryParse(const QString& value) {
    return ParseEnum<TextOptionType>(value.toUpper(), Qt::CaseSensitive).value_or(TextOptionType::FREE);
}

} // namespace Taleon::Editor::TextOptionTypeUtils

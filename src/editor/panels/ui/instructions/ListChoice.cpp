/*
 * Tells a repeated report from a new pick by comparing both index and key with the place of the
 * shown entry.
 */
#include "editor/panels/ui/instructions/ListChoice.h"

#include "ui/forms/Dropdown.h"

namespace Taleon::Editor {

bool IsNewChoice(const Dropdown& list, const QString& shown, int index, const QString& key) {
    if (shown.isEmpty()) {
        return true;
    }
    const int place = std::max(0, list.GetOptionIndex(shown));
    return index != place || list.GetOptionIndex(key) != place;
}

} // namespace Taleon::Editor

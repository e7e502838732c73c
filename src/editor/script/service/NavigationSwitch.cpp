/*
 * Keeps an on/off flag in the stored settings as 1 or 0, beside one shared change event that Store
 * itself does not raise.
 */
#include "editor/script/service/NavigationSwitch.h"

#include "platform/storage/StoredSettings.h"

namespace Taleon::Editor {

bool NavigationSwitch::IsOn() {
    return !IsStored() || StoredSettings::GetInt(KEY) != 0;
}

bool NavigationSwitch::IsStored() {
    return StoredSettings::HasKey(KEY);
}

void NavigationSwitch::Store(bool on) {
    StoredSettings::SetInt(KEY, on ? 1 : 0);
}

Event<bool>& NavigationSwitch::OnChange() {
    static Event<bool> event;
    return event;
}

} // namespace Taleon::Editor

#pragma once

#include "platform/base/Event.h"

namespace Taleon::Editor {

/// The stored switch of the navigation list's check: while it is on, the navigator rebuilds its list every few seconds.
/// The chapter toolbar turns it; the navigator listens, also when it is made before any toolbar.
class NavigationSwitch {
public:
    static constexpr auto KEY = "isEnabledCheckDirty";

    /// On while nothing is stored, and while anything but 0 is.
    static bool IsOn();
    static bool IsStored();
    /// Stores the switch.
    static void Store(bool on);
    /// Raised with the new state when the switch is turned or announced.
    static Event<bool>& OnChange();
};

} // namespace Taleon::Editor

/*
 * Keeps each switch as a stored integer, 1 for on and 0 for off, and reads it anew at every call,
 * so a change counts at once.
 */
#include "game/base/admin/AdminSwitches.h"

#include "platform/storage/StoredSettings.h"

namespace Taleon {

namespace {

const QString DRAFT_KEY = "draftEnabled";
const QString AUTOPLAY_UI_KEY = "autoplayUIEnabled";

} // namespace

bool AdminSwitches::DraftEnabled() {
    return StoredSettings::GetInt(DRAFT_KEY) != 0;
}

void AdminSwitches::SetDraftEnabled(bool enabled) {
    StoredSettings::SetInt(DRAFT_KEY, enabled ? 1 : 0);
}

// Tells "never set" from "set to off": SetDraftEnabled(false) stores 0, after which this still
// returns true.
bool AdminSwitches::HasSavedDraftEnabling() {
    return StoredSettings::HasKey(DRAFT_KEY);
}

bool AdminSwitches::AutoplayUIEnabled() {
    return StoredSettings::GetInt(AUTOPLAY_UI_KEY) != 0;
}

void AdminSwitches::SetAutoplayUIEnabled(bool enabled) {
    StoredSettings::SetInt(AUTOPLAY_UI_KEY, enabled ? 1 : 0);
}

} // namespace Taleon

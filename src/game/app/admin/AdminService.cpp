#include "game/app/admin/AdminService.h"

#include "platform/storage/StoredSettings.h"

namespace Taleon {
namespace {

const QString DRAFT_KEY = "draftEnabled";

} // namespace

bool AdminService::DraftEnabled() {
    return StoredSettings::GetInt(DRAFT_KEY) != 0;
}

void AdminService::SetDraftEnabled(bool enabled) {
    StoredSettings::SetInt(DRAFT_KEY, enabled ? 1 : 0);
}

bool AdminService::HasSavedDraftEnabling() {
    return StoredSettings::HasKey(DRAFT_KEY);
}

} // namespace Taleon

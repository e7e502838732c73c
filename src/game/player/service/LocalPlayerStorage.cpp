/*
 * Keeps one player record as JSON text under a single settings key, so each save replaces the one
 * before it, whichever player it described.
 */
#include "game/player/service/LocalPlayerStorage.h"

#include "core/util/JsonUtils.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon::LocalPlayerStorage {
namespace {

const QString KEY = "playerInfo";

} // namespace

Ref<PlayerModel> Get() {
    return JsonUtils::FromJson<Ref<PlayerModel>>(StoredSettings::GetString(KEY));
}

void Save(const PlayerModel& player) {
    StoredSettings::SetString(KEY, JsonUtils::ToJson(player));
}

} // namespace Taleon::LocalPlayerStorage

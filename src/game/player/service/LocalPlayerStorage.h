#pragma once

#include "game/player/model/PlayerModel.h"
#include "platform/base/Ref.h"

/// The player record of the last start-up, so that a start-up that fails can still name the player.
namespace Taleon::LocalPlayerStorage {

/// Null when there is none.
Ref<PlayerModel> Get();
void Save(const PlayerModel& player);

} // namespace Taleon::LocalPlayerStorage

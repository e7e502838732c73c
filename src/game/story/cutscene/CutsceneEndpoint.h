#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/player/model/Cutscenes.h"

namespace Taleon {

/// The server's record of the cutscenes that the player has opened.
class CutsceneEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<CutsceneDictResponse> GetByPlayerAndBook(int bookId);
};

} // namespace Taleon

#pragma once

#include "core/ioc/Injection.h"
#include "game/player/model/Cutscenes.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;

/// Fetches the gallery's cutscenes. Nothing is cached, and failures reach the caller.
class CutsceneService : public Object {
public:
    static void Describe(Injections<CutsceneService>& d);

    /// Those that the player has opened in the book.
    Task<std::vector<CutsceneGroupMeta>> GetByPlayerAndBook(int bookId);
    /// Those of every chapter of every book.
    Task<CutsceneResponse> GetAvailableCutscenes();

private:
    Ref<GameApiClient> _apiClient;
};

} // namespace Taleon

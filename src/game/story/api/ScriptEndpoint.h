#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/player/model/Cutscenes.h"

namespace Taleon {

/// The server's chapter scripts, and the cutscenes in them.
class ScriptEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    /// Empty when the server sends no script.
    Task<QString> GetScriptByDraft(int chapterId, bool useDraft);
    /// Of every chapter of every book.
    Task<CutsceneResponse> GetAvailableCutscenes();
};

} // namespace Taleon

#pragma once

#include "engine/instruction/BlockInstruction.h"
#include "engine/method/CallParameters.h"
#include "engine/state/CutsceneGroup.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// A cutscene as it is recorded, by the scan below and by the story player alike.
struct CutsceneRecord {
    static constexpr QChar SHOWN_DELIMETER = u'^';
    static constexpr QChar HIDDEN_DELIMETER = u'_';

    QString Group;
    QString Cutscene; ///< name, name^shown, name_hidden or name^shown_hidden.

    /// From the parameters of a "saveCutscene" call. Without a group, the cutscene is its own.
    static CutsceneRecord From(const CallParameters& parameters);
};

namespace CutscenesParser {
/// The cutscenes of every "saveCutscene" call in the script, read from the calls' named parameters.
Ref<CutsceneGroup> GetCutscenes(const Ref<BlockInstruction>& script);
} // namespace CutscenesParser

} // namespace Taleon

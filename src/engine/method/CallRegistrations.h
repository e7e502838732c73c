#pragma once

#include "engine/method/CallRegistration.h"

namespace Taleon {
class CallInstruction;
}

/// The read-only table of all script commands. Names are matched in any letter case. Handlers are bound to an engine's
/// own copies (`StoryEngine::RequireCall`), never here.
namespace Taleon::CallRegistrations {

inline constexpr auto DEFAULT_BACK = "bBlack";
inline constexpr int DEFAULT_ZOOM_TIME = 1000;

const std::vector<CallRegistration>& All();
bool Contains(const QString& name);
/// Null for an unknown command.
const CallRegistration* Get(const QString& name);

/// The call's arguments, evaluated and, for a known command, completed with positional values and defaults.
CallParameters BuildParams(const CallInstruction& call, const IEvalContext& engine);

/// Whether the command only presents something, and so is passed over while playing on to the next choice.
bool IsIgnoredInAutoplay(const QString& name);

} // namespace Taleon::CallRegistrations

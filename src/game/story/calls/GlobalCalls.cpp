/*
 * Moves values between call parameters, story variables and the engine's globals, and calls Next
 * only after the write.
 */
#include "game/story/calls/GlobalCalls.h"

#include "engine/StoryEngine.h"

namespace Taleon::GlobalCalls {

void Get(StoryEngine& engine, const CallParameters& call) {
    const QString id = call.GetString("id");
    if (id.isEmpty()) {
        return;
    }
    const QString variable = call.GetString("var");
    // The default is made as text, so a default of 5 arrives in the variable as the string "5",
    // just as Set would store it.
    const auto fallback = ExpressionValue::NewString(call.GetString("default"));
    engine.SetVarValue(variable.isEmpty() ? id : variable, engine.GetGlobalValue(id).value_or(fallback));
    engine.Next();
}

void Set(StoryEngine& engine, const CallParameters& call) {
    const QString id = call.GetString("id");
    if (id.isEmpty()) {
        return;
    }
    engine.SetGlobalValue(id, ExpressionValue::NewString(call.GetString("value")));
    engine.Next();
}

} // namespace Taleon::GlobalCalls

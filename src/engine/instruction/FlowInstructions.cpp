/*
 * Passes assignments and jumps to the engine; a missing expression or an absent value leaves the
 * variable as it was.
 */
#include "engine/instruction/FlowInstructions.h"

#include "engine/StoryEngine.h"

namespace Taleon {

void SetInstruction::Execute(StoryEngine& engine) {
    if (const OptionalValue value = Value ? Value->GetValue(engine) : std::nullopt) {
        engine.SetVarValue(Property, *value);
    }
}

void GotoInstruction::Execute(StoryEngine& engine) {
    engine.Jump(*this);
}

} // namespace Taleon

#pragma once

#include "engine/instruction/BlockInstruction.h"
#include "platform/base/Exception.h"

namespace Taleon {

/// Visits everything below `block` in script order, except the branches of conditions.
template <class Action>
void ScanBlock(const BlockInstruction& block, const Action& action) {
    for (const auto& instruction : block.Instructions()) {
        action(*instruction);
        if (const BlockInstruction* nested = instruction->AsBlock()) {
            ScanBlock(*nested, action);
        }
    }
}

/// Scans run before any script function is registered, so a parameter that calls one cannot be known yet.
/// Its instruction is then left out of the scan instead of failing the chapter.
template <class Action>
void SkipIfNotEvaluable(const Action& action) {
    try {
        action();
    } catch (const ArgumentException&) {
        return;
    }
}

} // namespace Taleon

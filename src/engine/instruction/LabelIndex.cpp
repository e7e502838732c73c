#include "engine/instruction/LabelIndex.h"

#include "engine/instruction/BlockInstruction.h"
#include "engine/instruction/FlowInstructions.h"

namespace Taleon {
namespace {

bool IsReachable(const BaseInstruction* node) {
    for (; node->Parent(); node = node->Parent()) {
        if (!node->Parent()->Exposes(*node)) {
            return false;
        }
    }
    return true;
}

} // namespace

LabelIndex::LabelIndex(BlockInstruction& script) {
    script.Walk([this](BaseInstruction& instruction) {
        if (auto* label = instruction.As<LabelInstruction>()) {
            _labels[label->Name].push_back(label);
        }
    });
}

LabelInstruction* LabelIndex::Find(const QString& name) const {
    const auto candidates = _labels.constFind(name);
    if (candidates == _labels.constEnd()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(*candidates, IsReachable);
    return found == candidates->end() ? nullptr : *found;
}

} // namespace Taleon

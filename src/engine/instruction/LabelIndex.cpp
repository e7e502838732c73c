#include "engine/instruction/LabelIndex.h"

#include "engine/instruction/BlockInstruction.h"
#include "engine/instruction/FlowInstructions.h"

#include <QSet>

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
    // A label after one of its name in the same block is found only where that one is, which comes first: it is left
    // out, so that a name written a thousand times in one branch costs a jump what one label does.
    QSet<std::pair<QString, const BlockInstruction*>> placed;
    script.Walk([this, &placed](BaseInstruction& instruction) {
        if (auto* label = instruction.As<LabelInstruction>()) {
            const std::pair<QString, const BlockInstruction*> place{label->Name, label->Parent()};
            if (!placed.contains(place)) {
                placed.insert(place);
                _labels[label->Name].push_back(label);
            }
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

#include "engine/instruction/LabelIndex.h"

#include "engine/instruction/BlockInstruction.h"
#include "engine/instruction/FlowInstructions.h"

#include <QSet>
#include <algorithm>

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
    return FirstReachable(Named(name));
}

LabelInstruction* LabelIndex::Find(const GotoInstruction& jump) const {
    // The index is not changed after it is made, so what it holds of a name stays where it is.
    if (_lastJump != &jump) {
        _lastJump = &jump;
        _lastJumpLabels = Named(jump.Name);
    }
    return FirstReachable(_lastJumpLabels);
}

const LabelIndex::Labels* LabelIndex::Named(const QString& name) const {
    const auto labels = _labels.constFind(name);
    return labels == _labels.constEnd() ? nullptr : &*labels;
}

LabelInstruction* LabelIndex::FirstReachable(const Labels* labels) {
    if (!labels) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(*labels, IsReachable);
    return found == labels->end() ? nullptr : *found;
}

} // namespace Taleon

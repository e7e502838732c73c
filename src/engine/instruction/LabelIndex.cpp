#include "engine/instruction/LabelIndex.h"

#include "engine/instruction/BlockInstruction.h"
#include "engine/instruction/FlowInstructions.h"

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

std::vector<LabelInstruction*> LabelsOf(BlockInstruction& script) {
    std::vector<LabelInstruction*> labels;
    script.WalkBlocksAndLabels([&labels](BaseInstruction& instruction) {
        if (LabelInstruction* label = instruction.AsLabel()) {
            labels.push_back(label);
        }
    });
    return labels;
}

} // namespace

LabelIndex::LabelIndex(BlockInstruction& script) : LabelIndex(LabelsOf(script)) {}

LabelIndex::LabelIndex(const std::vector<LabelInstruction*>& labels) {
    for (LabelInstruction* label : labels) {
        Labels& named = _labels[label->Name];
        // A name written again and again in one block is left out at once.
        if (named.empty() || named.back()->Parent() != label->Parent()) {
            named.push_back(label);
        }
    }
    // A label after one of its name in the same block is found only where that one is, which comes first: it is left
    // out, so that a name written a thousand times in one branch costs a jump what one label does.
    for (Labels& labels : _labels) {
        LeaveOutRepeats(labels);
    }
}

void LabelIndex::LeaveOutRepeats(Labels& labels) {
    if (labels.size() < 2) {
        return;
    }
    // Most names stand in a few places; one written many times is sorted by block once.
    if (labels.size() <= FEW_PLACES) {
        for (std::size_t at = labels.size() - 1; at > 0; --at) {
            const BlockInstruction* block = labels[at]->Parent();
            if (std::any_of(labels.begin(), labels.begin() + std::ptrdiff_t(at),
                            [block](const LabelInstruction* before) { return before->Parent() == block; })) {
                labels.erase(labels.begin() + std::ptrdiff_t(at));
            }
        }
        return;
    }
    std::vector<std::pair<const BlockInstruction*, std::size_t>> byBlock;
    byBlock.reserve(labels.size());
    for (std::size_t at = 0; at < labels.size(); ++at) {
        byBlock.emplace_back(labels[at]->Parent(), at);
    }
    std::ranges::sort(byBlock);
    std::vector<bool> repeated(labels.size(), false);
    for (std::size_t at = 1; at < byBlock.size(); ++at) {
        repeated[byBlock[at].second] = byBlock[at].first == byBlock[at - 1].first;
    }
    std::size_t kept = 0;
    for (std::size_t at = 0; at < labels.size(); ++at) {
        if (!repeated[at]) {
            labels[kept++] = labels[at];
        }
    }
    labels.resize(kept);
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

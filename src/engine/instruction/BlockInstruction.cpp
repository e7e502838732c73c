/*
 * Holds a list of child instructions and steps a cursor through it, going through a nested block
 * before moving past it. Moves of the cursor go through `SetIndex`, which also reports the run as
 * changed. The list is searched by predicate, or by script line through a cached index of the
 * children's lines; `FoundAt` reads that cache from below without filling it.
 */
#include "engine/instruction/BlockInstruction.h"

#include <algorithm>
#include <iterator>

namespace Taleon {

void BlockInstruction::Add(std::unique_ptr<BaseInstruction> child) {
    child->_parent = this;
    child->_position = static_cast<int>(_instructions.size());
    if (child->AsBlock() || child->AsLabel()) {
        AddLandmark(*child);
    }
    _instructions.push_back(std::move(child));
}

void BlockInstruction::ReportRunTo(RunChanges* changes, int number) {
    _runChanges = changes;
    _runNumber = number;
    _runReported = false;
}

BaseInstruction* BlockInstruction::CurrentInstruction() const {
    return _index >= 0 && _index < std::ssize(_instructions) ? _instructions[_index].get() : nullptr;
}

BlockInstruction* BlockInstruction::CurrentBlock() const {
    BaseInstruction* current = CurrentInstruction();
    return current ? current->AsBlock() : nullptr;
}

bool BlockInstruction::HasNext() const {
    const BlockInstruction* nested = CurrentBlock();
    return _index + 1 < std::ssize(_instructions) || (nested && nested->HasNext());
}

// With children A, a block holding B, and C, the calls give A, the block, B, C, then null. The
// block is rewound on entry, so coming to it again gives its content anew.
BaseInstruction* BlockInstruction::GetNext() {
    if (BlockInstruction* nested = CurrentBlock()) {
        if (BaseInstruction* next = nested->GetNext()) {
            return next;
        }
    }
    SetIndex(_index + 1);
    if (BlockInstruction* entered = CurrentBlock()) {
        entered->Rewind();
    }
    return CurrentInstruction();
}

void BlockInstruction::Seek(BaseInstruction& child) {
    // A block taken in through `Adopt` has this parent but keeps position -1, so it too puts the
    // cursor before the first.
    SetIndex(child._parent == this ? child._position : BEFORE_FIRST);
}

bool BlockInstruction::Seek(int index) {
    if (index < BEFORE_FIRST || index >= std::ssize(_instructions)) {
        return false;
    }
    SetIndex(index);
    return true;
}

BaseInstruction* BlockInstruction::Find(const InstructionPredicate& predicate) {
    if (predicate(*this)) {
        return this;
    }
    for (const auto& child : _instructions) {
        if (BaseInstruction* found = child->Find(predicate)) {
            return found;
        }
    }
    return nullptr;
}

BaseInstruction* BlockInstruction::Find2(int line) {
    if (line == Line) {
        return this;
    }
    // The children's lines side by side: a long chapter's root has tens of thousands of children, each elsewhere. The
    // first line of each stretch of them is searched first, in a few hundred bytes, and then the one stretch.
    if (_childLines.size() != _instructions.size()) {
        // The sizes differ after an `Add`; a changed line in a child already read is not noticed.
        _childLines.clear();
        _stretchLines.clear();
        for (const auto& child : _instructions) {
            if (_childLines.size() % STRETCH == 0) {
                _stretchLines.push_back(child->Line);
            }
            _childLines.push_back(child->Line);
        }
    }
    const auto stretch = std::size_t(std::ranges::lower_bound(_stretchLines, line) - _stretchLines.begin());
    const auto from = _childLines.begin() + std::ptrdiff_t(stretch == 0 ? 0 : (stretch - 1) * STRETCH);
    const auto to = _childLines.begin() + std::ptrdiff_t(std::min(_childLines.size(), stretch * STRETCH));
    const auto atOrAfter = std::size_t(std::lower_bound(from, to, line) - _childLines.begin());
    if (atOrAfter < _instructions.size() && _childLines[atOrAfter] == line) {
        return _instructions[atOrAfter].get();
    }
    // No child begins at the line, so the last one before it is the one that can hold it.
    return atOrAfter == 0 ? nullptr : _instructions[atOrAfter - 1]->Find2(line);
}

bool BlockInstruction::FoundAt(const BaseInstruction& node, int line) {
    if (node.Line != line) {
        return false;
    }
    for (const BaseInstruction* child = &node; const BlockInstruction* block = child->Parent(); child = block) {
        // A branch of a condition is kept outside the list, and the condition searches otherwise.
        const std::vector<int>& lines = block->_childLines;
        if (child->_position < 0 || block->Line == line || lines.size() != block->_instructions.size()) {
            return false;
        }
        const auto at = std::size_t(child->_position);
        // The search takes the first child at the line, or goes into the one before the first after it.
        const bool taken = child == &node ? at == 0 || lines[at - 1] < line
                                          : lines[at] < line && (at + 1 == lines.size() || lines[at + 1] > line);
        if (!taken) {
            return false;
        }
    }
    return true;
}

void BlockInstruction::Walk(const InstructionVisitor& visitor) {
    visitor(*this);
    for (const auto& child : _instructions) {
        child->Walk(visitor);
    }
}

} // namespace Taleon

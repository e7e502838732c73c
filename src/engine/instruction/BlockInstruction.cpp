#include "engine/instruction/BlockInstruction.h"

namespace Taleon {

void BlockInstruction::Add(std::unique_ptr<BaseInstruction> child) {
    child->_parent = this;
    child->_position = static_cast<int>(_instructions.size());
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
    const auto atOrAfter = std::ranges::lower_bound(_instructions, line, {}, &BaseInstruction::Line);
    if (atOrAfter != _instructions.end() && (*atOrAfter)->Line == line) {
        return atOrAfter->get();
    }
    return atOrAfter == _instructions.begin() ? nullptr : (*std::prev(atOrAfter))->Find2(line);
}

void BlockInstruction::Walk(const InstructionVisitor& visitor) {
    visitor(*this);
    for (const auto& child : _instructions) {
        child->Walk(visitor);
    }
}

} // namespace Taleon

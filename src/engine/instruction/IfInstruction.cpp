/*
 * Picks one of two branches and keeps the pick in _currentBlock, which stepping, searching and
 * saving then follow. Execute sets it from the condition, Find2 from a line, RestoreRun from a
 * mark.
 */
#include "engine/instruction/IfInstruction.h"

#include "engine/StoryEngine.h"

namespace Taleon {

IfInstruction::IfInstruction() {
    Adopt(_ifBlock);
    Adopt(_elseBlock);
}

bool IfInstruction::ProcessCondition(const IEvalContext& engine) const {
    return LogicOperationExpression && LogicOperationExpression->IsTrue(engine);
}

void IfInstruction::Execute(StoryEngine& engine) {
    engine.NoteBranching();
    Select(ProcessCondition(engine) ? &_ifBlock : &_elseBlock);
    // A branch entered before, as in a loop, must start over.
    _currentBlock->Rewind();
}

BaseInstruction* IfInstruction::Find(const InstructionPredicate& predicate) {
    if (predicate(*this)) {
        return this;
    }
    return _currentBlock ? _currentBlock->Find(predicate) : nullptr;
}

BaseInstruction* IfInstruction::Find2(int line) {
    if (line == Line) {
        return this;
    }
    const bool inElse = !_elseBlock.Instructions().empty() && line >= _elseBlock.Line;
    Select(inElse ? &_elseBlock : &_ifBlock);

    BaseInstruction* found = _currentBlock->Find2(line);
    if (found == _currentBlock) { // A branch shares its line with its first instruction.
        found = _currentBlock->Instructions().empty() ? nullptr : _currentBlock->Instructions().front().get();
    }
    return found ? found : this;
}

void IfInstruction::SaveRun(std::vector<int>& marks) const {
    // Exactly one mark, which RestoreRun reads back with the same codes.
    marks.push_back(_currentBlock == &_ifBlock ? 1 : _currentBlock == &_elseBlock ? 2 : 0);
}

void IfInstruction::RestoreRun(const int*& marks) {
    const int branch = *marks++;
    Select(branch == 1 ? &_ifBlock : branch == 2 ? &_elseBlock : nullptr);
}

// Visits both branches, whichever is selected, unlike Find.
void IfInstruction::Walk(const InstructionVisitor& visitor) {
    visitor(*this);
    _ifBlock.Walk(visitor);
    _elseBlock.Walk(visitor);
}

} // namespace Taleon

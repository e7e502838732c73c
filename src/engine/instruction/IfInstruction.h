#pragma once

#include "engine/instruction/BlockInstruction.h"

namespace Taleon {

/// A condition. Its own list stays empty: stepping goes through the branch that executing it selects.
class IfInstruction final : public BlockInstruction {
public:
    /// Null, which counts as false, only after a syntax error.
    ExpressionPtr LogicOperationExpression;

    IfInstruction();

    BlockInstruction& IfBlockInstruction() { return _ifBlock; }
    BlockInstruction& ElseBlockInstruction() { return _elseBlock; }
    const BlockInstruction& IfBlockInstruction() const { return _ifBlock; }
    const BlockInstruction& ElseBlockInstruction() const { return _elseBlock; }
    BlockInstruction* CurrentBlockInstruction() const { return _currentBlock; }

    bool ProcessCondition(const IEvalContext& engine) const;

    void Execute(StoryEngine& engine) override;
    bool HasNext() const override { return _currentBlock && _currentBlock->HasNext(); }
    BaseInstruction* GetNext() override { return _currentBlock ? _currentBlock->GetNext() : nullptr; }
    void Rewind() override { Select(nullptr); }
    void Seek(BaseInstruction& branch) override { Select(branch.AsBlock()); }
    bool Exposes(const BaseInstruction& branch) const override { return &branch == _currentBlock; }
    void SaveRun(std::vector<int>& marks) const override;
    void RestoreRun(const int*& marks) override;

    BaseInstruction* Find(const InstructionPredicate& predicate) override;
    /// Selects the branch that holds the line. A line on which nothing begins gives the condition itself.
    BaseInstruction* Find2(int line) override;
    void Walk(const InstructionVisitor& visitor) override;

private:
    void Select(BlockInstruction* branch) {
        _currentBlock = branch;
        RunChanged();
    }

    BlockInstruction _ifBlock;
    BlockInstruction _elseBlock;
    BlockInstruction* _currentBlock = nullptr;
};

} // namespace Taleon

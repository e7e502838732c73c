#pragma once

#include "engine/instruction/BaseInstruction.h"

namespace Taleon {

/// Instructions in script order, with a cursor that hands them out: a nested block first, then its content.
/// A block is rewound whenever it is handed out, so a jump only has to move the cursors above its target.
class BlockInstruction : public BaseInstruction {
public:
    using List = std::vector<std::unique_ptr<BaseInstruction>>;

    static constexpr int BEFORE_FIRST = -1;

    void Add(std::unique_ptr<BaseInstruction> child);
    const List& Instructions() const { return _instructions; }

    /// The position of the child last handed out.
    int Index() const { return _index; }
    BaseInstruction* CurrentInstruction() const;

    virtual bool HasNext() const;
    /// Null once the block has run out.
    virtual BaseInstruction* GetNext();
    virtual void Rewind() { _index = BEFORE_FIRST; }

    /// Makes stepping go on from `child`. Anything else than a child puts the cursor before the first.
    virtual void Seek(BaseInstruction& child);
    /// False, and no change, for an index that is neither `BEFORE_FIRST` nor a child's.
    bool Seek(int index);
    /// Writes where a run stands in this block, and reads it back, so that a run can be taken up again where it stood.
    virtual void SaveRun(std::vector<int>& marks) const { marks.push_back(_index); }
    virtual void RestoreRun(const int*& marks) { _index = *marks++; }
    /// Whether searches look into `child`.
    virtual bool Exposes(const BaseInstruction& /*child*/) const { return true; }

    BlockInstruction* AsBlock() final { return this; }
    void Execute(StoryEngine&) override {}
    BaseInstruction* Find(const InstructionPredicate& predicate) override;
    BaseInstruction* Find2(int line) override;
    void Walk(const InstructionVisitor& visitor) override;

protected:
    /// Becomes the parent of a block that is kept outside the list.
    void Adopt(BlockInstruction& block) { block._parent = this; }

private:
    BlockInstruction* CurrentBlock() const;

    List _instructions;
    int _index = BEFORE_FIRST;
};

} // namespace Taleon

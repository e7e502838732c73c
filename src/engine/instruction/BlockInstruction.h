#pragma once

#include "engine/instruction/BaseInstruction.h"

namespace Taleon {

/// The numbers of the blocks whose cursors have changed since they were last read, each once.
using RunChanges = std::vector<int>;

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
    virtual void Rewind() { SetIndex(BEFORE_FIRST); }

    /// Makes stepping go on from `child`. Anything else than a child puts the cursor before the first.
    virtual void Seek(BaseInstruction& child);
    /// False, and no change, for an index that is neither `BEFORE_FIRST` nor a child's.
    bool Seek(int index);
    /// Writes where a run stands in this block, and reads it back, so that a run can be taken up again where it stood.
    virtual void SaveRun(std::vector<int>& marks) const { marks.push_back(_index); }
    virtual void RestoreRun(const int*& marks) { SetIndex(*marks++); }
    /// Makes the block add `number` to `changes` as soon as what `SaveRun` writes changes, until it is read out of
    /// them: one who puts runs aside then reads only the blocks that changed. Null reports to none.
    void ReportRunTo(RunChanges* changes, int number);
    bool ReportsRunTo(const RunChanges* changes) const { return _runChanges == changes; }
    /// The change has been read: the next one is reported again.
    void RunChangeRead() { _runReported = false; }
    /// Reports a change of the run, where it is asked for. Each write of what `SaveRun` saves calls it.
    void RunChanged() {
        if (_runChanges && !_runReported) {
            _runReported = true;
            _runChanges->push_back(_runNumber);
        }
    }
    /// Whether searches look into `child`.
    virtual bool Exposes(const BaseInstruction& /*child*/) const { return true; }

    BlockInstruction* AsBlock() final { return this; }
    void Execute(StoryEngine&) override {}
    BaseInstruction* Find(const InstructionPredicate& predicate) override;
    BaseInstruction* Find2(int line) override;
    /// Whether `Find2(line)` of the root above `node` gives `node`, told from the lines of the blocks on the way up
    /// where each has searched its children by line before. False where it cannot be told so.
    static bool FoundAt(const BaseInstruction& node, int line);
    void Walk(const InstructionVisitor& visitor) override;
    /// Visits this block and the blocks and labels below it, in the order of `Walk`, without coming to any other
    /// instruction: a long chapter's lines are mostly text, which need not be read for its labels and cursors.
    template <class Visit>
    void WalkBlocksAndLabels(const Visit& visit) {
        visit(static_cast<BaseInstruction&>(*this));
        for (BaseInstruction* landmark : _landmarks) {
            if (BlockInstruction* block = landmark->AsBlock()) {
                block->WalkBlocksAndLabels(visit);
            } else {
                visit(*landmark);
            }
        }
    }

protected:
    /// Becomes the parent of a block that is kept outside the list, which walks come to after the blocks of the list.
    void Adopt(BlockInstruction& block) {
        block._parent = this;
        AddLandmark(block);
    }

private:
    BlockInstruction* CurrentBlock() const;
    void AddLandmark(BaseInstruction& landmark) {
        // Most blocks that have any have two: a choice's answers, a condition's branches.
        if (_landmarks.empty()) {
            _landmarks.reserve(2);
        }
        _landmarks.push_back(&landmark);
    }
    void SetIndex(int index) {
        _index = index;
        RunChanged();
    }

    List _instructions;
    /// The children that are blocks or labels, and the blocks kept outside the list, in the order that walks take.
    std::vector<BaseInstruction*> _landmarks;
    /// The children's lines, in their order, as `Find2` last read them: they are set before a child is added. And the
    /// first of each stretch of them.
    static constexpr std::size_t STRETCH = 64;
    std::vector<int> _childLines;
    std::vector<int> _stretchLines;
    int _index = BEFORE_FIRST;
    RunChanges* _runChanges = nullptr;
    int _runNumber = 0;
    bool _runReported = false;
};

} // namespace Taleon

#pragma once

#include "engine/instruction/BlockInstruction.h"

#include <span>

namespace Taleon {

/// The cursors of a tree, as its blocks' `SaveRun` writes them, kept side by side in script order and brought up to
/// date from the blocks that report a change. The blocks lie all over the memory: a copy of the cursors costs a copy
/// of one array, and going back to one writes only the blocks whose cursors differ.
class RunCursors {
public:
    RunCursors() = default;
    RunCursors(const RunCursors&) = delete;
    RunCursors& operator=(const RunCursors&) = delete;
    ~RunCursors() { Release(); }

    /// The cursors of the tree under `root` as they stand now. Read from the whole tree the first time, or when
    /// another has since been given its changes; after that from the blocks that changed.
    const std::vector<int>& Read(BlockInstruction& root);
    /// The cursors read last as a number: equal where they are.
    std::size_t Sum() const { return _sum; }
    /// Puts the tree under `root` back to `marks`, read by `Read` over it, writing only the blocks that differ.
    void Restore(BlockInstruction& root, const std::vector<int>& marks, std::size_t sum);
    /// The blocks no longer report their changes.
    void Release();

private:
    void TakeWhole(BlockInstruction& root);
    std::span<int> MarksOf(std::size_t block);
    static std::size_t SumOf(std::size_t block, std::span<const int> marks);

    std::vector<BlockInstruction*> _blocks;
    /// Where the marks of each block begin, one more for the end, and the block of each mark.
    std::vector<int> _starts;
    std::vector<int> _blockOfMark;
    std::vector<int> _marks;
    std::size_t _sum = 0;
    RunChanges _changed;
    std::vector<int> _read;
};

} // namespace Taleon

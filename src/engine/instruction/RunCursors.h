#pragma once

#include "engine/instruction/BlockInstruction.h"

#include <memory>
#include <span>

namespace Taleon {

/// The cursors of a tree as one who put them aside holds them: shared pieces of the marks that its blocks' `SaveRun`
/// writes, in script order, held in shared groups of pieces. A copy shares every group, so it costs a pointer for each.
class RunMarks {
public:
    /// The marks one after the other, as the blocks write them in script order.
    std::vector<int> Flat() const;

private:
    friend class RunCursors;
    using Piece = std::shared_ptr<std::vector<int>>;
    using Group = std::shared_ptr<std::vector<Piece>>;
    std::vector<Group> _groups;
};

/// The cursors of a tree, as its blocks' `SaveRun` writes them, kept side by side in script order, in pieces of a few
/// hundred marks and groups of a few pieces, and brought up to date from the blocks that report a change. The blocks
/// lie all over the memory: a copy of the cursors shares the groups, a change copies only its group and its piece
/// once, and going back to one compares the groups, then the pieces of those that differ, and reads only the pieces
/// that differ, writing only the blocks whose cursors differ. So a long chapter's places cost a pointer for each few
/// thousand marks.
class RunCursors {
public:
    RunCursors() = default;
    RunCursors(const RunCursors&) = delete;
    RunCursors& operator=(const RunCursors&) = delete;
    ~RunCursors() { Release(); }

    /// The cursors of the tree under `root` as they stand now. Read from the whole tree the first time, or when
    /// another has since been given its changes; after that from the blocks that changed.
    RunMarks Read(BlockInstruction& root);
    /// The cursors read last as a number: equal where they are.
    std::size_t Sum() const { return _sum; }
    /// Puts the tree under `root` back to `marks`, read by `Read` over it, writing only the blocks that differ.
    void Restore(BlockInstruction& root, const RunMarks& marks, std::size_t sum);
    /// The blocks no longer report their changes.
    void Release();

private:
    /// Marks of a piece at most. A block writes a few.
    static constexpr std::size_t PIECE = 256;
    /// Pieces of a group.
    static constexpr std::size_t GROUP = 16;

    void BringUpToDate(BlockInstruction& root);
    void TakeWhole(BlockInstruction& root);
    static const std::vector<int>& PieceOf(const RunMarks& marks, std::size_t piece) {
        return *(*marks._groups[piece / GROUP])[piece % GROUP];
    }
    const std::vector<int>& PieceAt(std::size_t piece) const { return PieceOf(_marks, piece); }
    std::span<const int> MarksOf(std::size_t block, const std::vector<int>& piece) const;
    /// The piece of `block`, copied first, with its group, where a place shares it.
    std::vector<int>& PieceToWrite(std::size_t block);
    /// Writes the blocks of the piece whose marks differ from `wanted`'s.
    void RestorePiece(std::size_t piece, const std::vector<int>& wanted);
    static std::size_t SumOf(std::size_t block, std::span<const int> marks);

    std::vector<BlockInstruction*> _blocks;
    /// For each block: its piece, and where its marks begin and end there. For each mark, its block, at `PIECE` places
    /// for each piece.
    std::vector<int> _pieceOf;
    std::vector<int> _begins;
    std::vector<int> _ends;
    std::vector<int> _blockOfMark;
    RunMarks _marks;
    /// The groups that a place may hold too, and the pieces of the others that a place may hold: a piece of a group
    /// that a place holds is shared with it whatever its flag says.
    std::vector<bool> _groupShared;
    std::vector<bool> _pieceShared;
    std::size_t _sum = 0;
    RunChanges _changed;
    std::vector<int> _read;
};

} // namespace Taleon

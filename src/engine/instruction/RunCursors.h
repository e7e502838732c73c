#pragma once

#include "engine/instruction/BlockInstruction.h"

#include <memory>
#include <span>

namespace Taleon {

/// The cursors of a tree as one who put them aside holds them: a version of the marks that its blocks' `SaveRun`
/// writes, in script order. The versions taken from one tree hang together: the latest holds the marks whole, and
/// each other holds only the blocks in which it differs from the next one towards it. A copy shares the version, so
/// it costs a pointer.
class RunMarks {
public:
    /// The marks one after the other, as the blocks write them in script order.
    std::vector<int> Flat() const;

private:
    friend class RunCursors;
    struct Version {
        Version() = default;
        Version(const Version&) = delete;
        Version& operator=(const Version&) = delete;
        ~Version();

        /// Towards the version that holds the marks whole; null for that one.
        std::shared_ptr<Version> Next;
        /// That version's marks whole; another's marks where they differ from the next one's, each run as where it
        /// begins, how many marks it has, then the marks.
        std::vector<int> Marks;
    };
    std::shared_ptr<Version> _version;
};

/// The cursors of a tree, as its blocks' `SaveRun` writes them, kept side by side in script order and brought up to
/// date from the blocks that report a change. Taking them where some changed makes the marks kept so far the
/// differences of a version before; going back to a version walks from the latest to it, turning each difference
/// round on the way, and writes only the blocks that differ. So a place costs the blocks changed since the last one,
/// and going back costs the blocks changed since that place, whatever the length of the chapter: the editor's check
/// goes back to the place taken last, most often.
class RunCursors {
public:
    RunCursors() = default;
    RunCursors(const RunCursors&) = delete;
    RunCursors& operator=(const RunCursors&) = delete;
    ~RunCursors() { Release(); }

    /// The cursors of the tree under `root` as they stand now. Read from the whole tree the first time; when another
    /// has since been given its changes, every block is compared; after that only the blocks that changed are read.
    RunMarks Read(BlockInstruction& root);
    /// The cursors read last as a number: equal where they are.
    std::size_t Sum() const { return _sum; }
    /// Puts the tree under `root` back to `marks`, read by `Read` over it, writing only the blocks that differ.
    void Restore(BlockInstruction& root, const RunMarks& marks, std::size_t sum);
    /// The blocks no longer report their changes. The versions handed out keep their marks.
    void Release();
    /// The blocks of the tree in script order, as a walk of it finds them, so that the tree need not be walked again
    /// when the cursors are first read. The root comes first.
    void KnowBlocks(std::shared_ptr<const std::vector<BlockInstruction*>> blocks) { _known = std::move(blocks); }

private:
    using Version = RunMarks::Version;

    /// Makes the blocks report to this one again, where another has taken them, counting each as changed.
    void Follow(BlockInstruction& root);
    void TakeWhole(BlockInstruction& root);
    void TakeBlock(BlockInstruction& block, std::vector<int>& marks);
    /// Makes `wanted`, which leads to the latest version, the latest, turning the differences on the way round, and
    /// notes the blocks that they name.
    void MakeLatest(const std::shared_ptr<Version>& wanted);
    /// Writes each noted or changed block whose marks differ from the latest version's.
    void WriteDiffering();
    std::span<int> MarksOf(std::size_t block) {
        return std::span(_latest->Marks).subspan(std::size_t(_begins[block]), std::size_t(_counts[block]));
    }
    void ReadBlock(std::size_t block) {
        _read.clear();
        _blocks[block]->SaveRun(_read);
    }
    static std::size_t SumOf(std::size_t block, std::span<const int> marks);

    std::vector<BlockInstruction*> _blocks;
    std::shared_ptr<const std::vector<BlockInstruction*>> _known;
    /// For each block: where its marks begin, and how many it writes. For each mark, its block.
    std::vector<int> _begins;
    std::vector<int> _counts;
    std::vector<int> _blockOfMark;
    std::shared_ptr<Version> _latest;
    std::size_t _sum = 0;
    RunChanges _changed;
    std::vector<int> _read;
    std::vector<int> _noted;
    std::vector<std::shared_ptr<Version>> _path;
};

} // namespace Taleon

#include "engine/instruction/RunCursors.h"

#include <QHashFunctions>
#include <algorithm>
#include <cstring>

namespace Taleon {
namespace {

/// Where two runs of marks first differ. A piece that differs from the one wanted holds few marks that differ, so the
/// runs are compared a span at a time, which the library does many marks at once.
std::vector<int>::const_iterator FirstDifference(std::vector<int>::const_iterator at,
                                                 std::vector<int>::const_iterator end,
                                                 std::vector<int>::const_iterator wanted) {
    constexpr std::ptrdiff_t SPAN = 16;
    while (end - at >= SPAN && std::memcmp(&*at, &*wanted, SPAN * sizeof(int)) == 0) {
        at += SPAN;
        wanted += SPAN;
    }
    return std::mismatch(at, end, wanted).first;
}

} // namespace

std::vector<int> RunMarks::Flat() const {
    std::vector<int> marks;
    for (const Group& group : _groups) {
        for (const Piece& piece : *group) {
            marks.insert(marks.end(), piece->begin(), piece->end());
        }
    }
    return marks;
}

RunMarks RunCursors::Read(BlockInstruction& root) {
    BringUpToDate(root);
    _groupShared.assign(_groupShared.size(), true);
    return _marks;
}

void RunCursors::Restore(BlockInstruction& root, const RunMarks& marks, std::size_t sum) {
    if (_blocks.empty() || !root.ReportsRunTo(&_changed)) {
        TakeWhole(root);
    }
    Q_ASSERT(marks._groups.size() == _marks._groups.size());
    // A block changed since the marks were last read is compared as it stands, and the kept marks are not brought up
    // to date: those that differ from the place's are let go below, and copying them first cost most of a return.
    const std::size_t changed = _changed.size();
    for (std::size_t at = 0; at < changed; ++at) {
        const auto block = std::size_t(_changed[at]);
        _read.clear();
        _blocks[block]->SaveRun(_read);
        const std::span<const int> wanted = MarksOf(block, PieceOf(marks, std::size_t(_pieceOf[block])));
        if (!std::ranges::equal(_read, wanted)) {
            const int* written = wanted.data();
            _blocks[block]->RestoreRun(written);
        }
    }
    for (std::size_t group = 0; group < _marks._groups.size(); ++group) {
        const RunMarks::Group& wanted = marks._groups[group];
        if (_marks._groups[group] == wanted) {
            continue;
        }
        for (std::size_t at = 0; at < wanted->size(); ++at) {
            if ((*_marks._groups[group])[at] != (*wanted)[at]) {
                RestorePiece(group * GROUP + at, *(*wanted)[at]);
            }
        }
        _marks._groups[group] = wanted;
        _groupShared[group] = true;
    }
    // The blocks written hold the marks now.
    for (const int number : _changed) {
        _blocks[std::size_t(number)]->RunChangeRead();
    }
    _changed.clear();
    _sum = sum;
}

void RunCursors::RestorePiece(std::size_t piece, const std::vector<int>& wanted) {
    const std::vector<int>& held = PieceAt(piece);
    const int* blockAt = _blockOfMark.data() + piece * PIECE;
    for (auto at = held.begin();;) {
        at = FirstDifference(at, held.end(), wanted.begin() + (at - held.begin()));
        if (at == held.end()) {
            break;
        }
        const auto block = std::size_t(blockAt[at - held.begin()]);
        const int* written = wanted.data() + _begins[block];
        _blocks[block]->RestoreRun(written);
        at = held.begin() + _ends[block];
    }
}

void RunCursors::Release() {
    if (!_blocks.empty() && _blocks.front()->ReportsRunTo(&_changed)) {
        for (BlockInstruction* block : _blocks) {
            block->ReportRunTo(nullptr, 0);
        }
    }
    _blocks.clear();
    _pieceOf.clear();
    _begins.clear();
    _ends.clear();
    _blockOfMark.clear();
    _marks._groups.clear();
    _groupShared.clear();
    _pieceShared.clear();
    _changed.clear();
    _sum = 0;
}

void RunCursors::BringUpToDate(BlockInstruction& root) {
    if (_blocks.empty() || !root.ReportsRunTo(&_changed)) {
        TakeWhole(root);
        return;
    }
    for (const int number : _changed) {
        const auto block = std::size_t(number);
        _blocks[block]->RunChangeRead();
        _read.clear();
        _blocks[block]->SaveRun(_read);
        _sum += SumOf(block, _read) - SumOf(block, MarksOf(block, PieceAt(std::size_t(_pieceOf[block]))));
        std::ranges::copy(_read, PieceToWrite(block).begin() + _begins[block]);
    }
    _changed.clear();
}

void RunCursors::TakeWhole(BlockInstruction& root) {
    Release();
    std::vector<RunMarks::Piece> pieces;
    root.Walk([this, &pieces](BaseInstruction& instruction) {
        if (BlockInstruction* block = instruction.AsBlock()) {
            const int number = int(_blocks.size());
            _read.clear();
            block->SaveRun(_read);
            Q_ASSERT(_read.size() <= PIECE);
            if (pieces.empty() || pieces.back()->size() + _read.size() > PIECE) {
                pieces.push_back(std::make_shared<std::vector<int>>());
                _blockOfMark.resize((pieces.size() - 1) * PIECE);
            }
            std::vector<int>& piece = *pieces.back();
            _blocks.push_back(block);
            _pieceOf.push_back(int(pieces.size()) - 1);
            _begins.push_back(int(piece.size()));
            piece.insert(piece.end(), _read.begin(), _read.end());
            _ends.push_back(int(piece.size()));
            _blockOfMark.resize((pieces.size() - 1) * PIECE + piece.size(), number);
            _sum += SumOf(std::size_t(number), _read);
            block->ReportRunTo(&_changed, number);
        }
    });
    for (std::size_t first = 0; first < pieces.size(); first += GROUP) {
        const auto end = pieces.begin() + std::ptrdiff_t(std::min(pieces.size(), first + GROUP));
        _marks._groups.push_back(
            std::make_shared<std::vector<RunMarks::Piece>>(pieces.begin() + std::ptrdiff_t(first), end));
    }
    _groupShared.assign(_marks._groups.size(), false);
    _pieceShared.assign(pieces.size(), false);
}

std::span<const int> RunCursors::MarksOf(std::size_t block, const std::vector<int>& piece) const {
    return std::span(piece).subspan(std::size_t(_begins[block]), std::size_t(_ends[block] - _begins[block]));
}

std::vector<int>& RunCursors::PieceToWrite(std::size_t block) {
    const auto piece = std::size_t(_pieceOf[block]);
    const std::size_t group = piece / GROUP;
    RunMarks::Group& pieces = _marks._groups[group];
    if (_groupShared[group]) {
        // Each of its pieces stays shared with the place that holds the group.
        pieces = std::make_shared<std::vector<RunMarks::Piece>>(*pieces);
        _groupShared[group] = false;
        const std::size_t first = group * GROUP;
        std::fill(_pieceShared.begin() + std::ptrdiff_t(first),
                  _pieceShared.begin() + std::ptrdiff_t(first + pieces->size()), true);
    }
    RunMarks::Piece& marks = (*pieces)[piece % GROUP];
    if (_pieceShared[piece]) {
        marks = std::make_shared<std::vector<int>>(*marks);
        _pieceShared[piece] = false;
    }
    return *marks;
}

std::size_t RunCursors::SumOf(std::size_t block, std::span<const int> marks) {
    return qHashRange(marks.begin(), marks.end(), block);
}

} // namespace Taleon

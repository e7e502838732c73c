#include "engine/instruction/RunCursors.h"

#include <QHashFunctions>
#include <algorithm>

namespace Taleon {

std::vector<int> RunMarks::Flat() const {
    std::vector<int> marks;
    for (const Piece& piece : _pieces) {
        marks.insert(marks.end(), piece->begin(), piece->end());
    }
    return marks;
}

RunMarks RunCursors::Read(BlockInstruction& root) {
    BringUpToDate(root);
    _shared.assign(_shared.size(), true);
    return _marks;
}

void RunCursors::Restore(BlockInstruction& root, const RunMarks& marks, std::size_t sum) {
    BringUpToDate(root);
    Q_ASSERT(marks._pieces.size() == _marks._pieces.size());
    for (std::size_t piece = 0; piece < _marks._pieces.size(); ++piece) {
        const RunMarks::Piece& wanted = marks._pieces[piece];
        if (_marks._pieces[piece] == wanted) {
            continue;
        }
        const std::vector<int>& held = *_marks._pieces[piece];
        const int* blockAt = _blockOfMark.data() + piece * PIECE;
        for (auto at = held.begin();;) {
            at = std::mismatch(at, held.end(), wanted->begin() + (at - held.begin())).first;
            if (at == held.end()) {
                break;
            }
            const auto block = std::size_t(blockAt[at - held.begin()]);
            const int* written = wanted->data() + _begins[block];
            _blocks[block]->RestoreRun(written);
            at = held.begin() + _ends[block];
        }
        _marks._pieces[piece] = wanted;
        _shared[piece] = true;
    }
    // The blocks written hold the marks now.
    for (const int number : _changed) {
        _blocks[std::size_t(number)]->RunChangeRead();
    }
    _changed.clear();
    _sum = sum;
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
    _marks._pieces.clear();
    _shared.clear();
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
        _sum += SumOf(block, _read) - SumOf(block, MarksOf(block, *_marks._pieces[std::size_t(_pieceOf[block])]));
        std::ranges::copy(_read, PieceToWrite(block).begin() + _begins[block]);
    }
    _changed.clear();
}

void RunCursors::TakeWhole(BlockInstruction& root) {
    Release();
    root.Walk([this](BaseInstruction& instruction) {
        if (BlockInstruction* block = instruction.AsBlock()) {
            const int number = int(_blocks.size());
            _read.clear();
            block->SaveRun(_read);
            Q_ASSERT(_read.size() <= PIECE);
            if (_marks._pieces.empty() || _marks._pieces.back()->size() + _read.size() > PIECE) {
                _marks._pieces.push_back(std::make_shared<std::vector<int>>());
                _blockOfMark.resize((_marks._pieces.size() - 1) * PIECE);
            }
            std::vector<int>& piece = *_marks._pieces.back();
            _blocks.push_back(block);
            _pieceOf.push_back(int(_marks._pieces.size()) - 1);
            _begins.push_back(int(piece.size()));
            piece.insert(piece.end(), _read.begin(), _read.end());
            _ends.push_back(int(piece.size()));
            _blockOfMark.resize((_marks._pieces.size() - 1) * PIECE + piece.size(), number);
            _sum += SumOf(std::size_t(number), _read);
            block->ReportRunTo(&_changed, number);
        }
    });
    _shared.assign(_marks._pieces.size(), false);
}

std::span<const int> RunCursors::MarksOf(std::size_t block, const std::vector<int>& piece) const {
    return std::span(piece).subspan(std::size_t(_begins[block]), std::size_t(_ends[block] - _begins[block]));
}

std::vector<int>& RunCursors::PieceToWrite(std::size_t block) {
    const auto piece = std::size_t(_pieceOf[block]);
    if (_shared[piece]) {
        _marks._pieces[piece] = std::make_shared<std::vector<int>>(*_marks._pieces[piece]);
        _shared[piece] = false;
    }
    return *_marks._pieces[piece];
}

std::size_t RunCursors::SumOf(std::size_t block, std::span<const int> marks) {
    return qHashRange(marks.begin(), marks.end(), block);
}

} // namespace Taleon

#include "engine/instruction/RunCursors.h"

#include <QHashFunctions>
#include <algorithm>

namespace Taleon {

const std::vector<int>& RunCursors::Read(BlockInstruction& root) {
    if (_blocks.empty() || !root.ReportsRunTo(&_changed)) {
        TakeWhole(root);
        return _marks;
    }
    for (const int number : _changed) {
        const auto block = std::size_t(number);
        _blocks[block]->RunChangeRead();
        _read.clear();
        _blocks[block]->SaveRun(_read);
        const std::span<int> kept = MarksOf(block);
        _sum += SumOf(block, _read) - SumOf(block, kept);
        std::ranges::copy(_read, kept.begin());
    }
    _changed.clear();
    return _marks;
}

void RunCursors::Restore(BlockInstruction& root, const std::vector<int>& marks, std::size_t sum) {
    Read(root);
    Q_ASSERT(marks.size() == _marks.size());
    for (auto at = _marks.begin();;) {
        at = std::mismatch(at, _marks.end(), marks.begin() + (at - _marks.begin())).first;
        if (at == _marks.end()) {
            break;
        }
        const auto block = std::size_t(_blockOfMark[std::size_t(at - _marks.begin())]);
        const int* written = marks.data() + _starts[block];
        _blocks[block]->RestoreRun(written);
        std::copy(marks.begin() + _starts[block], marks.begin() + _starts[block + 1], _marks.begin() + _starts[block]);
        at = _marks.begin() + _starts[block + 1];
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
    _starts.clear();
    _blockOfMark.clear();
    _marks.clear();
    _changed.clear();
    _sum = 0;
}

void RunCursors::TakeWhole(BlockInstruction& root) {
    Release();
    root.Walk([this](BaseInstruction& instruction) {
        if (BlockInstruction* block = instruction.AsBlock()) {
            const int number = int(_blocks.size());
            _blocks.push_back(block);
            _starts.push_back(int(_marks.size()));
            block->SaveRun(_marks);
            _blockOfMark.resize(_marks.size(), number);
            block->ReportRunTo(&_changed, number);
        }
    });
    _starts.push_back(int(_marks.size()));
    for (std::size_t block = 0; block < _blocks.size(); ++block) {
        _sum += SumOf(block, MarksOf(block));
    }
}

std::span<int> RunCursors::MarksOf(std::size_t block) {
    return std::span(_marks).subspan(std::size_t(_starts[block]), std::size_t(_starts[block + 1] - _starts[block]));
}

std::size_t RunCursors::SumOf(std::size_t block, std::span<const int> marks) {
    return qHashRange(marks.begin(), marks.end(), block);
}

} // namespace Taleon

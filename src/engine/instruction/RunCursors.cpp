#include "engine/instruction/RunCursors.h"

#include <QHashFunctions>
#include <algorithm>

namespace Taleon {
namespace {

/// Each run of a version's differences: where it begins, how many marks, and the marks.
template <class Marks, class Visit>
void ForEachRun(Marks& differences, const Visit& visit) {
    for (std::size_t at = 0; at < differences.size();) {
        const auto begin = std::size_t(differences[at]);
        const auto count = std::size_t(differences[at + 1]);
        visit(begin, std::span(differences).subspan(at + 2, count));
        at += 2 + count;
    }
}

/// A block writes a few marks: they are compared in place, without a call for each block.
bool SameMarks(std::span<const int> a, std::span<const int> b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t at = 0; at < a.size(); ++at) {
        if (a[at] != b[at]) {
            return false;
        }
    }
    return true;
}

} // namespace

RunMarks::Version::~Version() {
    // A long run of versions is let go one after the other, not each from within the one before.
    std::shared_ptr<Version> next = std::move(Next);
    while (next && next.use_count() == 1) {
        next = std::move(next->Next);
    }
}

std::vector<int> RunMarks::Flat() const {
    std::vector<const Version*> path;
    for (const Version* version = _version.get(); version; version = version->Next.get()) {
        path.push_back(version);
    }
    if (path.empty()) {
        return {};
    }
    std::vector<int> marks = path.back()->Marks;
    for (auto version = std::next(path.rbegin()); version != path.rend(); ++version) {
        ForEachRun((*version)->Marks, [&marks](std::size_t begin, std::span<const int> run) {
            std::ranges::copy(run, marks.begin() + std::ptrdiff_t(begin));
        });
    }
    return marks;
}

RunMarks RunCursors::Read(BlockInstruction& root) {
    Follow(root);
    // The marks that the changed blocks had become the differences of the version before this one.
    std::vector<int> before;
    // A block writes a few marks.
    before.reserve(_changed.size() * 5);
    for (const int number : _changed) {
        const auto block = std::size_t(number);
        _blocks[block]->RunChangeRead();
        ReadBlock(block);
        const std::span<int> kept = MarksOf(block);
        if (SameMarks(_read, kept)) {
            continue;
        }
        before.push_back(_begins[block]);
        before.push_back(_counts[block]);
        before.insert(before.end(), kept.begin(), kept.end());
        _sum += SumOf(block, _read) - SumOf(block, kept);
        std::ranges::copy(_read, kept.begin());
    }
    _changed.clear();
    if (!before.empty()) {
        auto latest = std::make_shared<Version>();
        latest->Marks = std::move(_latest->Marks);
        _latest->Marks = std::move(before);
        _latest->Next = latest;
        _latest = std::move(latest);
    }
    RunMarks marks;
    marks._version = _latest;
    return marks;
}

void RunCursors::Restore(BlockInstruction& root, const RunMarks& marks, std::size_t sum) {
    Follow(root);
    _sum = sum;
    if (!marks._version) {
        return;
    }
    _noted.clear();
    _path.clear();
    for (std::shared_ptr<Version> version = marks._version; version; version = version->Next) {
        _path.push_back(version);
    }
    if (_path.back() == _latest) {
        MakeLatest(marks._version);
    } else {
        // Marks kept by cursors that have let go of the tree since: they are taken whole, as a version of their own.
        auto wanted = std::make_shared<Version>();
        wanted->Marks = marks.Flat();
        Q_ASSERT(wanted->Marks.size() == _latest->Marks.size());
        _latest = std::move(wanted);
        for (std::size_t block = 0; block < _blocks.size(); ++block) {
            _noted.push_back(int(block));
        }
    }
    _path.clear();
    WriteDiffering();
}

void RunCursors::MakeLatest(const std::shared_ptr<Version>& wanted) {
    // From the latest back to the one wanted: each difference on the way is put into the marks, and keeps the marks
    // that it replaced, which are then the difference of the version that was the latest.
    for (auto step = std::next(_path.rbegin()); step != _path.rend(); ++step) {
        const std::shared_ptr<Version>& version = *step;
        ForEachRun(version->Marks, [this](std::size_t begin, std::span<int> run) {
            std::swap_ranges(run.begin(), run.end(), _latest->Marks.begin() + std::ptrdiff_t(begin));
            _noted.push_back(_blockOfMark[begin]);
        });
        std::swap(version->Marks, _latest->Marks);
        version->Next = nullptr;
        _latest->Next = version;
        _latest = version;
    }
    Q_ASSERT(_latest == wanted);
}

void RunCursors::WriteDiffering() {
    const auto write = [this](std::size_t block) {
        ReadBlock(block);
        const std::span<int> wanted = MarksOf(block);
        if (!SameMarks(_read, wanted)) {
            const int* written = wanted.data();
            _blocks[block]->RestoreRun(written);
        }
    };
    // A block changed since the marks were last read is compared as it stands.
    const std::size_t changed = _changed.size();
    for (std::size_t at = 0; at < changed; ++at) {
        write(std::size_t(_changed[at]));
    }
    for (const int block : _noted) {
        write(std::size_t(block));
    }
    _noted.clear();
    // The blocks written hold the marks now.
    for (const int number : _changed) {
        _blocks[std::size_t(number)]->RunChangeRead();
    }
    _changed.clear();
}

void RunCursors::Release() {
    if (!_blocks.empty() && _blocks.front()->ReportsRunTo(&_changed)) {
        for (BlockInstruction* block : _blocks) {
            block->ReportRunTo(nullptr, 0);
        }
    }
    _blocks.clear();
    _begins.clear();
    _counts.clear();
    _blockOfMark.clear();
    _latest = nullptr;
    _changed.clear();
    _sum = 0;
}

void RunCursors::Follow(BlockInstruction& root) {
    if (_blocks.empty()) {
        TakeWhole(root);
        return;
    }
    if (root.ReportsRunTo(&_changed)) {
        return;
    }
    // Another has read the tree meanwhile, and may have written it: each block is compared with the marks kept.
    _changed.clear();
    for (std::size_t block = 0; block < _blocks.size(); ++block) {
        _blocks[block]->ReportRunTo(&_changed, int(block));
        _blocks[block]->RunChanged();
    }
}

void RunCursors::TakeWhole(BlockInstruction& root) {
    Release();
    _latest = std::make_shared<Version>();
    std::vector<int>& marks = _latest->Marks;
    if (_known && !_known->empty() && _known->front() == &root) {
        _blocks.reserve(_known->size());
        for (BlockInstruction* block : *_known) {
            TakeBlock(*block, marks);
        }
        return;
    }
    root.WalkBlocksAndLabels([this, &marks](BaseInstruction& instruction) {
        if (BlockInstruction* block = instruction.AsBlock()) {
            TakeBlock(*block, marks);
        }
    });
}

void RunCursors::TakeBlock(BlockInstruction& block, std::vector<int>& marks) {
    const int number = int(_blocks.size());
    _read.clear();
    block.SaveRun(_read);
    _blocks.push_back(&block);
    _begins.push_back(int(marks.size()));
    _counts.push_back(int(_read.size()));
    marks.insert(marks.end(), _read.begin(), _read.end());
    _blockOfMark.resize(marks.size(), number);
    _sum += SumOf(std::size_t(number), _read);
    block.ReportRunTo(&_changed, number);
}

std::size_t RunCursors::SumOf(std::size_t block, std::span<const int> marks) {
    return qHashRange(marks.begin(), marks.end(), block);
}

} // namespace Taleon

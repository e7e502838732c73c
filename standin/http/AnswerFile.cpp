#include "http/AnswerFile.h"

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace Taleon::Standin {
namespace {

/// Regions start on a page, so that the disk of each is given back whole.
constexpr std::uint64_t PAGE = 4096;

std::uint64_t Pages(std::uint64_t bytes) {
    return (bytes + PAGE - 1) / PAGE * PAGE;
}

std::atomic<bool> simulatedFullDisk = false;

/// What stops a text's reading once the file has failed to take a piece of it.
struct NotTaken {};

bool WriteAt(int file, std::string_view bytes, std::uint64_t at) {
    while (!bytes.empty()) {
        const ssize_t count = ::pwrite(file, bytes.data(), bytes.size(), static_cast<off_t>(at));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
        at += static_cast<std::uint64_t>(count);
    }
    return true;
}

} // namespace

AnswerFile::AnswerFile(std::filesystem::path folder, AnswerFileBounds bounds)
    : _folder(std::move(folder)), _bounds(bounds) {}

AnswerFile::~AnswerFile() {
    if (_file >= 0) {
        ::close(_file);
    }
}

int AnswerFile::Opened() {
    if (_file >= 0 || _failed) {
        return _file;
    }
    // Without a name from the start where the file system allows it, else named for a moment and unlinked at once.
    _file = ::open(_folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (_file < 0) {
        std::string name = (_folder / "answers-XXXXXX").string();
        _file = ::mkostemp(name.data(), O_CLOEXEC);
        if (_file >= 0) {
            ::unlink(name.c_str());
        }
    }
    _failed = _file < 0;
    return _file;
}

SharedText AnswerFile::Keep(const TextSource& source, std::function<void()> released) {
    std::uint64_t at = 0;
    const std::uint64_t length = Pages(source.Length);
    int file = -1;
    {
        const std::lock_guard lock(_mutex);
        file = Opened();
        if (file < 0 || !HasRoomFor(length)) {
            return nullptr;
        }
        at = Take(length);
        _kept += length;
        ++_regions;
        // The region's disk is the file's before a byte of it is written: a disk that fills meanwhile fails no write.
        if (::fallocate(file, 0, static_cast<off_t>(at), static_cast<off_t>(length)) != 0 && errno != EOPNOTSUPP) {
            GiveBackLocked(at, length);
            return nullptr;
        }
    }
    std::uint64_t written = 0;
    try {
        source.Read([&](std::string_view piece) {
            if (written + piece.size() > source.Length || !WriteAt(file, piece, at + written)) {
                throw NotTaken();
            }
            written += piece.size();
        });
        if (written != source.Length) {
            throw NotTaken();
        }
        return {new HeldBytes{.Bytes = {}, .File = file, .At = at, .Size = source.Length},
                [this, at, length, released = std::move(released)](const HeldBytes* held) {
                    if (released) {
                        released();
                    }
                    GiveBack(at, length);
                    delete held;
                }};
    } catch (const NotTaken&) {
        GiveBack(at, length);
        return nullptr;
    } catch (...) {
        GiveBack(at, length);
        throw;
    }
}

void AnswerFile::SimulateFullDisk(bool full) {
    simulatedFullDisk = full;
}

bool AnswerFile::HasRoomFor(std::uint64_t length) const {
    if (simulatedFullDisk || _kept + length > _bounds.Bytes) {
        return false;
    }
    struct statvfs disk{};
    if (::statvfs(_folder.c_str(), &disk) != 0) {
        return false;
    }
    const std::uint64_t free = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
    return free >= length + _bounds.DiskKept;
}

std::uint64_t AnswerFile::Take(std::uint64_t length) {
    for (auto stretch = _free.begin(); stretch != _free.end(); ++stretch) {
        if (stretch->second >= length) {
            const std::uint64_t at = stretch->first;
            const std::uint64_t left = stretch->second - length;
            _free.erase(stretch);
            if (left > 0) {
                _free.emplace(at + length, left);
            }
            return at;
        }
    }
    const std::uint64_t at = _end;
    _end += length;
    return at;
}

void AnswerFile::GiveBack(std::uint64_t at, std::uint64_t length) {
    const std::lock_guard lock(_mutex);
    GiveBackLocked(at, length);
}

void AnswerFile::GiveBackLocked(std::uint64_t at, std::uint64_t length) {
    _kept -= length;
    if (--_regions == 0) {
        // Nothing is kept: the file starts again from nothing, its disk given back at once.
        _end = 0;
        _free.clear();
        [[maybe_unused]] const int truncated = ::ftruncate(_file, 0);
        return;
    }
    // Joined with the free stretches beside it; one that reaches the end shortens the file.
    std::uint64_t from = at;
    std::uint64_t to = at + length;
    if (auto after = _free.find(to); after != _free.end()) {
        to += after->second;
        _free.erase(after);
    }
    if (auto before = _free.lower_bound(from); before != _free.begin()) {
        --before;
        if (before->first + before->second == from) {
            from = before->first;
            _free.erase(before);
        }
    }
    if (to == _end) {
        _end = from;
        [[maybe_unused]] const int truncated = ::ftruncate(_file, static_cast<off_t>(_end));
        return;
    }
    _free.emplace(from, to - from);
    // Where the file system cannot punch a hole, the region's disk comes back once the end reaches it.
    [[maybe_unused]] const int punched = ::fallocate(_file, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE,
                                                     static_cast<off_t>(at), static_cast<off_t>(length));
}

std::uint64_t AnswerFile::BytesKept() const {
    const std::lock_guard lock(_mutex);
    return _kept;
}

std::uint64_t AnswerFile::DiskBytes() const {
    const std::lock_guard lock(_mutex);
    struct stat status{};
    return _file >= 0 && ::fstat(_file, &status) == 0 ? static_cast<std::uint64_t>(status.st_blocks) * 512 : 0;
}

} // namespace Taleon::Standin

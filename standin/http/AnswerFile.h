#pragma once

#include "base/HeldText.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>

namespace Taleon::Standin {

/// What the answers' file may take. Its regions are taken from `Bytes` before a byte of them is written, and only
/// where the disk keeps `DiskKept` free beside them: the room that the database needs to commit the largest saves, one
/// after another, which the file never takes however many answers are in flight.
struct AnswerFileBounds {
    std::uint64_t Bytes = std::uint64_t{4} << 30;
    std::uint64_t DiskKept = std::uint64_t{48} << 20;
};

/// The file from which answers send what they do not hold in memory, as a server sends a file: a text of megabytes
/// lies here once for all the answers that send it, and goes to each client from the system's cache as the client
/// takes it, so that a slow client costs a socket, never its answer. The file has no name, so that nothing of it
/// outlives the server, however it ends; each text takes a region of its own, and the disk that a region took is
/// given back once no answer sends it. Thread-safe.
class AnswerFile {
public:
    /// Opens the file in `folder`, which must exist, once a text is first kept.
    explicit AnswerFile(std::filesystem::path folder, AnswerFileBounds bounds = {});
    ~AnswerFile();
    AnswerFile(const AnswerFile&) = delete;
    AnswerFile& operator=(const AnswerFile&) = delete;

    /// Writes what `source` reads into a region of its own, held while the text lives: none where the file cannot
    /// take it (no file, no room within its bounds, a full disk), so that the caller holds it otherwise. `released` is
    /// called, as the text is let go, before its region is given back.
    SharedText Keep(const TextSource& source, std::function<void()> released = {});

    /// For tests: the file takes no text, as on a full disk, until this is called with false.
    static void SimulateFullDisk(bool full);

    /// The bytes of the regions of the texts kept now, and the disk that the file takes: nothing once no text is kept.
    std::uint64_t BytesKept() const;
    std::uint64_t DiskBytes() const;

private:
    /// With the mutex held: the file, opened where it is not yet.
    int Opened();
    /// With the mutex held: whether a region of `length` is within the bounds.
    bool HasRoomFor(std::uint64_t length) const;
    /// With the mutex held: where a region of `length` goes, the first free one that holds it, or the end.
    std::uint64_t Take(std::uint64_t length);
    void GiveBack(std::uint64_t at, std::uint64_t length);
    void GiveBackLocked(std::uint64_t at, std::uint64_t length);

    const std::filesystem::path _folder;
    const AnswerFileBounds _bounds;
    mutable std::mutex _mutex;
    int _file = -1;
    bool _failed = false;
    /// Regions are taken page by page, in the first free stretch that holds them or at the end, so that the file is
    /// never much longer than what is kept at once; once none is taken, it starts again from nothing.
    std::uint64_t _end = 0;
    /// The free stretches below the end, by where they start, none beside another.
    std::map<std::uint64_t, std::uint64_t> _free;
    std::uint64_t _kept = 0;
    std::size_t _regions = 0;
};

} // namespace Taleon::Standin

#pragma once

#include "base/Record.h"
#include "http/AnswerFile.h"
#include "http/Budget.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Taleon::Standin {

/// Memory for the answers in flight is short: the request is answered as one that memory left short, and sent again.
class NoRoomForAnswers : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "no room for the answers in flight"; }
};

/// What the answers being written hold, by one rule that holds at any count of clients and processors: the bytes that
/// they hold in memory are taken from the bound before they are held, and a large text is never held in memory. A
/// stored text that answers send in place is held once for all that send it at once; one of 16 KB or more is read
/// from the store a piece at a time into the answers' file (`AnswerFile`), and sent from there as each client takes
/// it. What an answer's client does not take of the answer's own bytes at its first write goes to the file too,
/// unless it is short and the bound has room for it. A long text that the file cannot take (past its bounds, or on a
/// full disk) is held in memory where as much again stays free beside it, so that long texts held for slow clients
/// always leave room for shorter ones: a player's own progress is answered beside any crowd of readers of the
/// largest. Nothing waits for room: a text that finds none fails its request as memory that runs short does, and its
/// client sends it again.
class AnswersInFlight {
public:
    /// `limit` bytes in memory; the file is kept in `folder`, within `fileBounds`.
    AnswersInFlight(std::size_t limit, std::filesystem::path folder, AnswerFileBounds fileBounds = {});
    AnswersInFlight(const AnswersInFlight&) = delete;
    AnswersInFlight& operator=(const AnswersInFlight&) = delete;

    /// The text that the source that `open` gives reads, held while an answer carries it: one held already under the
    /// same name, which tells its bytes, is shared and not read again; a crowd that asks for it at once reads it once.
    /// An empty name is never shared. Throws NoRoomForAnswers where it finds no room.
    SharedText Hold(const std::string& name, const TextOpener& open);

    /// Room in memory for `bytes` of an answer's own while it is written, and whether there was.
    bool TryTake(std::size_t bytes) { return _memory.TryTake(bytes); }
    void Give(std::size_t bytes) { _memory.Give(bytes); }

    /// The pieces, one after another, as a text in the file; none where the file takes none.
    SharedText Keep(const std::vector<std::string_view>& pieces);

    /// The bytes held in memory now, and the file.
    std::size_t InMemory() const { return _memory.Held(); }
    const AnswerFile& File() const { return _file; }

private:
    /// Gives back what the text of `name` held, as it is let go.
    void Released(const std::string& name);

    Budget _memory;
    AnswerFile _file;
    std::mutex _mutex;
    /// The texts held under their names, and the names of those being read.
    std::unordered_map<std::string, std::weak_ptr<const HeldBytes>> _texts;
    std::unordered_set<std::string> _reading;
    std::condition_variable _textRead;
};

} // namespace Taleon::Standin

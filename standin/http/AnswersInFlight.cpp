#include "http/AnswersInFlight.h"

#include "http/WaitingAside.h"

namespace Taleon::Standin {
namespace {

/// A text this long or longer lies in the file, never in memory: a state of a player's, read by any number of slow
/// clients at once.
constexpr std::size_t IN_FILE_FROM = 16 * 1024;

} // namespace

AnswersInFlight::AnswersInFlight(std::size_t limit, std::filesystem::path folder, AnswerFileBounds fileBounds)
    : _memory(limit), _file(std::move(folder), fileBounds) {}

SharedText AnswersInFlight::Hold(const std::string& name, const TextOpener& open) {
    if (!name.empty()) {
        std::unique_lock lock(_mutex);
        while (true) {
            if (const auto kept = _texts.find(name); kept != _texts.end()) {
                if (SharedText held = kept->second.lock()) {
                    return held;
                }
            }
            // A crowd that asks for the same text at once reads it once: the others wait for the first.
            if (_reading.insert(name).second) {
                break;
            }
            const WaitingAside aside;
            _textRead.wait(lock);
        }
    }
    // However the reading ends, those that wait for it look again.
    struct Read {
        AnswersInFlight& Answers;
        const std::string& Name;
        ~Read() {
            if (!Name.empty()) {
                const std::lock_guard lock(Answers._mutex);
                Answers._reading.erase(Name);
                Answers._textRead.notify_all();
            }
        }
    } reading{.Answers = *this, .Name = name};
    const TextSource source = open();
    const auto released = [this, name] { Released(name); };
    const bool belongsInFile = source.Length >= IN_FILE_FROM;
    SharedText held = belongsInFile ? _file.Keep(source, released) : nullptr;
    if (!held) {
        if (!_memory.TryTakeLeaving(source.Length, belongsInFile ? source.Length : 0)) {
            throw NoRoomForAnswers();
        }
        bool owned = false;
        try {
            std::string bytes;
            bytes.reserve(source.Length);
            source.Read([&](std::string_view piece) { bytes.append(piece); });
            auto* text = new HeldBytes{.Bytes = std::move(bytes)};
            // From here the room is given back by the text's owner, even where making the owner fails.
            owned = true;
            held = SharedText(text, [this, released, length = source.Length](const HeldBytes* let) {
                released();
                _memory.Give(length);
                delete let;
            });
        } catch (...) {
            if (!owned) {
                _memory.Give(source.Length);
            }
            throw;
        }
    }
    if (!name.empty()) {
        const std::lock_guard lock(_mutex);
        _texts[name] = held;
    }
    return held;
}

void AnswersInFlight::Released(const std::string& name) {
    if (name.empty()) {
        return;
    }
    const std::lock_guard lock(_mutex);
    if (const auto kept = _texts.find(name); kept != _texts.end() && kept->second.expired()) {
        _texts.erase(kept);
    }
}

SharedText AnswersInFlight::Keep(const std::vector<std::string_view>& pieces) {
    TextSource source{.Length = 0, .Read = [&](const TextSource::Take& take) {
                          for (const std::string_view piece : pieces) {
                              take(piece);
                          }
                      }};
    for (const std::string_view piece : pieces) {
        source.Length += piece.size();
    }
    return _file.Keep(source);
}

} // namespace Taleon::Standin

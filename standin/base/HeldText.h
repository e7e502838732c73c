#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Taleon::Standin {

/// A text that answers send in place, held once for all that send it at once: in memory, or where it lies in a file,
/// from which it is sent as its clients take it and never read back into memory.
struct HeldBytes {
    /// The bytes, where they are held in memory.
    std::string Bytes;
    /// Where they lie otherwise: the file's descriptor, the offset and the length.
    int File = -1;
    std::uint64_t At = 0;
    std::size_t Size = 0;

    bool InFile() const { return File >= 0; }
    std::size_t Length() const { return InFile() ? Size : Bytes.size(); }
    /// The bytes, read back from the file where they lie there: for the rare value that is written out whole.
    std::string Copy() const;
};

using SharedText = std::shared_ptr<const HeldBytes>;

/// A text in memory, as a value of its own.
SharedText TextInMemory(std::string bytes);

/// A text to be held for answers: its length, known before any of it is read, and its bytes, which `Read` gives to
/// `take` a piece at a time and in order, as often as it is called, so that a text of megabytes goes where it is
/// held without being held whole on the way.
struct TextSource {
    using Take = std::function<void(std::string_view piece)>;

    std::size_t Length = 0;
    std::function<void(const Take& take)> Read;

    /// The source of a text in memory, which must outlive it.
    static TextSource Of(std::string_view text);
    /// The source of a text that it keeps.
    static TextSource Owning(std::string text);
};

} // namespace Taleon::Standin

#include "base/HeldText.h"

#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace Taleon::Standin {

std::string HeldBytes::Copy() const {
    if (!InFile()) {
        return Bytes;
    }
    std::string bytes(Size, '\0');
    std::size_t read = 0;
    while (read < Size) {
        const ssize_t count = ::pread(File, bytes.data() + read, Size - read, static_cast<off_t>(At + read));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            throw std::runtime_error("a held text could not be read back");
        }
        read += static_cast<std::size_t>(count);
    }
    return bytes;
}

SharedText TextInMemory(std::string bytes) {
    return std::make_shared<const HeldBytes>(HeldBytes{.Bytes = std::move(bytes)});
}

TextSource TextSource::Of(std::string_view text) {
    return {.Length = text.size(), .Read = [text](const Take& take) { take(text); }};
}

TextSource TextSource::Owning(std::string text) {
    auto kept = std::make_shared<const std::string>(std::move(text));
    return {.Length = kept->size(), .Read = [kept](const Take& take) { take(*kept); }};
}

} // namespace Taleon::Standin

#include "base/Text.h"

#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <charconv>
#include <random>
#include <span>
#include <sstream>

namespace Taleon::Standin {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += DIGITS[byte / 16];
        text += DIGITS[byte % 16];
    }
    return text;
}

std::string DigestHex(std::string_view text, const EVP_MD* algorithm) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, algorithm, nullptr)) {
        throw std::runtime_error("cannot compute a digest");
    }
    return Hex({digest.data(), size});
}

/// The length of the sequence that a lead byte starts, and the range of its second byte; 0 for no lead byte.
struct Lead {
    int Length = 0;
    int Lowest = 0x80;
    int Highest = 0xBF;
};

Lead LeadOf(unsigned char byte) {
    if (byte < 0x80) {
        return {.Length = 1};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {.Length = 2};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        // E0 would be overlong below A0; ED would be a surrogate from A0.
        return {.Length = 3, .Lowest = byte == 0xE0 ? 0xA0 : 0x80, .Highest = byte == 0xED ? 0x9F : 0xBF};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        // F0 would be overlong below 90; F4 would pass U+10FFFF from 90.
        return {.Length = 4, .Lowest = byte == 0xF0 ? 0x90 : 0x80, .Highest = byte == 0xF4 ? 0x8F : 0xBF};
    }
    return {};
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const Lead lead = LeadOf(static_cast<unsigned char>(bytes[i]));
        if (lead.Length == 0 || bytes.size() - i < static_cast<std::size_t>(lead.Length)) {
            return false;
        }
        if (lead.Length > 1) {
            const int second = static_cast<unsigned char>(bytes[i + 1]);
            if (second < lead.Lowest || second > lead.Highest) {
                return false;
            }
            for (int k = 2; k < lead.Length; ++k) {
                if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) {
                    return false;
                }
            }
        }
        i += static_cast<std::size_t>(lead.Length);
    }
    return true;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (const char byte : utf8) {
        const auto unit = static_cast<unsigned char>(byte);
        // Each sequence counts once at its lead byte, and one of four bytes, beyond the basic plane, counts twice.
        length += IsContinuation(unit) ? 0 : (unit >= 0xF0 ? 2 : 1);
    }
    return length;
}

std::string Lower(std::string text) {
    for (char& letter : text) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

std::string Trimmed(const std::string& text) {
    constexpr const char* BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view mark, std::string_view value) {
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<std::string> FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        unsigned char byte = 0;
        const char* end = digits.data() + at + 2;
        const auto [stop, error] = std::from_chars(digits.data() + at, end, byte, 16);
        if (error != std::errc() || stop != end) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string Md5Hex(std::string_view text) {
    return DigestHex(text, EVP_md5());
}

std::string Sha256Hex(std::string_view text) {
    return DigestHex(text, EVP_sha256());
}

std::string SaltedHash(std::string_view password) {
    const std::string salt = RandomSecret();
    return salt + ':' + Sha256Hex(salt + std::string(password));
}

bool MatchesSaltedHash(std::string_view password, const std::string& stored) {
    const std::size_t colon = stored.find(':');
    if (colon == std::string::npos) {
        return stored == Sha256Hex(password);
    }
    const std::string salt = stored.substr(0, colon);
    return stored.substr(colon + 1) == Sha256Hex(salt + std::string(password));
}

std::string RandomSecret() {
    std::random_device source;
    std::array<unsigned char, 16> bytes{};
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(source());
    }
    return Hex(bytes);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno == EMFILE || errno == ENFILE) {
            throw OutOfDescriptors();
        }
        return std::nullopt;
    }
    struct Closer {
        int File;
        ~Closer() { ::close(File); }
    } const closer{file};
    struct stat status{};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            // A file that grew since it was measured is read to its end.
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t count = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace Taleon::Standin

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Taleon::Standin {

std::string Lower(std::string text);
std::string Trimmed(const std::string& text);
std::string ReplaceAll(std::string text, std::string_view mark, std::string_view value);

/// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
/// nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);
/// The length of a UTF-8 text as the game counts it, in UTF-16 units.
std::size_t Utf16Length(std::string_view utf8);

/// The number that the whole text spells, or nothing.
std::optional<int> ParseInt(std::string_view text);

std::string Md5Hex(std::string_view text);
/// The bytes that pairs of hex digits spell, or nothing when the text is not such pairs.
std::optional<std::string> FromHex(std::string_view digits);
std::string Sha256Hex(std::string_view text);
/// "salt:hash" of a password, with a random salt.
std::string SaltedHash(std::string_view password);
/// Whether the password gives that salted hash. A hash without a salt, as stored by earlier versions, is compared
/// plainly.
bool MatchesSaltedHash(std::string_view password, const std::string& stored);

/// 32 hex digits that cannot be guessed.
std::string RandomSecret();

/// A file that exists could not be opened for now, as the process or the system has no descriptor left.
class OutOfDescriptors : public std::runtime_error {
public:
    OutOfDescriptors() : std::runtime_error("no file descriptor left") {}
};

/// The bytes of a regular file, or nothing where there is none. Throws OutOfDescriptors where it cannot tell.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

} // namespace Taleon::Standin

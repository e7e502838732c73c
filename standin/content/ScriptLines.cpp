#include "content/ScriptLines.h"

#include "engine/StoryLimits.h"
#include "engine/grammar/StoryScanner.h"

#include <algorithm>
#include <string>

namespace Taleon::Standin {
namespace {

/// The units of a well-formed UTF-8 text, as the game holds it.
std::u16string Utf16(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        if (code > 0xFFFF) {
            units += static_cast<char16_t>(0xD7C0 + (code >> 10));
            units += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
        i += length;
    }
    return units;
}

/// The first line, from 1, longer than a bubble shows, with its length. A line's "\r" before its "\n" ends the line,
/// as the editor counts it, and is no character of it.
std::optional<std::pair<int, std::size_t>> FirstLongLine(std::u16string_view script) {
    int line = 1;
    for (std::size_t start = 0; start <= script.size(); ++line) {
        const std::size_t feed = std::min(script.find(u'\n', start), script.size());
        const std::size_t end = feed < script.size() && feed > start && script[feed - 1] == u'\r' ? feed - 1 : feed;
        if (end - start > StoryLimits::MAX_LINE_LENGTH) {
            return std::pair(line, end - start);
        }
        start = feed + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<LineBeyondTheGame> FindLineBeyondTheGame(std::string_view script) {
    const std::u16string units = Utf16(script);
    const std::optional<int> tooManyTokens = StoryScanner::FirstLineTooLong(units);
    const std::optional<std::pair<int, std::size_t>> tooLong = FirstLongLine(units);
    if (tooManyTokens && (!tooLong || *tooManyTokens <= tooLong->first)) {
        return LineBeyondTheGame{.Line = *tooManyTokens, .TooManyTokens = true};
    }
    if (tooLong) {
        return LineBeyondTheGame{.Line = tooLong->first, .Length = tooLong->second};
    }
    return std::nullopt;
}

} // namespace Taleon::Standin

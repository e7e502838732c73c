#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Taleon::Standin {

/// A line of a script that the game does not read: one of more tokens than its lexer reads in a line, or longer than
/// any bubble shows.
struct LineBeyondTheGame {
    int Line = 0; ///< From 1.
    bool TooManyTokens = false;
    /// In UTF-16 units, as the game counts it.
    std::size_t Length = 0;

    bool operator==(const LineBeyondTheGame&) const = default;
};

/// The first such line of a UTF-8 script, counted by the game's own rules; none when the game reads every line.
std::optional<LineBeyondTheGame> FindLineBeyondTheGame(std::string_view script);

} // namespace Taleon::Standin

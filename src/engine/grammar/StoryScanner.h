#pragma once

#include "engine/grammar/TokenType.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace Taleon {

/// The rules of what a line of a script holds, as the game reads it: which units make which token, what is passed
/// over, what fits no token, and when a command line holds more tokens than are read. It works on UTF-16 units and
/// needs no Qt, so that the server reads a script by the same rules as the game's lexer, which is built on it.
class StoryScanner {
public:
    enum class Found : std::uint8_t {
        TOKEN,
        /// `Length` units that fit no token.
        UNRECOGNISED,
        /// The line holds more tokens than a line may; the rest of it, up to its line end, is passed over unread.
        LINE_TOO_LONG,
        /// The end of the input: an `Eof` token of no units, on every call from then on.
        END,
    };

    /// A piece of the input, by its place in it. Line from 1, column from 0, both where the piece starts.
    struct Piece {
        Found Is = Found::END;
        TokenType Type = TokenType::Eof;
        std::size_t Start = 0;
        std::size_t Length = 0;
        int Line = 1;
        std::size_t Column = 0;
        /// The line after the piece: later than `Line` when the piece holds a line feed.
        int LineAfter = 1;
    };

    /// `input` must outlive the scanner.
    explicit StoryScanner(std::u16string_view input) : _input(input) {}

    /// The next token, piece that fits none, or line passed over. Blanks, comments and the ends of text lines are
    /// passed over without a word.
    Piece Next();

    /// The first line, from 1, of more tokens than a line may hold; none when every line is within the limit.
    static std::optional<int> FirstLineTooLong(std::u16string_view input);

private:
    enum class Mode : std::uint8_t { DEFAULT_MODE, COMMAND, RAW_TEXT };

    /// What starts at the current position; without a type, `Length` units that fit no token.
    struct Match {
        std::optional<TokenType> Type;
        std::size_t Length = 1;
    };

    Match MatchInCurrentMode() const;
    Match MatchDefault() const;
    Match MatchCommand() const;
    Match MatchLineEnd(TokenType type) const;
    Match MatchName() const;
    Match MatchNumber() const;
    Match MatchString() const;
    Match MatchPair(char16_t second, TokenType pair, std::optional<TokenType> single) const;

    char16_t Peek(std::size_t offset) const {
        return _position + offset < _input.size() ? _input[_position + offset] : u'\0';
    }
    /// The offset of the first unit from `offset` on that `accepts` refuses, or of the end of the input.
    template <class Predicate>
    std::size_t Span(std::size_t offset, Predicate accepts) const;

    Piece SkipLongLine();
    void SwitchModeAfter(TokenType type);
    void CountLines(std::size_t start, std::size_t length);

    std::u16string_view _input;
    std::size_t _position = 0;
    std::size_t _lineStart = 0;
    int _line = 1;
    Mode _mode = Mode::DEFAULT_MODE;
    /// Tokens and unrecognised input since the last line feed.
    int _tokensInLine = 0;
};

} // namespace Taleon

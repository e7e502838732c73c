/*
 * Cuts UTF-16 text into pieces with a scanner of three modes. `Next` matches at the current
 * position by the rules of the mode, moves on, counts lines and lets the token's type pick the
 * next mode: text lines by default, a command's tokens after `*`, and one raw text after `choice`
 * or an option keyword. The matching methods are const and only measure; position, line and mode
 * change in `Next` and the non-const methods it calls.
 */
#include "engine/grammar/StoryScanner.h"

#include "engine/StoryLimits.h"

#include <algorithm>

namespace Taleon {
namespace {

using enum TokenType;

constexpr int MAX_TOKENS_IN_LINE = StoryLimits::MAX_TOKENS_IN_LINE;

struct Keyword {
    std::string_view LowerCaseName;
    TokenType Type;
};

constexpr Keyword KEYWORDS[] = {
    {"choice", Choice},
    {"option", Option},
    {"itemoption", ItemOption},
    {"hairoption", HairOption},
    {"clothesoption", ClothesOption},
    {"backoption", BackOption},
    {"actoroption", ActorOption},
    {"herooption", HeroOption},
    {"accessoriesoption", AccessoriesOption},
    {"characteroption", CharacterOption},
    {"end", End},
    {"set", Set},
    {"label", Label},
    {"goto", Goto_},
    {"if", If_},
    {"else", Else},
    {"true", BooleanLiteral},
    {"yes", BooleanLiteral},
    {"false", BooleanLiteral},
    {"no", BooleanLiteral},
};

constexpr auto IsDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
constexpr auto IsLetter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
constexpr auto IsNameRest = [](char16_t c) { return IsLetter(c) || IsDigit(c) || c == u'_'; };
constexpr auto IsIdentFirst = [](char16_t c) { return IsLetter(c) || c == u'«' || (c >= 0x2012 && c <= 0x2015); };
constexpr auto IsIdentRest = [](char16_t c) { return IsNameRest(c) || c == u'»'; };
// The range takes in `«`, `»` and the dashes of `IsIdentFirst`, so whatever an Ident may hold, a
// Word may hold too. `MatchName` relies on that.
constexpr auto IsWordFirst = [](char16_t c) { return IsLetter(c) || (c >= 0x00A0 && c <= 0x2FFF); };
constexpr auto IsWordRest = [](char16_t c) { return IsWordFirst(c) || IsNameRest(c); };
constexpr auto IsInLine = [](char16_t c) { return c != u'\n' && c != u'\r'; };
constexpr auto IsRawText = [](char16_t c) { return IsInLine(c) && c != u'|'; };

constexpr bool IsDiscarded(TokenType type) {
    return type == SingleLineComment || type == Indentation || type == NextLine || type == Whitespace;
}

// Only these types, and unrecognised input, are searched for line feeds. A type that can hold one
// but is left out here would put every later line number out.
constexpr bool MayHoldLineFeed(TokenType type) {
    return type == SingleLineComment || type == NextLine || type == CommandEnd || type == StringLiteral;
}

TokenType KeywordOrIdent(std::u16string_view name) {
    // Setting bit 0x20 turns an ASCII capital into its small letter, `G` (0x47) into `g` (0x67),
    // and makes no other unit a letter. So `GoTo` is a keyword, provided that the table stays in
    // lower case.
    const auto sameLetter = [](char lowerCase, char16_t unit) { return (unit | 0x20) == lowerCase; };
    for (const Keyword& keyword : KEYWORDS) {
        if (std::ranges::equal(keyword.LowerCaseName, name, sameLetter)) {
            return keyword.Type;
        }
    }
    return Ident;
}

} // namespace

StoryScanner::Piece StoryScanner::Next() {
    while (true) {
        // The test comes before matching, so the token that passes the limit is still returned and
        // the call after it skips the rest. Text lines are exempt, being read in the default mode.
        if (_mode != Mode::DEFAULT_MODE && _tokensInLine > MAX_TOKENS_IN_LINE) {
            return SkipLongLine();
        }
        Match match = MatchInCurrentMode();
        // A piece that fits no token covers the unit after the one that failed, unless the text ends first.
        match.Length = std::min(match.Length, _input.size() - _position);
        Piece piece{.Is = !match.Type          ? Found::UNRECOGNISED
                          : *match.Type == Eof ? Found::END
                                               : Found::TOKEN,
                    .Type = match.Type.value_or(Eof),
                    .Start = _position,
                    .Length = match.Length,
                    .Line = _line,
                    .Column = _position - _lineStart};
        _position += match.Length;
        if (!match.Type || MayHoldLineFeed(piece.Type)) {
            CountLines(piece.Start, piece.Length);
        }
        piece.LineAfter = _line;
        if (!match.Type) {
            ++_tokensInLine;
            return piece;
        }
        if (!IsDiscarded(piece.Type)) {
            ++_tokensInLine;
            SwitchModeAfter(piece.Type);
            return piece;
        }
    }
}

template <class Predicate>
std::size_t StoryScanner::Span(std::size_t offset, Predicate accepts) const {
    // The result is counted from the current position, not from `offset`, so that it can serve as
    // the length of a match.
    const auto start = _input.begin() + static_cast<std::ptrdiff_t>(_position);
    return static_cast<std::size_t>(
        std::find_if_not(start + static_cast<std::ptrdiff_t>(offset), _input.end(), accepts) - start);
}

StoryScanner::Match StoryScanner::MatchInCurrentMode() const {
    // This comes before the test for the end of the input, so a keyword at the very end still gets
    // its RawText, if an empty one. The parser takes that token without looking.
    if (_mode == Mode::RAW_TEXT) {
        return {RawText, Span(0, IsRawText)};
    }
    if (_position == _input.size()) {
        return {Eof, 0};
    }
    return _mode == Mode::COMMAND ? MatchCommand() : MatchDefault();
}

StoryScanner::Match StoryScanner::MatchDefault() const {
    switch (Peek(0)) {
    case u' ':
    case u'\t': return {Indentation};
    case u'\r':
    case u'\n': return MatchLineEnd(NextLine);
    case u'*': return {CommandStart};
    case u'@': return IsLetter(Peek(1)) ? Match{Actor, Span(1, IsLetter)} : Match{std::nullopt, 2};
    default: break;
    }
    const std::size_t length = Span(1, IsInLine);
    const std::size_t lineFeed = Peek(length) == u'\r' ? length + 1 : length;
    // A comment needs its line feed and takes it along. On a last line that ends without one, `//
    // note` is read as Text.
    const bool isComment = Peek(0) == u'/' && Peek(1) == u'/' && Peek(lineFeed) == u'\n';
    return isComment ? Match{SingleLineComment, lineFeed + 1} : Match{Text, length};
}

StoryScanner::Match StoryScanner::MatchCommand() const {
    // clang-format off
    switch (const char16_t first = Peek(0)) {
    case u' ': case u'\t':  return {Whitespace};
    case u'\r': case u'\n': return MatchLineEnd(CommandEnd);
    case u'"': case u'\'':  return MatchString();
    case u'$': return IsLetter(Peek(1)) ? Match{VarName, Span(2, IsNameRest)} : Match{Dollar};
    case u'=': return MatchPair(u'=', Equals, Assign);
    case u'!': return MatchPair(u'=', NotEquals, Not);
    case u'<': return MatchPair(u'=', LessThanEquals, LessThan);
    case u'>': return MatchPair(u'=', GreaterThanEquals, MoreThan);
    case u'&': return MatchPair(u'&', And, std::nullopt);
    case u'|': return MatchPair(u'|', Or, Pipe);
    case u'+': return {Plus};
    case u'-': return {Minus};
    case u'*': return {Multiply};
    case u'/': return {Divide};
    case u'%': return {Modulus};
    case u'(': return {OpenParen};
    case u')': return {CloseParen};
    case u',': return {Comma};
    case u'.': return MatchNumber();
    default:   return IsDigit(first) ? MatchNumber() : IsWordFirst(first) ? MatchName() : Match{};
    }
    // clang-format on
}

StoryScanner::Match StoryScanner::MatchLineEnd(TokenType type) const {
    // A carriage return ends a line only together with the line feed after it; alone it fits no
    // token.
    return Peek(0) == u'\n' ? Match{type} : MatchPair(u'\n', type, std::nullopt);
}

StoryScanner::Match StoryScanner::MatchPair(char16_t second, TokenType pair, std::optional<TokenType> single) const {
    if (Peek(1) == second) {
        return {pair, 2};
    }
    // An error covers the unit at which matching failed, too.
    return {single, single ? 1u : 2u};
}

StoryScanner::Match StoryScanner::MatchName() const {
    // Every Ident is also a Word, so a Word wins only by being longer.
    const std::size_t identLength = IsIdentFirst(Peek(0)) ? Span(1, IsIdentRest) : 0;
    // With no Ident the span starts from 0, otherwise it goes on where the Ident stopped. For
    // `end` both lengths are 3 and the keyword wins; for `endé` they are 3 and 4, so it is a Word.
    const std::size_t wordLength = Span(identLength, IsWordRest);
    return {wordLength > identLength ? Word : KeywordOrIdent(_input.substr(_position, identLength)), wordLength};
}

StoryScanner::Match StoryScanner::MatchNumber() const {
    if (Peek(0) == u'.') {
        return IsDigit(Peek(1)) ? Match{DecimalLiteral, Span(1, IsDigit)} : Match{std::nullopt, 2};
    }
    // A literal with a point has exactly one digit before it.
    return {DecimalLiteral, Span(Peek(1) == u'.' ? 2 : 1, IsDigit)};
}

StoryScanner::Match StoryScanner::MatchString() const {
    // Only the same kind of quote closes a string, so `"it's"` is one literal of 6 units. There
    // are no escapes, and line feeds may stand inside. With no closing quote, the rest of the
    // input is one unrecognised piece.
    const std::size_t closingQuote = _input.find(_input[_position], _position + 1);
    if (closingQuote == std::u16string_view::npos) {
        return {std::nullopt, _input.size() - _position};
    }
    return {StringLiteral, closingQuote - _position + 1};
}

StoryScanner::Piece StoryScanner::SkipLongLine() {
    const Piece piece{.Is = Found::LINE_TOO_LONG,
                      .Start = _position,
                      .Length = Span(0, IsInLine),
                      .Line = _line,
                      .Column = _position - _lineStart,
                      .LineAfter = _line};
    // The line end must be read as CommandEnd even if the limit was passed just before a raw text,
    // so the mode is set rather than kept.
    _mode = Mode::COMMAND;
    _position += piece.Length;
    // Without this, the next call would find the line too long again and never move on.
    _tokensInLine = 0;
    return piece;
}

// In `*choice Where to?|time=5` the keyword opens the raw text ` Where to?`, which stops before
// the `|`; from there the units are command tokens again until the line ends. The range test needs
// the keywords from `Choice` to `CharacterOption` to stay together in `TokenType`, with no other
// type between them.
void StoryScanner::SwitchModeAfter(TokenType type) {
    if (type == CommandStart || type == RawText) {
        _mode = Mode::COMMAND;
    } else if (type == CommandEnd) {
        _mode = Mode::DEFAULT_MODE;
    } else if (type >= Choice && type <= CharacterOption) {
        _mode = Mode::RAW_TEXT;
    }
}

void StoryScanner::CountLines(std::size_t start, std::size_t length) {
    for (std::size_t i = start; i < start + length; ++i) {
        // A carriage return and line feed count once. Since the token count starts anew here, a
        // string that runs over a line feed also restarts it.
        if (_input[i] == u'\n') {
            _tokensInLine = 0;
            ++_line;
            _lineStart = i + 1;
        }
    }
}

std::optional<int> StoryScanner::FirstLineTooLong(std::u16string_view input) {
    StoryScanner scanner(input);
    while (true) {
        const Piece piece = scanner.Next();
        if (piece.Is == Found::LINE_TOO_LONG) {
            return piece.Line;
        }
        if (piece.Is == Found::END) {
            return std::nullopt;
        }
    }
}

} // namespace Taleon

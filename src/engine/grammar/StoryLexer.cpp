#include "engine/grammar/StoryLexer.h"

#include "engine/StoryLimits.h"

#include <algorithm>
#include <string_view>

namespace Taleon {
namespace {

using enum TokenType;

constexpr TokenSet DISCARDED = {SingleLineComment, Indentation, NextLine, Whitespace};
constexpr TokenSet MAY_HOLD_LINE_FEED = {SingleLineComment, NextLine, CommandEnd, StringLiteral};

// Typical scripts have a token to every ten units or so; reserving a little more spares the regrowth.
constexpr qsizetype UNITS_PER_TOKEN = 6;
constexpr int MAX_TOKENS_IN_LINE = StoryLimits::MAX_TOKENS_IN_LINE;
/// Once a line has failed this often, more messages about it help nobody.
constexpr int MAX_UNRECOGNISED_IN_LINE = 10;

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
constexpr auto IsWordFirst = [](char16_t c) { return IsLetter(c) || (c >= 0x00A0 && c <= 0x2FFF); };
constexpr auto IsWordRest = [](char16_t c) { return IsWordFirst(c) || IsNameRest(c); };
constexpr auto IsInLine = [](char16_t c) { return c != u'\n' && c != u'\r'; };
constexpr auto IsRawText = [](char16_t c) { return IsInLine(c) && c != u'|'; };

TokenType KeywordOrIdent(QStringView name) {
    const auto sameLetter = [](char lowerCase, QChar unit) { return (unit.unicode() | 0x20) == lowerCase; };
    for (const Keyword& keyword : KEYWORDS) {
        if (std::ranges::equal(keyword.LowerCaseName, name, sameLetter)) {
            return keyword.Type;
        }
    }
    return Ident;
}

} // namespace

Token StoryLexer::NextToken() {
    while (true) {
        if (_mode != Mode::DEFAULT_MODE && _tokensInLine > MAX_TOKENS_IN_LINE) {
            SkipLongLine();
        }
        const Match match = MatchInCurrentMode();
        const Token token{.Text = _input.mid(_position, match.Length),
                          .Line = _line,
                          .Column = static_cast<int>(_position - _lineStart),
                          .StartIndex = static_cast<int>(_position),
                          .Type = match.Type.value_or(Eof)};
        _position += token.Text.size();
        if (!match.Type || MAY_HOLD_LINE_FEED.Contains(token.Type)) {
            CountLines(token);
        }
        if (!match.Type) {
            ++_tokensInLine;
            ReportUnrecognised(token);
        } else if (!DISCARDED.Contains(token.Type)) {
            ++_tokensInLine;
            SwitchModeAfter(token.Type);
            return token;
        }
    }
}

std::vector<Token> StoryLexer::AllTokens() {
    std::vector<Token> tokens;
    tokens.reserve(static_cast<std::size_t>((_input.size() - _position) / UNITS_PER_TOKEN));
    do {
        tokens.push_back(NextToken());
    } while (tokens.back().Type != Eof);
    return tokens;
}

char16_t StoryLexer::Peek(qsizetype offset) const {
    return _position + offset < _input.size() ? _input.utf16()[_position + offset] : u'\0';
}

template <class Predicate>
qsizetype StoryLexer::Span(qsizetype offset, Predicate accepts) const {
    const char16_t* start = _input.utf16() + _position;
    return std::find_if_not(start + offset, _input.utf16() + _input.size(), accepts) - start;
}

StoryLexer::Match StoryLexer::MatchInCurrentMode() const {
    if (_mode == Mode::RAW_TEXT) {
        return {RawText, Span(0, IsRawText)};
    }
    if (_position == _input.size()) {
        return {Eof, 0};
    }
    return _mode == Mode::COMMAND ? MatchCommand() : MatchDefault();
}

StoryLexer::Match StoryLexer::MatchDefault() const {
    switch (Peek(0)) {
    case u' ':
    case u'\t': return {Indentation};
    case u'\r':
    case u'\n': return MatchLineEnd(NextLine);
    case u'*': return {CommandStart};
    case u'@': return IsLetter(Peek(1)) ? Match{Actor, Span(1, IsLetter)} : Match{std::nullopt, 2};
    default: break;
    }
    const qsizetype length = Span(1, IsInLine);
    const qsizetype lineFeed = Peek(length) == u'\r' ? length + 1 : length;
    const bool isComment = Peek(0) == u'/' && Peek(1) == u'/' && Peek(lineFeed) == u'\n';
    return isComment ? Match{SingleLineComment, lineFeed + 1} : Match{Text, length};
}

StoryLexer::Match StoryLexer::MatchCommand() const {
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

StoryLexer::Match StoryLexer::MatchLineEnd(TokenType type) const {
    return Peek(0) == u'\n' ? Match{type} : MatchPair(u'\n', type, std::nullopt);
}

StoryLexer::Match StoryLexer::MatchPair(char16_t second, TokenType pair, std::optional<TokenType> single) const {
    if (Peek(1) == second) {
        return {pair, 2};
    }
    // An error covers the unit at which matching failed, too.
    return {single, single ? 1 : 2};
}

StoryLexer::Match StoryLexer::MatchName() const {
    // Every Ident is also a Word, so a Word wins only by being longer.
    const qsizetype identLength = IsIdentFirst(Peek(0)) ? Span(1, IsIdentRest) : 0;
    const qsizetype wordLength = Span(identLength, IsWordRest);
    return {wordLength > identLength ? Word : KeywordOrIdent(_input.sliced(_position, identLength)), wordLength};
}

StoryLexer::Match StoryLexer::MatchNumber() const {
    if (Peek(0) == u'.') {
        return IsDigit(Peek(1)) ? Match{DecimalLiteral, Span(1, IsDigit)} : Match{std::nullopt, 2};
    }
    // A literal with a point has exactly one digit before it.
    return {DecimalLiteral, Span(Peek(1) == u'.' ? 2 : 1, IsDigit)};
}

StoryLexer::Match StoryLexer::MatchString() const {
    const qsizetype closingQuote = _input.indexOf(_input[_position], _position + 1);
    if (closingQuote < 0) {
        return {std::nullopt, _input.size() - _position};
    }
    return {StringLiteral, closingQuote - _position + 1};
}

void StoryLexer::SkipLongLine() {
    Report(_line, static_cast<int>(_position - _lineStart), LINE_TOO_LONG);
    _mode = Mode::COMMAND;
    _position += Span(0, IsInLine);
    _tokensInLine = 0;
}

void StoryLexer::SwitchModeAfter(TokenType type) {
    if (type == CommandStart || type == RawText) {
        _mode = Mode::COMMAND;
    } else if (type == CommandEnd) {
        _mode = Mode::DEFAULT_MODE;
    } else if (type >= Choice && type <= CharacterOption) {
        _mode = Mode::RAW_TEXT;
    }
}

void StoryLexer::CountLines(const Token& token) {
    for (qsizetype i = 0; i < token.Text.size(); ++i) {
        if (token.Text[i] == u'\n') {
            _tokensInLine = 0;
            _unrecognisedInLine = 0;
            ++_line;
            _lineStart = token.StartIndex + i + 1;
        }
    }
}

void StoryLexer::ReportUnrecognised(const Token& token) {
    if (++_unrecognisedInLine > MAX_UNRECOGNISED_IN_LINE) {
        return;
    }
    Report(token.Line, token.Column, "token recognition error at: " + Vocabulary::Quote(token.Text));
}

std::optional<int> StoryLexer::FirstLineTooLong(QStringView input) {
    struct FirstLongLine : ISyntaxErrorListener {
        std::optional<int> Line;
        void SyntaxError(int line, int /*column*/, const QString& message) override {
            if (!Line && message == QLatin1String(LINE_TOO_LONG)) {
                Line = line;
            }
        }
    } found;
    StoryLexer lexer(input);
    lexer.AddErrorListener(found);
    while (!found.Line && lexer.NextToken().Type != Eof) {
    }
    return found.Line;
}

void StoryLexer::Report(int line, int column, const QString& message) const {
    for (ISyntaxErrorListener* listener : _errorListeners) {
        listener->SyntaxError(line, column, message);
    }
}

} // namespace Taleon

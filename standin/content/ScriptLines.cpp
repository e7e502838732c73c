#include "content/ScriptLines.h"

#include "engine/StoryLimits.h"

#include <algorithm>
#include <array>
#include <string>

namespace Taleon::Standin {
namespace {

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
constexpr bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
constexpr bool IsNameRest(char16_t c) {
    return IsLetter(c) || IsDigit(c) || c == u'_';
}
constexpr bool IsIdentFirst(char16_t c) {
    return IsLetter(c) || c == u'«' || (c >= 0x2012 && c <= 0x2015);
}
constexpr bool IsIdentRest(char16_t c) {
    return IsNameRest(c) || c == u'»';
}
constexpr bool IsWordFirst(char16_t c) {
    return IsLetter(c) || (c >= 0x00A0 && c <= 0x2FFF);
}
constexpr bool IsWordRest(char16_t c) {
    return IsWordFirst(c) || IsNameRest(c);
}
constexpr bool IsInLine(char16_t c) {
    return c != u'\n' && c != u'\r';
}
constexpr bool IsRawText(char16_t c) {
    return IsInLine(c) && c != u'|';
}

/// The keywords after which the rest of the line up to a "|" is free text.
constexpr std::array<std::u16string_view, 10> FREE_TEXT_KEYWORDS = {
    u"choice",     u"option",      u"itemoption", u"hairoption",        u"clothesoption",
    u"backoption", u"actoroption", u"herooption", u"accessoriesoption", u"characteroption"};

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

/// Goes through a script as the game's lexer does, counting the tokens of each line, to the first line where the lexer
/// gives up. The token types themselves do not matter here, only which are counted, which may hold a line feed, and
/// which change what the lexer expects next.
class TokenCounter {
public:
    explicit TokenCounter(std::u16string_view input) : _input(input) {}

    /// The first line of more tokens than the lexer reads, from 1.
    std::optional<int> FirstLineOfTooManyTokens() {
        while (true) {
            if (_mode != Mode::TEXT && _tokensInLine > StoryLimits::MAX_TOKENS_IN_LINE) {
                return _line;
            }
            const Match match = MatchInCurrentMode();
            if (match.Is == Kind::END) {
                return std::nullopt;
            }
            const std::u16string_view token = _input.substr(_position, match.Length);
            _position += token.size();
            if (match.Is == Kind::UNRECOGNISED || match.MayHoldLineFeed) {
                CountLines(token);
            }
            if (match.Is != Kind::DISCARDED) {
                ++_tokensInLine;
            }
            if (match.Next) {
                _mode = *match.Next;
            }
        }
    }

private:
    enum class Mode { TEXT, COMMAND, FREE_TEXT };
    enum class Kind { COUNTED, DISCARDED, UNRECOGNISED, END };

    struct Match {
        Kind Is = Kind::COUNTED;
        std::size_t Length = 1;
        bool MayHoldLineFeed = false;
        /// What the lexer expects after the token, when that changes.
        std::optional<Mode> Next;
    };

    char16_t Peek(std::size_t offset) const {
        return _position + offset < _input.size() ? _input[_position + offset] : u'\0';
    }

    template <class Predicate>
    std::size_t Span(std::size_t offset, Predicate accepts) const {
        std::size_t end = _position + offset;
        while (end < _input.size() && accepts(_input[end])) {
            ++end;
        }
        return end - _position;
    }

    Match MatchInCurrentMode() const {
        if (_mode == Mode::FREE_TEXT) {
            return {.Length = Span(0, IsRawText), .Next = Mode::COMMAND};
        }
        if (_position == _input.size()) {
            return {.Is = Kind::END};
        }
        return _mode == Mode::COMMAND ? MatchCommand() : MatchText();
    }

    Match MatchText() const {
        switch (Peek(0)) {
        case u' ':
        case u'\t': return {.Is = Kind::DISCARDED};
        case u'\r':
        case u'\n': return MatchLineEnd(Kind::DISCARDED, std::nullopt);
        case u'*': return {.Next = Mode::COMMAND};
        case u'@': return IsLetter(Peek(1)) ? Match{.Length = Span(1, IsLetter)} : Unrecognised(2);
        default: break;
        }
        const std::size_t length = Span(1, IsInLine);
        const std::size_t lineFeed = Peek(length) == u'\r' ? length + 1 : length;
        if (Peek(0) == u'/' && Peek(1) == u'/' && Peek(lineFeed) == u'\n') {
            return {.Is = Kind::DISCARDED, .Length = lineFeed + 1, .MayHoldLineFeed = true};
        }
        return {.Length = length};
    }

    Match MatchCommand() const {
        switch (const char16_t first = Peek(0)) {
        case u' ':
        case u'\t': return {.Is = Kind::DISCARDED};
        case u'\r':
        case u'\n': return MatchLineEnd(Kind::COUNTED, Mode::TEXT);
        case u'"':
        case u'\'': return MatchString();
        case u'$': return {.Length = IsLetter(Peek(1)) ? Span(2, IsNameRest) : 1};
        case u'=':
        case u'!':
        case u'<':
        case u'>': return {.Length = Peek(1) == u'=' ? 2u : 1u};
        case u'&': return Peek(1) == u'&' ? Match{.Length = 2} : Unrecognised(2);
        case u'|': return {.Length = Peek(1) == u'|' ? 2u : 1u};
        case u'.': return IsDigit(Peek(1)) ? Match{.Length = Span(1, IsDigit)} : Unrecognised(2);
        case u'+':
        case u'-':
        case u'*':
        case u'/':
        case u'%':
        case u'(':
        case u')':
        case u',': return {};
        default:
            if (IsDigit(first)) {
                return {.Length = Span(Peek(1) == u'.' ? 2 : 1, IsDigit)};
            }
            return IsWordFirst(first) ? MatchName() : Unrecognised(1);
        }
    }

    Match MatchLineEnd(Kind kind, std::optional<Mode> next) const {
        if (Peek(0) == u'\n' || Peek(1) == u'\n') {
            return {.Is = kind, .Length = Peek(0) == u'\n' ? 1u : 2u, .MayHoldLineFeed = true, .Next = next};
        }
        return Unrecognised(2);
    }

    Match MatchString() const {
        const std::size_t closingQuote = _input.find(_input[_position], _position + 1);
        if (closingQuote == std::u16string_view::npos) {
            return Unrecognised(_input.size() - _position);
        }
        return {.Length = closingQuote - _position + 1, .MayHoldLineFeed = true};
    }

    Match MatchName() const {
        const std::size_t identLength = IsIdentFirst(Peek(0)) ? Span(1, IsIdentRest) : 0;
        const std::size_t wordLength = Span(identLength, IsWordRest);
        const bool freeTextFollows =
            wordLength == identLength && IsFreeTextKeyword(_input.substr(_position, identLength));
        return {.Length = wordLength, .Next = freeTextFollows ? std::optional(Mode::FREE_TEXT) : std::nullopt};
    }

    static bool IsFreeTextKeyword(std::u16string_view name) {
        const auto sameLetter = [](char16_t lowerCase, char16_t unit) { return (unit | 0x20) == lowerCase; };
        return std::ranges::any_of(FREE_TEXT_KEYWORDS, [&](std::u16string_view keyword) {
            return std::ranges::equal(keyword, name, sameLetter);
        });
    }

    static Match Unrecognised(std::size_t length) { return {.Is = Kind::UNRECOGNISED, .Length = length}; }

    void CountLines(std::u16string_view token) {
        for (const char16_t unit : token) {
            if (unit == u'\n') {
                _tokensInLine = 0;
                ++_line;
            }
        }
    }

    std::u16string_view _input;
    std::size_t _position = 0;
    int _line = 1;
    Mode _mode = Mode::TEXT;
    int _tokensInLine = 0;
};

/// The first line, from 1, longer than a bubble shows, with its length; a line's "\r" before its "\n" counts.
std::optional<std::pair<int, std::size_t>> FirstLongLine(std::u16string_view script) {
    int line = 1;
    for (std::size_t start = 0; start <= script.size(); ++line) {
        const std::size_t end = std::min(script.find(u'\n', start), script.size());
        if (end - start > StoryLimits::MAX_LINE_LENGTH) {
            return std::pair(line, end - start);
        }
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<LineBeyondTheGame> FindLineBeyondTheGame(std::string_view script) {
    const std::u16string units = Utf16(script);
    const std::optional<int> tooManyTokens = TokenCounter(units).FirstLineOfTooManyTokens();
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

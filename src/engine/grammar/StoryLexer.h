#pragma once

#include "engine/grammar/Token.h"

#include <optional>
#include <vector>

namespace Taleon {

/// Cuts a script into tokens without copying it. Input that fits no token is reported and skipped.
class StoryLexer {
public:
    /// What a line of more tokens than a line may hold is reported as; the game refuses a script with one.
    static constexpr auto LINE_TOO_LONG = "line is too long";

    /// `input` must outlive the tokens.
    explicit StoryLexer(QStringView input) : _input(input) {}

    void AddErrorListener(ISyntaxErrorListener& listener) { _errorListeners.push_back(&listener); }

    /// At the end of the input, `Eof` on every call.
    Token NextToken();
    /// The remaining tokens, closed by one `Eof`.
    std::vector<Token> AllTokens();
    /// The first line, from 1, of more tokens than a line may hold; none when every line is within the limit.
    static std::optional<int> FirstLineTooLong(QStringView input);

private:
    enum class Mode { DEFAULT_MODE, COMMAND, RAW_TEXT };

    /// What starts at the current position; without a type, `Length` units that fit no token.
    struct Match {
        std::optional<TokenType> Type;
        qsizetype Length = 1;
    };

    Match MatchInCurrentMode() const;
    Match MatchDefault() const;
    Match MatchCommand() const;
    Match MatchLineEnd(TokenType type) const;
    Match MatchName() const;
    Match MatchNumber() const;
    Match MatchString() const;
    Match MatchPair(char16_t second, TokenType pair, std::optional<TokenType> single) const;

    char16_t Peek(qsizetype offset) const;
    /// The offset of the first unit from `offset` on that `accepts` refuses, or of the end of the input.
    template <class Predicate>
    qsizetype Span(qsizetype offset, Predicate accepts) const;

    /// Passes over the rest of a line of too many tokens, up to its line end.
    void SkipLongLine();
    void SwitchModeAfter(TokenType type);
    void CountLines(const Token& token);
    void ReportUnrecognised(const Token& token);
    void Report(int line, int column, const QString& message) const;

    QStringView _input;
    qsizetype _position = 0;
    qsizetype _lineStart = 0;
    int _line = 1;
    Mode _mode = Mode::DEFAULT_MODE;
    /// Tokens and unrecognised input since the last line feed.
    int _tokensInLine = 0;
    int _unrecognisedInLine = 0;
    std::vector<ISyntaxErrorListener*> _errorListeners;
};

} // namespace Taleon

#pragma once

#include "engine/grammar/StoryScanner.h"
#include "engine/grammar/Token.h"

#include <optional>
#include <vector>

namespace Taleon {

/// Cuts a script into tokens without copying it, by the rules of `StoryScanner`. Input that fits no token is reported
/// and skipped.
class StoryLexer {
public:
    /// What a line of more tokens than a line may hold is reported as; the game refuses a script with one.
    static constexpr auto LINE_TOO_LONG = "line is too long";

    /// `input` must outlive the tokens.
    explicit StoryLexer(QStringView input)
        : _input(input), _scanner(std::u16string_view(input.utf16(), std::size_t(input.size()))) {}

    void AddErrorListener(ISyntaxErrorListener& listener) { _errorListeners.push_back(&listener); }

    /// At the end of the input, `Eof` on every call.
    Token NextToken();
    /// The remaining tokens, closed by one `Eof`.
    std::vector<Token> AllTokens();
    /// The first line, from 1, of more tokens than a line may hold; none when every line is within the limit.
    static std::optional<int> FirstLineTooLong(QStringView input);

private:
    void ReportUnrecognised(const StoryScanner::Piece& piece);
    void Report(int line, int column, const QString& message) const;

    QStringView _input;
    StoryScanner _scanner;
    /// Unrecognised input reported since the last line feed, and the line that it ends on.
    int _unrecognisedInLine = 0;
    int _unrecognisedLine = 0;
    std::vector<ISyntaxErrorListener*> _errorListeners;
};

} // namespace Taleon

/*
 * Turns the pieces that `StoryScanner` finds into tokens that view the input, and reports the
 * others to the listeners. `NextToken` reads on past each reported piece, so its callers receive
 * only tokens, with `Eof` at the end; `AllTokens` calls it until then.
 */
#include "engine/grammar/StoryLexer.h"

namespace Taleon {
namespace {

// Typical scripts have a token to every ten units or so; reserving a little more spares the regrowth.
constexpr qsizetype UNITS_PER_TOKEN = 6;
/// Once a line has failed this often, more messages about it help nobody.
constexpr int MAX_UNRECOGNISED_IN_LINE = 10;

} // namespace

Token StoryLexer::NextToken() {
    while (true) {
        const StoryScanner::Piece piece = _scanner.Next();
        switch (piece.Is) {
        case StoryScanner::Found::TOKEN:
        case StoryScanner::Found::END:
            return {.Text = _input.sliced(qsizetype(piece.Start), qsizetype(piece.Length)),
                    .Line = piece.Line,
                    .Column = static_cast<int>(piece.Column),
                    .StartIndex = static_cast<int>(piece.Start),
                    .Type = piece.Type};
        case StoryScanner::Found::UNRECOGNISED: ReportUnrecognised(piece); break;
        case StoryScanner::Found::LINE_TOO_LONG:
            Report(piece.Line, static_cast<int>(piece.Column), LINE_TOO_LONG);
            break;
        }
    }
}

std::vector<Token> StoryLexer::AllTokens() {
    std::vector<Token> tokens;
    tokens.reserve(static_cast<std::size_t>(_input.size() / UNITS_PER_TOKEN));
    do {
        // `Eof` is pushed before the test, so the list is never empty, even for an empty script.
        tokens.push_back(NextToken());
    } while (tokens.back().Type != TokenType::Eof);
    return tokens;
}

void StoryLexer::ReportUnrecognised(const StoryScanner::Piece& piece) {
    if (piece.LineAfter != _unrecognisedLine) {
        _unrecognisedLine = piece.LineAfter;
        _unrecognisedInLine = 0;
    }
    if (++_unrecognisedInLine > MAX_UNRECOGNISED_IN_LINE) {
        return;
    }
    const QStringView text = _input.sliced(qsizetype(piece.Start), qsizetype(piece.Length));
    Report(piece.Line, static_cast<int>(piece.Column), "token recognition error at: " + Vocabulary::Quote(text));
}

std::optional<int> StoryLexer::FirstLineTooLong(QStringView input) {
    return StoryScanner::FirstLineTooLong(std::u16string_view(input.utf16(), std::size_t(input.size())));
}

void StoryLexer::Report(int line, int column, const QString& message) const {
    for (ISyntaxErrorListener* listener : _errorListeners) {
        listener->SyntaxError(line, column, message);
    }
}

} // namespace Taleon

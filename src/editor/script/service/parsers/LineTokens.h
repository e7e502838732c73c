#pragma once

#include <QString>
#include <vector>

namespace Taleon::Editor::LineTokens {

/// One value of a line, with the name written before its "=", if any. Values keep their quotes.
struct Token {
    QString Name;
    QString Value;
    /// Where the whole token, name and value, stands in the text read.
    qsizetype Start = 0;
    qsizetype End = 0;

    bool IsNamed() const { return !Name.isEmpty(); }
};

struct Rules {
    /// Names whose parenthesised value is read token by token: a text answer's "prop" and "relation" calls keep
    /// their arguments at consecutive positions. With such names, only a named value may be parenthesised, so that
    /// a call cut short still gives its arguments.
    QStringList SplitNames;
};

/// A value is a run of word characters (with a leading sign before a digit, or a "$"), a text between double or
/// single quotes, or a balanced parenthesised text in which quotes are respected. Other characters separate values.
std::vector<Token> Read(const QString& text, const Rules& rules = {});

/// The command word and the rest of a line "  *word rest"; nothing for any other line.
struct Command {
    QString Word;
    QString Rest;
};
std::optional<Command> ReadCommand(const QString& line);

} // namespace Taleon::Editor::LineTokens

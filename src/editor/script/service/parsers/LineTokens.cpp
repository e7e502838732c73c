/*
 * Splits script text into positioned tokens and separates a command line into its word and the
 * rest. Read runs a Scanner over the text: ReadAll walks forward and passes each word to
 * ReadWordOrPair, which joins it to a value after "=", while ValueEnd decides where a value stops.
 * The helpers that look for an end return an index and leave the text alone; an index equal to the
 * start means nothing was found. ReadCommand works without the Scanner but shares its idea of a
 * word character.
 */
#include "editor/script/service/parsers/LineTokens.h"

#include <QStringList>

namespace Taleon::Editor::LineTokens {
namespace {

// Judged by Unicode category, so letters of every script count, and so does the underscore as
// connector punctuation. A full stop is not a word character: "1.5" reads as the two tokens "1"
// and "5".
bool IsWordChar(QChar c) {
    switch (c.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Number_DecimalDigit:
    case QChar::Punctuation_Connector: return true;
    default: return false;
    }
}

// Keeps references to the text and the rules, so both must outlive the scanner. The tokens own
// their strings and may outlive it.
class Scanner {
public:
    Scanner(const QString& text, const Rules& rules) : _text(text), _rules(rules) {}

    std::vector<Token> ReadAll(bool parenthesesAreValues) {
        std::vector<Token> tokens;
        qsizetype at = 0;
        while (at < _text.size()) {
            if (IsWordChar(_text[at])) {
                // Each branch moves forward by at least one character, which is what ends the
                // loop.
                at = ReadWordOrPair(at, parenthesesAreValues, tokens);
            } else if (const qsizetype end = ValueEnd(at, parenthesesAreValues && _rules.SplitNames.isEmpty());
                       end > at) {
                tokens.push_back({{}, _text.mid(at, end - at), at, end});
                at = end;
            } else {
                // A separator, or a quote or parenthesis that is never closed. Only that one
                // character is skipped, so the words after it are still read.
                ++at;
            }
        }
        return tokens;
    }

private:
    qsizetype ReadWordOrPair(qsizetype at, bool parenthesesAreValues, std::vector<Token>& tokens) {
        const qsizetype wordEnd = WordEnd(at);
        const QString word = _text.mid(at, wordEnd - at);
        qsizetype valueAt = SkipBlanks(wordEnd);
        if (valueAt < _text.size() && _text[valueAt] == u'=') {
            valueAt = SkipBlanks(valueAt + 1);
            if (const qsizetype valueEnd = ValueEnd(valueAt, parenthesesAreValues); valueEnd > valueAt) {
                const QString value = _text.mid(valueAt, valueEnd - valueAt);
                // With "prop" among the split names, "prop=(a, 5)" becomes three unnamed tokens:
                // "prop", "a" and "5".
                if (value.startsWith(u'(') && _rules.SplitNames.contains(word)) {
                    tokens.push_back({{}, word, at, wordEnd});
                    const QString inner = value.mid(1, value.size() - 2);
                    for (Token& token : Scanner(inner, _rules).ReadAll(false)) {
                        // The inner scan counts from the character after the parenthesis. In
                        // "prop=(a, 5)" the value starts at 5, so "a" moves from 0 to 6.
                        token.Start += valueAt + 1;
                        token.End += valueAt + 1;
                        tokens.push_back(std::move(token));
                    }
                } else {
                    tokens.push_back({word, value, at, valueEnd});
                }
                return valueEnd;
            }
        }
        // Also reached when "=" has no value after it: "time=" gives the unnamed token "time", and
        // ReadAll then skips the "=".
        tokens.push_back({{}, word, at, wordEnd});
        return wordEnd;
    }

    /// The end of the value that starts at `at`, or `at` when none does.
    qsizetype ValueEnd(qsizetype at, bool parenthesesAreValues) const {
        if (at >= _text.size()) {
            return at;
        }
        const QChar c = _text[at];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = _text.indexOf(c, at + 1);
            return close < 0 ? at : close + 1;
        }
        if (c == u'(' && parenthesesAreValues) {
            return ParenthesesEnd(at);
        }
        // A sign belongs to the value only before a digit: "-5" stays whole, while "-x" gives "x".
        const bool sign = (c == u'-' || c == u'+') && at + 1 < _text.size() && _text[at + 1].isDigit();
        if ((sign || c == u'$') && at + 1 < _text.size() && IsWordChar(_text[at + 1])) {
            return WordEnd(at + 1);
        }
        return IsWordChar(c) ? WordEnd(at) : at;
    }

    qsizetype ParenthesesEnd(qsizetype at) const {
        int depth = 0;
        for (qsizetype i = at; i < _text.size(); ++i) {
            const QChar c = _text[i];
            // Jumps to the closing quote, so a parenthesis inside quotes does not change the
            // depth.
            if (c == u'"' || c == u'\'') {
                const qsizetype close = _text.indexOf(c, i + 1);
                if (close < 0) {
                    return at;
                }
                i = close;
            } else if (c == u'(') {
                ++depth;
            } else if (c == u')' && --depth == 0) {
                return i + 1;
            }
        }
        return at;
    }

    qsizetype WordEnd(qsizetype at) const {
        while (at < _text.size() && IsWordChar(_text[at])) {
            ++at;
        }
        return at;
    }

    qsizetype SkipBlanks(qsizetype at) const {
        while (at < _text.size() && _text[at].isSpace()) {
            ++at;
        }
        return at;
    }

    const QString& _text;
    const Rules& _rules;
};

} // namespace

std::vector<Token> Read(const QString& text, const Rules& rules) {
    return Scanner(text, rules).ReadAll(true);
}

std::optional<Command> ReadCommand(const QString& line) {
    qsizetype at = 0;
    while (at < line.size() && line[at].isSpace()) {
        ++at;
    }
    if (at >= line.size() || line[at] != u'*') {
        return std::nullopt;
    }
    // The word must follow the star at once: "*zoom" is a command, "* zoom" is not.
    const qsizetype wordAt = ++at;
    while (at < line.size() && IsWordChar(line[at])) {
        ++at;
    }
    if (at == wordAt) {
        return std::nullopt;
    }
    Command command{line.mid(wordAt, at - wordAt), {}};
    while (at < line.size() && line[at].isSpace()) {
        ++at;
    }
    command.Rest = line.mid(at);
    // Token positions read from Rest count from its own start, not from the start of the line.
    command.Rest.remove(u'\n');
    return command;
}

} // namespace Taleon::Editor::LineTokens

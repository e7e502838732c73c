#pragma once

#include "engine/grammar/TokenType.h"

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>

namespace Taleon {

/// A slice of the script. `Text` points into the lexer's input, which must outlive the token.
struct Token {
    QStringView Text;
    int Line = 0;   ///< From 1.
    int Column = 0; ///< From 0, in UTF-16 units.
    int StartIndex = 0;
    TokenType Type = TokenType::Eof;

    int StopIndex() const { return StartIndex + static_cast<int>(Text.size()) - 1; }
};

namespace Vocabulary {
QString SymbolicName(TokenType type);
/// What messages call the token: its quoted literal form where it has one, else its symbolic name.
QString DisplayName(TokenType type);
/// Spells line ends and tabs as \n, \r and \t, and puts the text in single quotes.
QString Quote(QStringView text);
/// The value of a text that a script would read as a boolean literal: "true" and "yes" are true, "false" and "no"
/// false, in any letter case; none for any other text.
std::optional<bool> BooleanValue(QStringView text);
} // namespace Vocabulary

/// A set of token types in one machine word.
class TokenSet {
public:
    constexpr TokenSet(TokenType type) : _bits(Bit(type)) {}
    constexpr TokenSet(std::initializer_list<TokenSet> sets) {
        for (const TokenSet set : sets) {
            _bits |= set._bits;
        }
    }

    constexpr bool Contains(TokenType type) const { return (_bits & Bit(type)) != 0; }
    /// The display name of a single member; those of several in braces.
    QString ToString() const;

private:
    static constexpr std::uint64_t Bit(TokenType type) { return std::uint64_t{1} << (static_cast<int>(type) + 1); }

    std::uint64_t _bits = 0;
};

/// Told of every error that the lexer or the parser finds; both go on afterwards.
class ISyntaxErrorListener {
public:
    virtual ~ISyntaxErrorListener() = default;
    virtual void SyntaxError(int line, int column, const QString& message) = 0;
};

} // namespace Taleon

/*
 * Turns token types and raw text into the spellings that messages use, and reads boolean words
 * back into values. A table lists a symbolic name, and for some types a quoted literal, in the
 * numeric order of `TokenType`; `NameOf` looks a type up there for both name functions.
 * `TokenSet::ToString` builds on `DisplayName`, so a type reads the same alone or in a list.
 */
#include "engine/grammar/Token.h"

#include <QStringList>
#include <array>

namespace Taleon {
namespace {

struct TokenName {
    const char* Symbolic;
    const char* Literal = nullptr;
};

// clang-format off
constexpr auto NAMES = std::to_array<TokenName>({
    {"SingleLineComment"}, {"CommandStart"}, {"Indentation"}, {"Actor"}, {"Text"}, {"NextLine"}, {"CommandEnd"},
    {"Whitespace"}, {"Choice"}, {"Option"}, {"ItemOption"}, {"HairOption"}, {"ClothesOption"}, {"BackOption"},
    {"ActorOption"}, {"HeroOption"}, {"AccessoriesOption"}, {"CharacterOption"}, {"End"}, {"Set"}, {"Label"},
    {"Goto_"}, {"If_"}, {"Else"}, {"VarName"}, {"Assign", "'='"}, {"Not", "'!'"}, {"Plus", "'+'"}, {"Minus", "'-'"},
    {"Multiply"}, {"Divide", "'/'"}, {"Modulus", "'%'"}, {"OpenParen", "'('"}, {"CloseParen", "')'"},
    {"LessThan", "'<'"}, {"MoreThan", "'>'"}, {"LessThanEquals", "'<='"}, {"GreaterThanEquals", "'>='"},
    {"Equals", "'=='"}, {"NotEquals", "'!='"}, {"And", "'&&'"}, {"Or", "'||'"}, {"Dollar", "'$'"}, {"Comma", "','"},
    {"BooleanLiteral"}, {"StringLiteral"}, {"DecimalLiteral"}, {"Ident"}, {"Word"}, {"Pipe", "'|'"}, {"RawText"},
});
// clang-format on
static_assert(NAMES.size() == static_cast<std::size_t>(TokenType::RawText));

// The table starts at enumerator 1, hence the minus one: `CommandStart` is 2 and reads entry 1.
// `Eof` is -1 and is answered before the lookup; `at` throws for the unused number 0.
TokenName NameOf(TokenType type) {
    return type == TokenType::Eof ? TokenName{"EOF", "<EOF>"} : NAMES.at(static_cast<std::size_t>(type) - 1);
}

} // namespace

QString Vocabulary::SymbolicName(TokenType type) {
    return QString::fromLatin1(NameOf(type).Symbolic);
}

QString Vocabulary::DisplayName(TokenType type) {
    const TokenName name = NameOf(type);
    return QString::fromLatin1(name.Literal ? name.Literal : name.Symbolic);
}

QString Vocabulary::Quote(QStringView text) {
    return u'\'' + text.toString().replace(u'\n', "\\n").replace(u'\r', "\\r").replace(u'\t', "\\t") + u'\'';
}

// The whole text must match, with no trimming: `YES` is true, but `yes` with a space after it
// gives none.
std::optional<bool> Vocabulary::BooleanValue(QStringView text) {
    for (const QStringView word : {u"true", u"yes"}) {
        if (text.compare(word, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    for (const QStringView word : {u"false", u"no"}) {
        if (text.compare(word, Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    return std::nullopt;
}

QString TokenSet::ToString() const {
    QStringList names;
    // Names come out in enum order, however the set was built: `Comma` with `CloseParen` reads
    // {')', ','}. An empty set gives {}.
    for (int number = static_cast<int>(TokenType::Eof); number <= static_cast<int>(TokenType::RawText); ++number) {
        if (const auto type = static_cast<TokenType>(number); Contains(type)) {
            names << Vocabulary::DisplayName(type);
        }
    }
    return names.size() == 1 ? names.front() : u'{' + names.join(", ") + u'}';
}

} // namespace Taleon

#pragma once

#include <cstdint>

namespace Taleon {

/// The vocabulary of the story-script language. Comments, blanks and the ends of text lines never leave the lexer.
// clang-format off
enum class TokenType : std::int8_t {
    Eof = -1,
    // Narration and dialogue lines.
    SingleLineComment = 1, CommandStart, Indentation, Actor, Text, NextLine,
    // Command lines.
    CommandEnd, Whitespace,
    Choice, Option, ItemOption, HairOption, ClothesOption, BackOption, ActorOption, HeroOption, AccessoriesOption,
    CharacterOption, End, Set, Label, Goto_, If_, Else, VarName,
    Assign, Not, Plus, Minus, Multiply, Divide, Modulus, OpenParen, CloseParen, LessThan, MoreThan, LessThanEquals,
    GreaterThanEquals, Equals, NotEquals, And, Or, Dollar, Comma,
    BooleanLiteral, StringLiteral, DecimalLiteral, Ident, Word, Pipe,
    // The free text after a choice or option keyword.
    RawText,
};
// clang-format on

} // namespace Taleon

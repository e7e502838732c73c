/*
 * Builds the parse tree by recursive descent, looking at the current token and the one following.
 * `Parse` reads the whole script, `NextElement` one top-level element per call, and both go
 * through `ParseElementOf`. Blocks hold texts, calls, conditions and choices, the last two with
 * blocks of their own, and each block stops before a closing command that its caller names. An
 * error inside a command line is thrown as `LineFailure` and caught in `ParseCommandLine`, so it
 * costs that line and not the script.
 */
#include "engine/grammar/StoryScript.h"

namespace Taleon {
namespace {

using enum TokenType;

constexpr TokenSet TEXT_START = {Actor, Text};
// `Ident` makes a call of any command whose name is no keyword. `Else`, `End` and the option
// keywords are left out because they close blocks; in a block that they do not close, they are
// misplaced.
constexpr TokenSet STATEMENT_KEYWORD = {Goto_, Label, If_, Set, Ident, Choice};
constexpr TokenSet OPTION_KEYWORD = {Option,      ItemOption, HairOption,        ClothesOption,  BackOption,
                                     ActorOption, HeroOption, AccessoriesOption, CharacterOption};
constexpr TokenSet LITERAL = {BooleanLiteral, StringLiteral, DecimalLiteral};
constexpr TokenSet CALL_VALUE_START = {LITERAL, Ident, Word, OpenParen};
constexpr TokenSet PREFIX_OPERATOR = {Not, Plus, Minus};
constexpr TokenSet EXPRESSION_START = {CALL_VALUE_START, PREFIX_OPERATOR, VarName};

// Above each infix level, so an operand parsed at this level takes in no infix operator: `-$a * 2`
// is `(-$a) * 2`.
constexpr int PREFIX_LEVEL = 12;
// Has to stay below each `minLevel` in use, or the loop in `ParseExpression` would go on at a
// token that is no operator.
constexpr int NOT_INFIX = -1;

/// How tightly an infix operator binds; higher is tighter.
int InfixLevel(TokenType type) {
    // clang-format off
    switch (type) {
    case Multiply: case Divide: case Modulus: return 11;
    case Plus: case Minus: return 10;
    case LessThan: case MoreThan: case LessThanEquals: case GreaterThanEquals: return 8;
    case Equals: case NotEquals: return 7;
    case And: return 6;
    case Or: return 5;
    default: return NOT_INFIX;
    }
    // clang-format on
}

} // namespace

const ParseContext& StoryScript::Parse() {
    auto& root = _reader.NewNode<ParseContext>();
    root.Append(ParseBlock({}));
    // A block without closers ends only at `Eof`, so that is the token taken here.
    _reader.Consume(root);
    return root;
}

const ParseNode* StoryScript::NextElement() {
    // Releases the nodes of earlier calls, so the caller must be done with the last element before
    // asking for the next. The new block only takes the misplaced lines skipped on the way; the
    // element is not appended to it.
    _reader.ReleaseNodes();
    return ParseElementOf(_reader.NewNode<BlockContext>(), {});
}

ParseNode& StoryScript::ParseBlock(TokenSet closers) {
    auto& block = _reader.NewNode<BlockContext>();
    if (++_nesting > MAX_NESTING) {
        _reader.Report(_reader.Current(), "conditions and choices are nested too deeply");
        // The loop below then has nothing left to read, and the conditions and choices still open
        // get made-up ends from `ParseClosingLine`.
        _reader.SkipToEnd(block);
    }
    while (ParseNode* element = ParseElementOf(block, closers)) {
        block.Append(*element);
    }
    // Reached after failed lines too, because `ParseCommandLine` lets no `LineFailure` out.
    --_nesting;
    return block;
}

ParseNode* StoryScript::ParseElementOf(ParseNode& block, TokenSet closers) {
    while (!_reader.At(TEXT_START) && !AtCommand(STATEMENT_KEYWORD)) {
        // The closer is left unread for the caller, which builds its line.
        if (_reader.At(Eof) || AtCommand(closers)) {
            return nullptr;
        }
        SkipMisplacedLine(block);
    }
    auto& element = _reader.NewNode<ElementContext>();
    element.Append(_reader.At(TEXT_START) ? ParseText() : ParseStatement());
    return &element;
}

ParseNode& StoryScript::ParseText() {
    auto& text = _reader.NewNode<TextContext>();
    if (_reader.At(Actor)) {
        _reader.Consume(text);
    }
    // The lexer drops the ends of text lines, so a Text on the line below a lone `@Anna` joins
    // that actor in one node.
    if (_reader.At(Text)) {
        _reader.Consume(text);
    }
    return text;
}

template <class Context, class Rest>
ParseNode& StoryScript::ParseCommandLine(Rest parseRest) {
    auto& line = _reader.NewNode<Context>();
    // These two take the `*` and the keyword unchecked; callers come here only after looking at
    // both.
    _reader.Consume(line);
    _reader.Consume(line);
    _operatorsInLine = 0;
    try {
        parseRest(line);
        _reader.Match(line, CommandEnd, Eof);
    } catch (const TokenReader::LineFailure&) {
        // The children parsed so far stay in the node, so readers of the tree have to look at
        // `Failed` before counting on any of them.
        line.Failed = true;
        _reader.SkipLine(line);
    }
    return line;
}

template <class Context>
ParseNode& StoryScript::ParseNamedLine() {
    return ParseCommandLine<Context>([this](ParseNode& line) { _reader.Match(line, Ident, CommandEnd); });
}

template <class Context>
ParseNode& StoryScript::ParseRawTextLine() {
    return ParseCommandLine<Context>([this](ParseNode& line) {
        _reader.Consume(line); // The lexer puts a RawText after each of these keywords.
        _reader.Expect(line, {Pipe, CommandEnd});
        if (_reader.At(Pipe)) {
            _reader.Consume(line);
            ParseCallParams(line);
        }
    });
}

template <class Context>
ParseNode& StoryScript::ParseClosingLine() {
    // A script that ends inside a condition or choice still gets its closing node, around a
    // made-up `End`. `ParseIf` asks for an `IfElseContext` only when it sees `Else`, so that one
    // is never made up.
    if (_reader.At(Eof)) {
        auto& line = _reader.NewNode<Context>();
        _reader.Conjure(line, End);
        return line;
    }
    return ParseCommandLine<Context>([](ParseNode&) {});
}

ParseNode& StoryScript::ParseStatement() {
    switch (_reader.Following().Type) {
    case Goto_: return ParseNamedLine<Goto_Context>();
    case Label: return ParseNamedLine<LabelContext>();
    case If_: return ParseIf();
    case Choice: return ParseChoice();
    case Set:
        return ParseCommandLine<SetContext>([this](ParseNode& line) {
            _reader.Match(line, VarName, Assign);
            _reader.Match(line, Assign, EXPRESSION_START);
            line.Append(ParseExpression());
        });
    default: return ParseCommandLine<CallContext>([this](ParseNode& line) { ParseCallParams(line); });
    }
}

// The children are begin, block and end, or begin, block, else, block and end. The second block
// closes on `End` alone, so a second `*else` is reported there as misplaced.
ParseNode& StoryScript::ParseIf() {
    auto& condition = _reader.NewNode<If_Context>();
    condition.Append(ParseCommandLine<IfBeginContext>([this](ParseNode& line) { line.Append(ParseExpression()); }));
    condition.Append(ParseBlock({Else, End}));
    if (AtCommand(Else)) {
        condition.Append(ParseClosingLine<IfElseContext>());
        condition.Append(ParseBlock(End));
    }
    condition.Append(ParseClosingLine<IfEndContext>());
    return condition;
}

ParseNode& StoryScript::ParseChoice() {
    auto& choice = _reader.NewNode<ChoiceContext>();
    choice.Append(ParseRawTextLine<ChoiceBeginContext>());
    if (!AtCommand(OPTION_KEYWORD)) {
        _reader.ReportMismatch(_reader.At(CommandStart) ? _reader.Following() : _reader.Current(), OPTION_KEYWORD);
        // Whatever stands between the choice and its first option is reported once and dropped
        // line by line. With no option at all, the choice goes straight to its end.
        while (!_reader.At(Eof) && !AtCommand({OPTION_KEYWORD, End})) {
            _reader.SkipLine(choice);
        }
    }
    while (AtCommand(OPTION_KEYWORD)) {
        auto& choiceCase = _reader.NewNode<ChoiceCaseContext>();
        choiceCase.Append(ParseOption());
        choiceCase.Append(ParseBlock({OPTION_KEYWORD, End}));
        choice.Append(choiceCase);
    }
    choice.Append(ParseClosingLine<ChoiceEndContext>());
    return choice;
}

ParseNode& StoryScript::ParseOption() {
    // clang-format off
    switch (_reader.Following().Type) {
    case ItemOption:        return ParseRawTextLine<ChoiceItemOptionContext>();
    case HairOption:        return ParseRawTextLine<ChoiceHairOptionContext>();
    case ClothesOption:     return ParseRawTextLine<ChoiceClothesOptionContext>();
    case BackOption:        return ParseRawTextLine<ChoiceBackgroundOptionContext>();
    case ActorOption:       return ParseRawTextLine<ChoiceActorOptionContext>();
    case HeroOption:        return ParseRawTextLine<ChoiceHeroOptionContext>();
    case AccessoriesOption: return ParseRawTextLine<ChoiceAccessoriesOptionContext>();
    case CharacterOption:   return ParseRawTextLine<ChoiceCharacterOptionContext>();
    default:                return ParseRawTextLine<ChoiceOptionContext>();
    }
    // clang-format on
}

void StoryScript::ParseCallParams(ParseNode& line) {
    while (true) {
        _reader.Expect(line, {CALL_VALUE_START, CommandEnd});
        if (_reader.At(CommandEnd)) {
            return;
        }
        auto& param = _reader.NewNode<CallParamContext>();
        // Only the token after it tells a parameter's name from a value: `speed=2` is one named
        // parameter, `speed 2` is two unnamed ones.
        if (_reader.At(Ident) && _reader.Following().Type == Assign) {
            _reader.Consume(param);
            _reader.Consume(param);
        }
        param.Append(ParseCallValue());
        line.Append(param);
    }
}

ParseNode& StoryScript::ParseCallValue() {
    auto& value = _reader.NewNode<CallValueContext>();
    _reader.Expect(value, CALL_VALUE_START);
    if (_reader.At(LITERAL)) {
        value.Append(ParseLiteral());
    } else if (_reader.At(OpenParen)) {
        // An expression is a value only in parentheses, as in `(1 + 2)` or `($gold)`; bare
        // operators and variables cannot start one.
        ParseParenthesised(value);
    } else {
        _reader.Consume(value);
    }
    return value;
}

// Climbs by binding level. In `1 + 2 * 3` the right side of `+` (10) is parsed from level 11,
// which takes in `2 * 3`. In `1 - 2 - 3` that same step stops at the second minus, so the loop
// makes `(1 - 2) - 3`.
ParseNode& StoryScript::ParseExpression(int minLevel) {
    ParseNode* left = &ParsePrimary();
    for (int level = 0; (level = InfixLevel(_reader.Current().Type)) >= minLevel;) {
        CountOperator();
        auto& operation = _reader.NewNode<OperationExprContext>();
        // The node is made when the reader is already at the operator, so its start is moved back
        // to the left operand.
        operation.Start = left->Start;
        operation.Append(*left);
        _reader.Consume(operation);
        operation.Append(ParseExpression(level + 1));
        left = &operation;
    }
    return *left;
}

ParseNode& StoryScript::ParsePrimary() {
    if (!_reader.At(EXPRESSION_START)) {
        _reader.ReportMismatch(_reader.Current(), EXPRESSION_START);
        throw TokenReader::LineFailure();
    }
    if (_reader.At(PREFIX_OPERATOR)) {
        CountOperator();
        auto& operation = _reader.NewNode<UnaryOperationExprContext>();
        _reader.Consume(operation);
        operation.Append(ParseExpression(PREFIX_LEVEL));
        return operation;
    }
    if (_reader.At(OpenParen)) {
        auto& group = _reader.NewNode<ParenthesExprContext>();
        ParseParenthesised(group);
        return group;
    }
    if (_reader.At(LITERAL)) {
        auto& literal = _reader.NewNode<LiteralExprContext>();
        literal.Append(ParseLiteral());
        return literal;
    }
    // Must come before the plain name below. Blanks are no tokens, so `groupA ()` is a function as
    // well.
    if (_reader.At(Ident) && _reader.Following().Type == OpenParen) {
        return ParseFunction();
    }
    ParseNode& name = _reader.At(VarName) ? static_cast<ParseNode&>(_reader.NewNode<VarExprContext>())
                                          : _reader.NewNode<WordExprContext>();
    _reader.Consume(name);
    return name;
}

ParseNode& StoryScript::ParseFunction() {
    CountOperator();
    auto& function = _reader.NewNode<FunctionExprContext>();
    _reader.Consume(function);
    _reader.Consume(function);
    auto& params = _reader.NewNode<FuncParamsContext>();
    // Parameters may follow each other with blanks alone until the first comma; after it, each
    // needs a comma. A sign after a value is read as infix, so `f(a -1)` has one parameter.
    while (_reader.At(EXPRESSION_START)) {
        params.Append(ParseExpression());
    }
    while (_reader.At(Comma)) {
        _reader.Consume(params);
        params.Append(ParseExpression());
    }
    // Appended even when empty, so a function without parameters still has this child.
    function.Append(params);
    _reader.Match(function, CloseParen, CommandEnd);
    return function;
}

ParseNode& StoryScript::ParseLiteral() {
    auto& literal = _reader.NewNode<LiteralContext>();
    _reader.Consume(literal);
    return literal;
}

void StoryScript::ParseParenthesised(ParseNode& node) {
    CountOperator();
    _reader.Consume(node);
    node.Append(ParseExpression());
    _reader.Match(node, CloseParen, CommandEnd);
}

void StoryScript::CountOperator() {
    // Infix and prefix operators, parentheses and functions all count here before they descend, so
    // the limit also bounds how deep the recursion goes. The count starts anew with each command
    // line.
    if (++_operatorsInLine > MAX_OPERATORS_IN_LINE) {
        _reader.Report(_reader.Current(), "expression is too long or nested too deeply");
        throw TokenReader::LineFailure();
    }
}

bool StoryScript::AtCommand(TokenSet keywords) const {
    return _reader.At(CommandStart) && keywords.Contains(_reader.Following().Type);
}

void StoryScript::SkipMisplacedLine(ParseNode& node) {
    const Token& offending = _reader.Following();
    // Joins the `*` and the word after it, so that the message names the command as written, such
    // as `*else`.
    const QString input = _reader.Current().Text.toString().append(offending.Text);
    _reader.Report(offending, "no viable alternative at input " + Vocabulary::Quote(input));
    _reader.SkipLine(node);
}

} // namespace Taleon

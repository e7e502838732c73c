/*
 * Pins how script text is cut into tokens and how the tokens of an expression are grouped into a
 * tree. Both results are spelled as one string, so that a case is a pair of script and expected
 * spelling. Unreadable input goes to a listener while the lexer carries on, and its messages are
 * put after the tokens. Token positions are checked apart, since the spelling leaves them out.
 */
#include "engine/grammar/StoryLexer.h"
#include "engine/grammar/StoryScript.h"
#include "engine/grammar/StoryScriptVisitor.h"

namespace Taleon {
namespace {

struct ErrorList final : ISyntaxErrorListener {
    QStringList Messages;
    void SyntaxError(int line, int column, const QString& message) override {
        Messages << QString("%1:%2 ").arg(line).arg(column) + message;
    }
};

/// "Type<text>" for each token but the marks that open and close a command line, then the errors.
QString Lex(const QString& script) {
    // Declared before the lexer, which is handed a reference to it, so that it is destroyed after
    // it.
    ErrorList errors;
    StoryLexer lexer(script);
    lexer.AddErrorListener(errors);
    QStringList parts;
    for (const Token& token : lexer.AllTokens()) {
        if (!TokenSet{TokenType::CommandStart, TokenType::CommandEnd, TokenType::Eof}.Contains(token.Type)) {
            parts << Vocabulary::SymbolicName(token.Type) + "<" + token.Text.toString() + ">";
        }
    }
    // The messages arrive while AllTokens runs, so they are complete only after the loop.
    return (parts + errors.Messages).join(u' ');
}

TEST(Lexer, CutsScriptsIntoTokens) {
    // A comment needs a line end: the closing `// unended` is text, as is `//` inside a speech,
    // and in a command it is two divisions. A point joins a number only after a single digit, so
    // 1.5 is one token and 12.5 is cut into 12 and .5. A string may run over a line end, but one
    // that is never closed takes the rest of the script into a single error.
    const std::pair<QString, QString> cases[] = {
        {"* EnD\n", "End<EnD>"},
        {"  @anna:  hi // *not* a comment  \r\n", "Actor<@anna> Text<:  hi // *not* a comment  >"},
        {"// comment\n \t\n@anna // comment\r\n// unended", "Actor<@anna> Text<// unended>"},
        {"*choice\n", "Choice<choice> RawText<>"},
        {"*option Go on |price=10\n",
         "Option<option> RawText< Go on > Pipe<|> Ident<price> Assign<=> DecimalLiteral<10>"},
        {"*option a||\n", "Option<option> RawText< a> Or<||>"},
        {"*choices No none $a_1 $1\n",
         "Ident<choices> BooleanLiteral<No> Ident<none> VarName<$a_1> Dollar<$> DecimalLiteral<1>"},
        {"*12.5 1.5 5.\n", "DecimalLiteral<12> DecimalLiteral<.5> DecimalLiteral<1.5> DecimalLiteral<5.>"},
        {"*лес «wood» woodЯ\n", "Word<лес> Ident<«wood»> Word<woodЯ>"},
        {"*\"\" 'a\"b' <= ! = //\n",
         "StringLiteral<\"\"> StringLiteral<'a\"b'> LessThanEquals<<=> Not<!> Assign<=> Divide</> Divide</>"},
        {"@1x\n", "Text<x> 1:0 token recognition error at: '@1'"},
        {"*a &b 中\n", "Ident<a> 1:3 token recognition error at: '&b' 1:6 token recognition error at: '中'"},
        {"*a 'x\ny' .\n", "Ident<a> StringLiteral<'x\ny'> 2:3 token recognition error at: '.\\n'"},
        {"*a \"open\nrest\n", "Ident<a> 1:3 token recognition error at: '\"open\\nrest\\n'"},
    };
    for (const auto& [script, tokens] : cases) {
        EXPECT_EQ(Lex(script), tokens);
    }
}

TEST(Lexer, CountsLinesAndColumnsInUtf16Units) {
    const QString script = "😀\r\n\n   @anna    Hi\n*a '😀' b\n";
    std::vector<std::pair<int, int>> positions;
    for (const Token& token : StoryLexer(script).AllTokens()) {
        positions.emplace_back(token.Line, token.Column);
    }
    const std::vector<std::pair<int, int>> expected = {{1, 0}, {3, 3}, {3, 12}, {4, 0}, {4, 1},
                                                       {4, 3}, {4, 8}, {4, 9},  {5, 0}};
    EXPECT_EQ(positions, expected);
}

/// Spells an expression with every operation in brackets and every parameter list in braces.
class Bracketer final : public StoryScriptBaseListener {
public:
    // Grows in the order of the walk. For `1 + 2 * 3` it goes "[1+", then "[2*3]" for the inner
    // operation, then "]".
    QString Text;

private:
    void EnterOperationExpr(const OperationExprContext&) override { Text += u'['; }
    void ExitOperationExpr(const OperationExprContext&) override { Text += u']'; }
    void EnterUnaryOperationExpr(const UnaryOperationExprContext&) override { Text += u'['; }
    void ExitUnaryOperationExpr(const UnaryOperationExprContext&) override { Text += u']'; }
    // The braces appear for an empty list too, so `f()` becomes `f({})`.
    void EnterFuncParams(const FuncParamsContext&) override { Text += u'{'; }
    void ExitFuncParams(const FuncParamsContext&) override { Text += u'}'; }
    // Brackets of the script are leaves as well, so `(1 + 2)` is spelled `([1+2])`. Spaces are no
    // tokens and vanish.
    void VisitTerminal(const ParseNode& leaf) override { Text += leaf.GetText(); }
};

TEST(Grammar, GroupsExpressionsByPrecedence) {
    // Parameters may be parted by a space alone, but a minus between two of them still subtracts:
    // `f(a b -c, d)` has three parameters.
    const std::pair<QString, QString> cases[] = {
        {"1 + 2 * 3", "[1+[2*3]]"},
        {"a - b - c", "[[a-b]-c]"},
        {"a || b && c", "[a||[b&&c]]"},
        {"a < b == c", "[[a<b]==c]"},
        {"-a * b", "[[-a]*b]"},
        {"!a == b", "[[!a]==b]"},
        {"--a", "[-[-a]]"},
        {"(1 + 2) % f()", "[([1+2])%f({})]"},
        {"f(a b -c, d)", "f({a[b-c],d})"},
    };
    for (const auto& [expression, grouped] : cases) {
        const QString script = "*set $x = " + expression + "\n";
        // Script and tokens are named so that they last as long as the parser and the nodes read
        // below.
        const std::vector<Token> tokens = StoryLexer(script).AllTokens();
        StoryScript parser(tokens);
        // The children are used without a check, so each expression must parse.
        const ParseNode& element = *parser.Parse().Child(GrammarRule::block)->Child(GrammarRule::element);
        const ParseNode& value = *element.Child(GrammarRule::set)->Child(GrammarRule::expression);
        Bracketer bracketer;
        bracketer.Walk(value);
        EXPECT_EQ(bracketer.Text, grouped);
        // 10 is the length of "*set $x = ".
        EXPECT_EQ(value.Start->Column, 10);
        // StopIndex names the last unit of the expression itself. The line feed is at size - 1, so
        // the expression ends at size - 2.
        EXPECT_EQ(value.Stop()->StopIndex(), script.size() - 2);
    }
}

} // namespace
} // namespace Taleon

#pragma once

#include "engine/StoryLimits.h"
#include "engine/grammar/TokenReader.h"

namespace Taleon {

/// The recursive-descent parser of the story-script language. It reports syntax errors, repairs them and always
/// yields a tree, which lives as long as the parser and its tokens.
class StoryScript {
public:
    /// Everything that walks a tree recurses, so the depth of a tree is bounded here, once: beyond it the parser
    /// reads nothing more of the script.
    static constexpr int MAX_NESTING = StoryLimits::MAX_NESTING;
    static constexpr int MAX_OPERATORS_IN_LINE = 500;

    explicit StoryScript(std::span<const Token> tokens) : _reader(tokens) {}

    void AddErrorListener(ISyntaxErrorListener& listener) { _reader.AddErrorListener(listener); }
    /// The whole tree.
    const ParseContext& Parse();
    /// In place of `Parse`: the next top-level element, which lives until the next call; null at the end.
    /// The tree of a long script is several times its size, and this way it never has to exist all at once.
    const ParseNode* NextElement();

private:
    /// A block ends at the end of input, or at a command line whose keyword is one of `closers`.
    ParseNode& ParseBlock(TokenSet closers);
    /// Null at the block's end. Misplaced lines on the way are skipped into `block`.
    ParseNode* ParseElementOf(ParseNode& block, TokenSet closers);
    ParseNode& ParseStatement();
    ParseNode& ParseText();
    ParseNode& ParseIf();
    ParseNode& ParseChoice();
    ParseNode& ParseOption();

    /// "*", a keyword, whatever `parseRest` takes, and the line's end. The unit of error recovery.
    template <class Context, class Rest>
    ParseNode& ParseCommandLine(Rest parseRest);
    template <class Context>
    ParseNode& ParseNamedLine();
    template <class Context>
    ParseNode& ParseRawTextLine();
    template <class Context>
    ParseNode& ParseClosingLine();

    void ParseCallParams(ParseNode& line);
    ParseNode& ParseCallValue();
    ParseNode& ParseExpression(int minLevel = 0);
    ParseNode& ParsePrimary();
    ParseNode& ParseFunction();
    ParseNode& ParseLiteral();
    void ParseParenthesised(ParseNode& node);
    void CountOperator();

    bool AtCommand(TokenSet keywords) const;
    void SkipMisplacedLine(ParseNode& node);

    TokenReader _reader;
    int _nesting = 0;
    int _operatorsInLine = 0;
};

} // namespace Taleon

/*
 * Steps through the tokens, hanging each as a leaf on the node given, and mends small mismatches
 * by dropping one token or making one up. `Take` is the step beneath all consuming and skipping;
 * `Report` stays quiet after an error until `Consume` clears the flag. What `Expect` and `Match`
 * cannot mend is thrown as `LineFailure`.
 */
#include "engine/grammar/TokenReader.h"

namespace Taleon {
namespace {

QString Show(const Token& token) {
    return Vocabulary::Quote(token.Type == TokenType::Eof ? QStringView(u"<EOF>") : token.Text);
}

} // namespace

// Leaves of made-up tokens point into `_conjured`, so both stores are emptied together.
void TokenReader::ReleaseNodes() {
    _arena.release();
    _conjured.clear();
}

void TokenReader::Consume(ParseNode& node) {
    _recovering = false;
    Take(node, NodeKind::Terminal);
}

void TokenReader::Expect(ParseNode& node, TokenSet types) {
    if (!At(types) && !SkipStrayToken(node, types)) {
        ReportMismatch(Current(), types);
        throw LineFailure();
    }
}

// Dropping a stray token is tried before making one up, so when the next token fits, the current
// one goes even if it is in `follow`.
void TokenReader::Match(ParseNode& node, TokenType type, TokenSet follow) {
    if (At(type) || SkipStrayToken(node, type)) {
        Consume(node);
    } else if (At(follow)) {
        Conjure(node, type);
    } else {
        ReportMismatch(Current(), type);
        throw LineFailure();
    }
}

void TokenReader::Conjure(ParseNode& node, TokenType type) {
    const QString name = Vocabulary::DisplayName(type);
    Report(Current(), "missing " + name + " at " + Show(Current()));

    // A deque keeps its elements in place as it grows, so the leaves' pointers stay good and the
    // token can view the string stored beside it.
    auto& [text, token] = _conjured.emplace_back("<missing " + name + ">", Current());
    token.Text = text;
    token.Type = type;
    node.Append(Allocate<ParseNode>(NodeKind::Error, token));
    node.Failed = true;
}

void TokenReader::SkipLine(ParseNode& node) {
    for (bool ended = false; !ended && !At(TokenType::Eof);) {
        // Tested before the token is taken, so the token that ends the line goes into `node` too.
        ended = At({TokenType::CommandEnd, TokenType::Text});
        Take(node, NodeKind::Error);
    }
}

void TokenReader::SkipToEnd(ParseNode& node) {
    while (!At(TokenType::Eof)) {
        Take(node, NodeKind::Error);
    }
}

void TokenReader::Report(const Token& offending, const QString& message) {
    if (std::exchange(_recovering, true)) {
        return;
    }
    for (ISyntaxErrorListener* listener : _errorListeners) {
        listener->SyntaxError(offending.Line, offending.Column, message);
    }
}

void TokenReader::ReportMismatch(const Token& offending, TokenSet expected) {
    Report(offending, "mismatched input " + Show(offending) + " expecting " + expected.ToString());
}

void TokenReader::Take(ParseNode& node, NodeKind leafKind) {
    node.Append(Allocate<ParseNode>(leafKind, *_current));
    // At `Eof` this stays put, so the reader cannot run past the last token.
    _current = &Following();
}

bool TokenReader::SkipStrayToken(ParseNode& node, TokenSet expected) {
    if (!expected.Contains(Following().Type)) {
        return false;
    }
    Report(Current(), "extraneous input " + Show(Current()) + " expecting " + expected.ToString());
    Take(node, NodeKind::Error);
    return true;
}

} // namespace Taleon

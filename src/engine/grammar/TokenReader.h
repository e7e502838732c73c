#pragma once

#include "engine/grammar/ParseTree.h"

#include <array>
#include <deque>
#include <memory_resource>
#include <span>
#include <vector>

namespace Taleon {

/// The grammar-independent half of the parser: moves over the tokens, files them as leaves, and reports and repairs
/// mismatches. It owns the nodes that it makes.
class TokenReader {
public:
    /// Thrown when a mismatch cannot be repaired; whoever catches it calls `SkipLine`.
    struct LineFailure {};

    /// `tokens` ends with `Eof` and must outlive the nodes.
    explicit TokenReader(std::span<const Token> tokens) : _current(tokens.data()) {}

    void AddErrorListener(ISyntaxErrorListener& listener) { _errorListeners.push_back(&listener); }

    const Token& Current() const { return *_current; }
    const Token& Following() const { return At(TokenType::Eof) ? *_current : _current[1]; }
    bool At(TokenSet types) const { return types.Contains(_current->Type); }

    /// A new node that starts at the current token.
    template <class Context>
    Context& NewNode() {
        return Allocate<Context>(Context::KIND, *_current);
    }

    /// Ends the life of every node made so far.
    void ReleaseNodes();

    /// Takes the current token, which the caller has checked, into `node`.
    void Consume(ParseNode& node);
    /// Makes sure that the current token is one of `types`, skipping a single stray token if that helps.
    void Expect(ParseNode& node, TokenSet types);
    /// Takes a token of `type`. When it is absent but the current token is in `follow`, makes one up.
    void Match(ParseNode& node, TokenType type, TokenSet follow);
    /// Reports a token of `type` as missing here, makes one up, and marks `node` as failed.
    void Conjure(ParseNode& node, TokenType type);
    /// Skips the rest of the current line into `node`.
    void SkipLine(ParseNode& node);
    void SkipToEnd(ParseNode& node);

    /// Silent from one error until the next token has been matched, so that one slip gives one message.
    void Report(const Token& offending, const QString& message);
    void ReportMismatch(const Token& offending, TokenSet expected);

private:
    template <class Node>
    Node& Allocate(NodeKind kind, const Token& start) {
        return *new (_arena.allocate(sizeof(Node), alignof(Node))) Node{ParseNode{.Kind = kind, .Start = &start}};
    }

    void Take(ParseNode& node, NodeKind leafKind);
    bool SkipStrayToken(ParseNode& node, TokenSet expected);

    const Token* _current;
    bool _recovering = false;
    /// Enough for nearly every top-level element, so that `ReleaseNodes` makes the same warm memory serve again.
    std::array<std::byte, 32 * 1024> _firstBlock;
    std::pmr::monotonic_buffer_resource _arena{_firstBlock.data(), _firstBlock.size()};
    std::deque<std::pair<QString, Token>> _conjured;
    std::vector<ISyntaxErrorListener*> _errorListeners;
};

} // namespace Taleon

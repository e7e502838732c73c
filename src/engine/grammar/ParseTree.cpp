/*
 * Answers what a node covers and finds its children by walking `FirstChild` and `NextSibling`. A
 * leaf is known by its rule being `None`, so matched tokens and error leaves are treated alike
 * except in `FindToken`.
 */
#include "engine/grammar/ParseTree.h"

namespace Taleon {
namespace {

bool IsLeaf(const ParseNode& node) {
    return node.Rule() == GrammarRule::None;
}

} // namespace

const Token* ParseNode::Stop() const {
    const Token* stop = IsLeaf(*this) ? Start : nullptr;
    for (const ParseNode* child = FirstChild; child; child = child->NextSibling) {
        // An empty child has no last token, so the one found before it stands.
        if (const Token* childStop = child->Stop()) {
            stop = childStop;
        }
    }
    return stop;
}

QString ParseNode::GetText() const {
    QString text = IsLeaf(*this) ? Start->Text.toString() : QString();
    // Blanks that the lexer passed over are not leaves, so `a + b` comes back as `a+b`.
    for (const ParseNode* child = FirstChild; child; child = child->NextSibling) {
        text += child->GetText();
    }
    return text;
}

const Token* ParseNode::FindToken(TokenType type) const {
    for (const ParseNode* child = FirstChild; child; child = child->NextSibling) {
        if (child->Kind == NodeKind::Terminal && child->Start->Type == type) {
            return child->Start;
        }
    }
    return nullptr;
}

const ParseNode* ParseNode::Child(GrammarRule rule, int index) const {
    for (const ParseNode* child = FirstChild; child; child = child->NextSibling) {
        if (child->Rule() == rule && index-- == 0) {
            return child;
        }
    }
    return nullptr;
}

} // namespace Taleon

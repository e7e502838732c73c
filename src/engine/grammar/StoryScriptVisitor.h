/*
 * Offers two generated ways through a parse tree: a visitor that returns a value for a node, and a
 * listener that is called as a walk passes. Both are expanded from the one list
 * TALEON_PARSE_NODES, so a kind added there gets its operation and its case in both switches
 * together. In the visitor an override decides whether the children are visited at all, since they
 * are reached through VisitChildren or Visit; the listener's walk goes down by itself, whatever
 * its operations do.
 */
#pragma once

#include "engine/grammar/ParseTree.h"

namespace Taleon {

/// One operation for each kind of node: `VisitParse`, `VisitBlock` ... `VisitFuncParams`.
template <class Result>
class IStoryScriptVisitor {
public:
    virtual ~IStoryScriptVisitor() = default;

#define TALEON_VISIT(Name, Rule) virtual Result Visit##Name(const Name##Context& node) = 0;
    TALEON_PARSE_NODES(TALEON_VISIT)
#undef TALEON_VISIT
};

/// A visitor whose every operation visits the node's children and yields the result of the last one.
template <class Result>
class StoryScriptBaseVisitor : public IStoryScriptVisitor<Result> {
public:
    /// Calls the operation for the node's kind.
    Result Visit(const ParseNode& node) {
        // The casts below rest on Kind alone: a node has to be of the context class that its kind
        // names, as nothing checks it here.
        switch (node.Kind) {
#define TALEON_DISPATCH(Name, Rule)                                                                                    \
    case NodeKind::Name: return this->Visit##Name(static_cast<const Name##Context&>(node));
            TALEON_PARSE_NODES(TALEON_DISPATCH)
#undef TALEON_DISPATCH
        case NodeKind::Terminal: return VisitTerminal(node);
        case NodeKind::Error: break;
        }
        return VisitErrorNode(node);
    }

    Result VisitChildren(const ParseNode& node) {
        // Stops short of the last child, whose result is returned below. The earlier results are
        // destroyed at once, so an override that needs them has to visit the children itself.
        for (const ParseNode* child = node.FirstChild; child != node.LastChild; child = child->NextSibling) {
            Visit(*child);
        }
        // A node without children yields a default Result, which for a std::variant is its first
        // alternative.
        return node.LastChild ? Visit(*node.LastChild) : Result{};
    }

    virtual Result VisitTerminal(const ParseNode&) { return {}; }
    virtual Result VisitErrorNode(const ParseNode&) { return {}; }

#define TALEON_VISIT(Name, Rule)                                                                                       \
    Result Visit##Name(const Name##Context& node) override { return VisitChildren(node); }
    TALEON_PARSE_NODES(TALEON_VISIT)
#undef TALEON_VISIT
};

/// Told as a walk enters and leaves each node: `EnterParse`, `ExitParse` ... Every operation does nothing by default.
class StoryScriptBaseListener {
public:
    virtual ~StoryScriptBaseListener() = default;

    // Goes depth first. For a rule that holds one token the calls are EnterEveryRule, the rule's
    // Enter, VisitTerminal, the rule's Exit, ExitEveryRule. A terminal or error node gets a single
    // call, and nothing below it is walked.
    void Walk(const ParseNode& node) {
        switch (node.Kind) {
#define TALEON_DISPATCH(Name, Rule)                                                                                    \
    case NodeKind::Name:                                                                                               \
        EnterEveryRule(node);                                                                                          \
        Enter##Name(static_cast<const Name##Context&>(node));                                                          \
        WalkChildren(node);                                                                                            \
        Exit##Name(static_cast<const Name##Context&>(node));                                                           \
        return ExitEveryRule(node);
            TALEON_PARSE_NODES(TALEON_DISPATCH)
#undef TALEON_DISPATCH
        case NodeKind::Terminal: return VisitTerminal(node);
        case NodeKind::Error: return VisitErrorNode(node);
        }
    }

protected:
    virtual void EnterEveryRule(const ParseNode&) {}
    virtual void ExitEveryRule(const ParseNode&) {}
    virtual void VisitTerminal(const ParseNode&) {}
    virtual void VisitErrorNode(const ParseNode&) {}

#define TALEON_LISTEN(Name, Rule)                                                                                      \
    virtual void Enter##Name(const Name##Context&) {}                                                                  \
    virtual void Exit##Name(const Name##Context&) {}
    TALEON_PARSE_NODES(TALEON_LISTEN)
#undef TALEON_LISTEN

private:
    void WalkChildren(const ParseNode& node) {
        for (const ParseNode* child = node.FirstChild; child; child = child->NextSibling) {
            Walk(*child);
        }
    }
};

} // namespace Taleon

#pragma once

#include "engine/grammar/Token.h"

/// Every kind of inner node of a parse tree, as X(name, rule). The node classes (`<name>Context`) and the operations
/// of visitors and listeners are all spelled from this one list.
#define TALEON_PARSE_NODES(X)                                                                                          \
    X(Parse, parse)                                                                                                    \
    X(Block, block)                                                                                                    \
    X(Element, element)                                                                                                \
    X(Goto_, goto_)                                                                                                    \
    X(Label, label)                                                                                                    \
    X(If_, if_)                                                                                                        \
    X(IfBegin, ifBegin)                                                                                                \
    X(IfElse, ifElse)                                                                                                  \
    X(IfEnd, ifEnd)                                                                                                    \
    X(Set, set)                                                                                                        \
    X(Call, call)                                                                                                      \
    X(CallParam, callParam)                                                                                            \
    X(CallValue, callValue)                                                                                            \
    X(Choice, choice)                                                                                                  \
    X(ChoiceCase, choiceCase)                                                                                          \
    X(ChoiceBegin, choiceBegin)                                                                                        \
    X(ChoiceOption, choiceOption)                                                                                      \
    X(ChoiceItemOption, choiceItemOption)                                                                              \
    X(ChoiceHairOption, choiceHairOption)                                                                              \
    X(ChoiceClothesOption, choiceClothesOption)                                                                        \
    X(ChoiceBackgroundOption, choiceBackgroundOption)                                                                  \
    X(ChoiceActorOption, choiceActorOption)                                                                            \
    X(ChoiceHeroOption, choiceHeroOption)                                                                              \
    X(ChoiceAccessoriesOption, choiceAccessoriesOption)                                                                \
    X(ChoiceEnd, choiceEnd)                                                                                            \
    X(ChoiceCharacterOption, choiceCharacterOption)                                                                    \
    X(FunctionExpr, expression)                                                                                        \
    X(OperationExpr, expression)                                                                                       \
    X(VarExpr, expression)                                                                                             \
    X(LiteralExpr, expression)                                                                                         \
    X(ParenthesExpr, expression)                                                                                       \
    X(WordExpr, expression)                                                                                            \
    X(UnaryOperationExpr, expression)                                                                                  \
    X(Literal, literal)                                                                                                \
    X(Text, text)                                                                                                      \
    X(FuncParams, funcParams)

namespace Taleon {

/// The grammar's rules, numbered in order; docs/story-language.md gives their forms.
// clang-format off
enum class GrammarRule : std::int8_t {
    None = -1,
    parse, block, element, goto_, label, if_, ifBegin, ifElse, ifEnd, set, call, callParam, callValue, choice,
    choiceCase, choiceBegin, choiceOption, choiceItemOption, choiceHairOption, choiceClothesOption,
    choiceBackgroundOption, choiceActorOption, choiceHeroOption, choiceAccessoriesOption, choiceEnd,
    choiceCharacterOption, expression, literal, text, funcParams,
};

enum class NodeKind : std::uint8_t {
    Terminal, ///< A leaf: one matched token.
    Error,    ///< A leaf: a token that error recovery skipped or made up.
#define TALEON_NODE_KIND(Name, Rule) Name,
    TALEON_PARSE_NODES(TALEON_NODE_KIND)
#undef TALEON_NODE_KIND
};
// clang-format on

/// A node of the parse tree. Nodes live in their parser's arena and go with it.
struct ParseNode {
    NodeKind Kind;
    /// Set on a command line that recovery could not repair; its children may be incomplete.
    bool Failed = false;
    /// The first token covered; for an empty node, the token that follows it.
    const Token* Start = nullptr;
    const ParseNode* Parent = nullptr;
    ParseNode* FirstChild = nullptr;
    ParseNode* LastChild = nullptr;
    ParseNode* NextSibling = nullptr;

    void Append(ParseNode& child);

    GrammarRule Rule() const;
    /// The last token covered; null for an empty node.
    const Token* Stop() const;
    /// The texts of all leaves, joined.
    QString GetText() const;

    /// The first matched token of the type among the children, or null.
    const Token* FindToken(TokenType type) const;
    /// The child of the rule at `index` among its like, or null.
    const ParseNode* Child(GrammarRule rule, int index = 0) const;

    template <class Action>
    void ForEachChild(GrammarRule rule, Action action) const {
        for (const ParseNode* child = FirstChild; child; child = child->NextSibling) {
            if (child->Rule() == rule) {
                action(*child);
            }
        }
    }
};

#define TALEON_NODE_CLASS(Name, Rule)                                                                                  \
    struct Name##Context : ParseNode {                                                                                 \
        static constexpr NodeKind KIND = NodeKind::Name;                                                               \
    };
TALEON_PARSE_NODES(TALEON_NODE_CLASS)
#undef TALEON_NODE_CLASS

inline GrammarRule ParseNode::Rule() const {
#define TALEON_NODE_RULE(Name, Rule) GrammarRule::Rule,
    static constexpr GrammarRule RULES[] = {GrammarRule::None, GrammarRule::None, TALEON_PARSE_NODES(TALEON_NODE_RULE)};
#undef TALEON_NODE_RULE
    return RULES[static_cast<int>(Kind)];
}

inline void ParseNode::Append(ParseNode& child) {
    (LastChild ? LastChild->NextSibling : FirstChild) = &child;
    LastChild = &child;
    child.Parent = this;
}

} // namespace Taleon

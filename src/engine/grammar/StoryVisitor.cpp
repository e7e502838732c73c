/*
 * Builds instructions and expressions from the leaves of the parse tree upwards, passing ownership
 * to the caller in a VisitResult. Elements enter through AddElement, which dispatches on the
 * node's kind and moves the resulting instruction into its block. The blocks of conditions and
 * options come back through it, so with a listener a failure costs the innermost element around it
 * and not the rest of the script. Faults that leave something worth keeping go straight to
 * Tolerate. The last actor and the held variable names carry over between elements, so one visitor
 * has to serve a whole script.
 */
#include "engine/grammar/StoryVisitor.h"

#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/instruction/IfInstruction.h"
#include "engine/instruction/TextInstruction.h"

namespace Taleon {
namespace {

const QString TYPE_ACCESSORY = QStringLiteral("typeAccessories");
constexpr auto MISMATCHED_OPTION_TYPE = "mismatched option type";

/// For a value that has to be known while the script is parsed.
class ConstantsOnly final : public IEvalContext {
public:
    // Both lookups throw, so an expression can be evaluated here only while it asks for no
    // variable and no function. Refuse is [[noreturn]], which is why neither body returns a value.
    const ExpressionValue* HeldVarValue(const QString& name) const override { Refuse("$" + name); }
    const IScriptFunction* GetScriptFunction(const QString& name) const override { Refuse(name); }

private:
    [[noreturn]] static void Refuse(const QString& name) {
        throw ArgumentException("a constant is needed here, not '" + name + "'");
    }
};

template <class Instruction, class... Arguments>
std::unique_ptr<Instruction> MakeAt(const ParseNode& node, Arguments&&... arguments) {
    auto instruction = std::make_unique<Instruction>(std::forward<Arguments>(arguments)...);
    // The row of the node's first token becomes the instruction's line, so a node passed here
    // needs a Start.
    instruction->Line = node.Start->Line;
    return instruction;
}

template <class Instruction>
VisitResult MakeNamed(const ParseNode& node) {
    // A failed line may have no identifier to read. The empty result makes AddElement leave it
    // out.
    if (node.Failed) {
        return {};
    }
    auto instruction = MakeAt<Instruction>(node);
    instruction->Name = node.FindToken(TokenType::Ident)->Text.toString();
    return instruction;
}

ExpressionPtr MakeConstant(ExpressionValue value) {
    return std::make_unique<ConstExpression>(std::move(value));
}

/// The name after the "$" or "@".
QString WithoutSigil(const Token& token) {
    return token.Text.sliced(1).toString();
}

// Gives a view into the script's text and not a copy, because VariableNamed keeps it as a hash
// key. The token needs at least its sigil, as sliced(1) must have a character to drop.
QStringView SigilOff(const Token& token) {
    return token.Text.sliced(1);
}

bool IsQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

bool ParseBoolean(QStringView text) {
    return Vocabulary::BooleanValue(text).value_or(true);
}

int ParseNumber(const Token& token) {
    bool isInteger = false;
    // The conversion fails on overflow as well as on stray characters: 2147483647 passes,
    // 2147483648 throws with the token's own line.
    const int number = token.Text.toInt(&isInteger);
    if (!isInteger) {
        throw StoryVisitException(token.Line, QString("'%1' is not a 32-bit whole number").arg(token.Text));
    }
    return number;
}

OperationType InfixOperation(TokenType type) {
    // clang-format off
    switch (type) {
    case TokenType::Plus:              return OperationType::Add;
    case TokenType::Minus:             return OperationType::Substract;
    case TokenType::Multiply:          return OperationType::Multiply;
    case TokenType::Divide:            return OperationType::Division;
    case TokenType::Modulus:           return OperationType::Modulus;
    case TokenType::Equals:            return OperationType::Equal;
    case TokenType::NotEquals:         return OperationType::NotEqual;
    case TokenType::MoreThan:          return OperationType::More;
    case TokenType::GreaterThanEquals: return OperationType::MoreOrEqual;
    case TokenType::LessThan:          return OperationType::Less;
    case TokenType::LessThanEquals:    return OperationType::LessOrEqual;
    case TokenType::And:               return OperationType::And;
    // Or is matched by default, so a new infix operator in the grammar is taken for Or until it
    // gets a row here.
    default:                           return OperationType::Or;
    }
    // clang-format on
}

// Searches the whole subtree and stops at the first hit, since the error may sit far below the
// node, as in a block under one option of a choice.
bool HoldsSyntaxError(const ParseNode& node) {
    if (node.Failed || node.Kind == NodeKind::Error) {
        return true;
    }
    for (const ParseNode* child = node.FirstChild; child; child = child->NextSibling) {
        if (HoldsSyntaxError(*child)) {
            return true;
        }
    }
    return false;
}

std::optional<QString> AccessoryTypeOf(const ChoiceOptionInstruction& option) {
    // Keeps an option that gives no type apart from one whose type is an empty text;
    // ResolveChoiceType lets the former pass.
    if (!option.Parameters.Contains(TYPE_ACCESSORY)) {
        return std::nullopt;
    }
    return option.GetPropertyValue(ConstantsOnly(), TYPE_ACCESSORY).AsString();
}

} // namespace

template <class Instruction>
std::unique_ptr<Instruction> StoryVisitor::VisitInstruction(const ParseNode& node) {
    // The node's visit must yield the very class asked for: std::get throws when there is no
    // instruction, but the static_cast after it checks nothing. Releasing the base pointer leaves
    // the new one as the sole owner.
    auto instruction = std::get<std::unique_ptr<BaseInstruction>>(Visit(node));
    return std::unique_ptr<Instruction>(static_cast<Instruction*>(instruction.release()));
}

ExpressionPtr StoryVisitor::VisitExpression(const ParseNode& node) {
    // Also takes a callParam node. That kind has no override, so VisitChildren returns the result
    // of its last child, which has to be the value and not the name.
    return std::get<ExpressionPtr>(Visit(node));
}

ExpressionPtr StoryVisitor::VisitOperand(const ParseNode& node, int index) {
    return VisitExpression(*node.Child(GrammarRule::expression, index));
}

QString StoryVisitor::TrimText(QStringView text) {
    text = text.trimmed();
    // The length test leaves a bare pair of quotes alone: "" stays two characters, while "a"
    // becomes a. One pair goes at most, and white space inside it stays.
    const bool isQuoted = text.size() > 2 && IsQuote(text.front()) && IsQuote(text.back());
    return (isQuoted ? text.sliced(1).chopped(1) : text).toString();
}

void StoryVisitor::FillBlock(BlockInstruction& block, const ParseNode& blockNode) {
    // Sets the line for a branch of a condition. An option already has its own line from MakeAt,
    // so VisitChoice calls AddElements directly and keeps it.
    block.Line = blockNode.Start->Line;
    AddElements(block, blockNode);
}

void StoryVisitor::AddElements(BlockInstruction& block, const ParseNode& blockNode) {
    blockNode.ForEachChild(GrammarRule::element, [&](const ParseNode& element) { AddElement(block, element); });
}

void StoryVisitor::AddElement(BlockInstruction& block, const ParseNode& element) {
    VisitResult result;
    try {
        result = Visit(element);
    } catch (const StoryVisitException& failure) {
        if (!_listener) {
            throw;
        }
        Tolerate(failure, element);
        return;
    } catch (const Exception& failure) {
        if (!_listener) {
            // Rethrows the original exception, so without a listener the caller sees its real type
            // and no wrapper with a line.
            throw;
        }
        Tolerate(StoryVisitException(element.Start ? element.Start->Line : 0, failure.Message()), element);
        return;
    }
    // The empty result of a failed line ends here: only an instruction joins the block.
    if (auto* instruction = std::get_if<std::unique_ptr<BaseInstruction>>(&result)) {
        block.Add(std::move(*instruction));
    }
}

void StoryVisitor::Tolerate(const StoryVisitException& failure, const ParseNode& node) {
    if (!_listener) {
        throw failure;
    }
    // A line that recovery repaired may lack what the visit reads: its syntax error already says what is wrong.
    if (!HoldsSyntaxError(node)) {
        _listener->SyntaxError(failure.Line(), 0, failure.Message());
    }
}

QString StoryVisitor::VariableNamed(QStringView name) {
    // For a new name operator[] inserts a null QString, so isNull marks the first use. Later uses
    // return the same held string, whose copies share one buffer: two lines that name $gold get
    // the same text in memory. The key is the caller's view, so it must point into text that
    // outlives the hash.
    QString& held = _variables[name];
    if (held.isNull()) {
        held = name.toString();
    }
    return held;
}

VisitResult StoryVisitor::VisitGoto_(const Goto_Context& node) {
    return MakeNamed<GotoInstruction>(node);
}

VisitResult StoryVisitor::VisitLabel(const LabelContext& node) {
    return MakeNamed<LabelInstruction>(node);
}

VisitResult StoryVisitor::VisitIf_(const If_Context& node) {
    auto condition = MakeAt<IfInstruction>(node);
    if (const ParseNode& begin = *node.Child(GrammarRule::ifBegin); !begin.Failed) {
        condition->LogicOperationExpression = VisitOperand(begin);
        // Looks at the outermost expression only: $a == 1 and !$a are operations, $a alone is not.
        // Parentheses and a unary plus make no difference, since their visits yield the operand's
        // own expression.
        if (!dynamic_cast<const OperationExpression*>(condition->LogicOperationExpression.get())) {
            // The branches stay, with no condition, as after a syntax error: their own lines are still checked.
            condition->LogicOperationExpression = nullptr;
            Tolerate(StoryVisitException(condition->Line, "a condition needs an operator, as in `$flag == true`"),
                     begin);
        }
    }
    FillBlock(condition->IfBlockInstruction(), *node.Child(GrammarRule::block));
    // The second block, where there is one, is the else branch.
    if (const ParseNode* elseBlock = node.Child(GrammarRule::block, 1)) {
        FillBlock(condition->ElseBlockInstruction(), *elseBlock);
    }
    return condition;
}

VisitResult StoryVisitor::VisitSet(const SetContext& node) {
    if (node.Failed) {
        return {};
    }
    auto set = MakeAt<SetInstruction>(node);
    set->Property = VariableNamed(SigilOff(*node.FindToken(TokenType::VarName)));
    set->Value = VisitOperand(node);
    return set;
}

VisitResult StoryVisitor::VisitCall(const CallContext& node) {
    auto call = MakeAt<CallInstruction>(node);
    call->Method = node.FindToken(TokenType::Ident)->Text.toString();
    int position = 0;
    node.ForEachChild(GrammarRule::callParam, [&](const ParseNode& param) {
        const Token* name = param.FindToken(TokenType::Ident);
        // Named parameters count as positions too: for the values a, x = b and c the keys are
        // KeyOf(0), x and KeyOf(2). A name given twice keeps its later value, since the assignment
        // replaces the earlier one.
        call->Parameters[name ? name->Text.toString() : CallParameters::KeyOf(position)] = VisitExpression(param);
        ++position;
    });
    return call;
}

VisitResult StoryVisitor::VisitCallValue(const CallValueContext& node) {
    if (const ParseNode* literal = node.Child(GrammarRule::literal)) {
        return Visit(*literal);
    }
    if (const ParseNode* expression = node.Child(GrammarRule::expression)) {
        return Visit(*expression);
    }
    // What is neither a literal nor an expression becomes a string constant with the text of the
    // last child, without going through TrimText.
    return MakeConstant(ExpressionValue::NewString(node.LastChild->GetText()));
}

VisitResult StoryVisitor::VisitText(const TextContext& node) {
    if (const Token* actor = node.FindToken(TokenType::Actor)) {
        // Blocks do not restore the actor: one named inside a branch or an option still speaks the
        // lines without an actor that follow the block.
        _lastActor = WithoutSigil(*actor);
    }
    const Token* text = node.FindToken(TokenType::Text);
    return MakeAt<TextInstruction>(node, text ? text->Text.toString() : QString(), _lastActor);
}

VisitResult StoryVisitor::VisitChoice(const ChoiceContext& node) {
    auto choice = VisitInstruction<ChoiceInstruction>(*node.Child(GrammarRule::choiceBegin));
    node.ForEachChild(GrammarRule::choiceCase, [&](const ParseNode& choiceCase) {
        // The first child of a case is its option line, and the block after it holds what the
        // option leads to. The cast in VisitInstruction holds because the option visits end in
        // CreateOptionInstruction.
        auto option = VisitInstruction<ChoiceOptionInstruction>(*choiceCase.FirstChild);
        AddElements(*option, *choiceCase.Child(GrammarRule::block));
        choice->AddOption(std::move(option));
    });
    // The type can be settled only once the options are built, as it is compared across them. A
    // mismatch is tolerated against the whole choice, so a syntax error anywhere in it, even in an
    // option's block, keeps the mismatch from being reported.
    try {
        choice->Type = ResolveChoiceType(*choice);
    } catch (const StoryVisitException& failure) {
        if (choice->Options().empty()) {
            // Without options there is no first type to fall back on, so the failure goes on to
            // AddElement, which drops the choice or ends the visit.
            throw;
        }
        // The options stay, as the first one's kind, so that each is still checked.
        Tolerate(failure, node);
        choice->Type = choice->Options().front()->Type;
    }
    return choice;
}

VisitResult StoryVisitor::VisitChoiceBegin(const ChoiceBeginContext& node) {
    auto choice = MakeAt<ChoiceInstruction>(node);
    choice->Text = TrimText(node.FindToken(TokenType::RawText)->Text);
    choice->Parameters = VisitNamedParameters(node);
    return choice;
}

VisitResult StoryVisitor::VisitChoiceOption(const ChoiceOptionContext& node) {
    return CreateOptionInstruction(node, ChoiceType::TEXT);
}

VisitResult StoryVisitor::VisitChoiceItemOption(const ChoiceItemOptionContext& node) {
    return CreateOptionInstruction(node, ChoiceType::ITEM);
}

VisitResult StoryVisitor::VisitChoiceHairOption(const ChoiceHairOptionContext& node) {
    return CreateOptionInstruction(node, ChoiceType::HAIR);
}

VisitResult StoryVisitor::VisitChoiceClothesOption(const ChoiceClothesOptionContext& node) {
    return CreateOptionInstruction(node, ChoiceType::CLOTHES);
}

VisitResult StoryVisitor::VisitChoiceBackgroundOption(const ChoiceBackgroundOptionContext& node) {
    return CreateOptionInstruction(node, ChoiceType::BACKGROUND);
}

VisitResult StoryVisitor::VisitChoiceActorOption(const ChoiceActorOptionContext& node) {
    return CreateOptionInstruction(node, ChoiceType::ACTOR);
}

VisitResult StoryVisitor::VisitChoiceHeroOption(const ChoiceHeroOptionContext& node) {
    return CreateOptionInstruction(node, ChoiceType::HERO);
}

VisitResult StoryVisitor::VisitChoiceAccessoriesOption(const ChoiceAccessoriesOptionContext& node) {
    return CreateOptionInstruction(node, ChoiceType::ACCESSORIES);
}

VisitResult StoryVisitor::VisitChoiceCharacterOption(const ChoiceCharacterOptionContext& node) {
    return CreateOptionInstruction(node, ChoiceType::CHARACTER);
}

// The visits above differ only in the type they pass, so a rule about option lines that belongs to
// no single kind goes here.
VisitResult StoryVisitor::CreateOptionInstruction(const ParseNode& node, ChoiceType type) {
    auto option = MakeAt<ChoiceOptionInstruction>(node, type);
    option->Text = TrimText(node.FindToken(TokenType::RawText)->Text);
    option->Parameters = VisitNamedParameters(node);
    return option;
}

ParameterExpressions StoryVisitor::VisitNamedParameters(const ParseNode& line) {
    ParameterExpressions parameters;
    line.ForEachChild(GrammarRule::callParam, [&](const ParseNode& param) {
        const Token* nameToken = param.FindToken(TokenType::Ident);
        // A parameter without a name is passed over and its value is not visited, as these
        // parameters are stored by name alone.
        if (!nameToken) {
            return;
        }
        const QString name = nameToken->Text.toString();
        if (parameters.Contains(name)) {
            // The later value stands, as on a call line.
            Tolerate(StoryVisitException(nameToken->Line, QString("parameter '%1' is given twice").arg(name)), line);
        }
        parameters[name] = VisitExpression(param);
    });
    return parameters;
}

ChoiceType StoryVisitor::ResolveChoiceType(const ChoiceInstruction& choice) {
    // Has to come before front(), which needs at least one option.
    if (choice.Options().empty()) {
        throw StoryVisitException(choice.Line, "empty choice");
    }
    const ChoiceOptionInstruction& first = *choice.Options().front();
    // The first option sets the standard. With accessory types a, none and b, the second takes a
    // through value_or and passes, and the third throws. If the first gives no type, only the
    // kinds of option are compared.
    const auto accessoryType = first.Type == ChoiceType::ACCESSORIES ? AccessoryTypeOf(first) : std::nullopt;
    for (const ChoiceOptionInstruction* option : choice.Options()) {
        if (option->Type != first.Type ||
            (accessoryType && AccessoryTypeOf(*option).value_or(*accessoryType) != *accessoryType)) {
            throw StoryVisitException(choice.Line, MISMATCHED_OPTION_TYPE);
        }
    }
    return first.Type;
}

VisitResult StoryVisitor::VisitFunctionExpr(const FunctionExprContext& node) {
    std::vector<ExpressionPtr> parameters;
    node.Child(GrammarRule::funcParams)->ForEachChild(GrammarRule::expression, [&](const ParseNode& parameter) {
        parameters.push_back(VisitExpression(parameter));
    });
    return std::make_unique<FunctionExpression>(node.Start->Text.toString(), std::move(parameters));
}

VisitResult StoryVisitor::VisitOperationExpr(const OperationExprContext& node) {
    // The children are the left operand, the operator and the right operand, so in $a - 2 the
    // second child starts at the minus.
    const Token& op = *node.FirstChild->NextSibling->Start;
    // Visited in a statement of its own so that the left operand comes first. Inside one argument
    // list the order of the two visits would be unspecified, and with it which failure is thrown
    // when both operands have one.
    ExpressionPtr left = VisitOperand(node, 0);
    return std::make_unique<OperationExpression>(InfixOperation(op.Type), std::move(left), VisitOperand(node, 1));
}

VisitResult StoryVisitor::VisitVarExpr(const VarExprContext& node) {
    return std::make_unique<VarExpression>(VariableNamed(SigilOff(*node.Start)));
}

VisitResult StoryVisitor::VisitParenthesExpr(const ParenthesExprContext& node) {
    // Parentheses leave no trace in the expression tree: the nesting of the parse nodes already
    // holds the grouping.
    return VisitOperand(node);
}

VisitResult StoryVisitor::VisitWordExpr(const WordExprContext& node) {
    return MakeConstant(ExpressionValue::NewString(TrimText(node.Start->Text)));
}

VisitResult StoryVisitor::VisitUnaryOperationExpr(const UnaryOperationExprContext& node) {
    const TokenType op = node.Start->Type;
    // A unary plus adds no operation, so +5 gives the same constant as 5. After this only Not and
    // minus are left to tell apart.
    if (op == TokenType::Plus) {
        return VisitOperand(node);
    }
    const OperationType operation = op == TokenType::Not ? OperationType::Not : OperationType::Minus;
    return std::make_unique<OperationExpression>(operation, VisitOperand(node));
}

VisitResult StoryVisitor::VisitLiteral(const LiteralContext& node) {
    const Token& token = *node.Start;
    // The token's type decides the value's type, not what its text looks like: 12 becomes an
    // integer, while "12" in quotes falls to the default and stays a string, without the quotes.
    switch (token.Type) {
    case TokenType::BooleanLiteral: return MakeConstant(ExpressionValue::NewBoolean(ParseBoolean(token.Text)));
    case TokenType::DecimalLiteral: return MakeConstant(ExpressionValue::NewInt(ParseNumber(token)));
    default: return MakeConstant(ExpressionValue::NewString(TrimText(token.Text)));
    }
}

} // namespace Taleon

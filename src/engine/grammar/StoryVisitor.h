#pragma once

#include "engine/grammar/StoryScriptVisitor.h"
#include "engine/instruction/BaseInstruction.h"
#include "engine/model/ChoiceType.h"
#include "platform/base/Exception.h"

#include <QHash>
#include <variant>

namespace Taleon {

class ChoiceInstruction;

/// A script that parses but makes no sense, such as a choice that mixes kinds of option.
class StoryVisitException : public Exception {
public:
    StoryVisitException(int line, const QString& message) : Exception(message), _line(line) {}
    int Line() const { return _line; }

private:
    int _line;
};

/// Statements yield instructions and expressions yield expressions; a line that failed to parse yields nothing.
using VisitResult = std::variant<std::monostate, std::unique_ptr<BaseInstruction>, ExpressionPtr>;

/// Turns the parse tree of one script into its instruction tree. Without a listener any failure throws and ends the
/// visit; with one, a line that makes no sense is reported on its own row and the visit goes on without it, so that a
/// script's first fault does not hide the others.
class StoryVisitor final : public StoryScriptBaseVisitor<VisitResult> {
public:
    /// Where the failures of lines go from now on; the listener must outlive the visit.
    void ReportTo(ISyntaxErrorListener& listener) { _listener = &listener; }
    /// Appends the instruction of one element. Elements have to come in script order.
    void AddElement(BlockInstruction& block, const ParseNode& element);

    /// Drops white space at both ends, and then the quotes around a text that is not empty.
    static QString TrimText(QStringView text);

    VisitResult VisitGoto_(const Goto_Context& node) override;
    VisitResult VisitLabel(const LabelContext& node) override;
    VisitResult VisitIf_(const If_Context& node) override;
    VisitResult VisitSet(const SetContext& node) override;
    VisitResult VisitCall(const CallContext& node) override;
    VisitResult VisitCallValue(const CallValueContext& node) override;
    VisitResult VisitText(const TextContext& node) override;

    VisitResult VisitChoice(const ChoiceContext& node) override;
    VisitResult VisitChoiceBegin(const ChoiceBeginContext& node) override;
    VisitResult VisitChoiceOption(const ChoiceOptionContext& node) override;
    VisitResult VisitChoiceItemOption(const ChoiceItemOptionContext& node) override;
    VisitResult VisitChoiceHairOption(const ChoiceHairOptionContext& node) override;
    VisitResult VisitChoiceClothesOption(const ChoiceClothesOptionContext& node) override;
    VisitResult VisitChoiceBackgroundOption(const ChoiceBackgroundOptionContext& node) override;
    VisitResult VisitChoiceActorOption(const ChoiceActorOptionContext& node) override;
    VisitResult VisitChoiceHeroOption(const ChoiceHeroOptionContext& node) override;
    VisitResult VisitChoiceAccessoriesOption(const ChoiceAccessoriesOptionContext& node) override;
    VisitResult VisitChoiceCharacterOption(const ChoiceCharacterOptionContext& node) override;

    VisitResult VisitFunctionExpr(const FunctionExprContext& node) override;
    VisitResult VisitOperationExpr(const OperationExprContext& node) override;
    VisitResult VisitVarExpr(const VarExprContext& node) override;
    VisitResult VisitParenthesExpr(const ParenthesExprContext& node) override;
    VisitResult VisitWordExpr(const WordExprContext& node) override;
    VisitResult VisitUnaryOperationExpr(const UnaryOperationExprContext& node) override;
    VisitResult VisitLiteral(const LiteralContext& node) override;

private:
    template <class Instruction>
    std::unique_ptr<Instruction> VisitInstruction(const ParseNode& node);
    ExpressionPtr VisitExpression(const ParseNode& node);
    /// The expression child of `node` at `index`.
    ExpressionPtr VisitOperand(const ParseNode& node, int index = 0);

    void AddElements(BlockInstruction& block, const ParseNode& blockNode);
    void FillBlock(BlockInstruction& block, const ParseNode& blockNode);
    VisitResult CreateOptionInstruction(const ParseNode& node, ChoiceType type);
    ParameterExpressions VisitNamedParameters(const ParseNode& line);
    static ChoiceType ResolveChoiceType(const ChoiceInstruction& choice);
    /// Reports the failure of a line that the tree goes on without, or keeps in a form that is never run (as it keeps
    /// a line with a syntax error); throws it when nobody listens. A failure in a node that holds a syntax error is
    /// that error's consequence and not reported again.
    void Tolerate(const StoryVisitException& failure, const ParseNode& node);

    /// A line without an actor speaks with the nearest one above it.
    /// A variable's name as the script's other lines that name it hold it: the engine finds a value by its name at
    /// each read and write, and two texts of one name are compared at once where they are one.
    QString VariableNamed(QStringView name);

    QString _lastActor;
    /// By their texts in the script, which outlives the visit.
    QHash<QStringView, QString> _variables;
    ISyntaxErrorListener* _listener = nullptr;
};

} // namespace Taleon

#pragma once

#include "engine/expression/ExpressionValue.h"

#include <memory>
#include <optional>
#include <vector>

namespace Taleon {

/// Empty for a variable that was never set.
using OptionalValue = std::optional<ExpressionValue>;

/// A function that scripts can call. It only reads state.
class IScriptFunction {
public:
    virtual ~IScriptFunction() = default;
    virtual ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const = 0;
};

/// What an expression is evaluated against.
class IEvalContext {
public:
    virtual ~IEvalContext() = default;
    /// The variable's value where the context holds it, or null for one that holds none: good until the next write.
    /// A loop reads its counter at each pass, and a copy of the value is not needed to compute with it.
    virtual const ExpressionValue* HeldVarValue(const QString& name) const = 0;
    OptionalValue GetVarValue(const QString& name) const {
        const ExpressionValue* held = HeldVarValue(name);
        return held ? OptionalValue(*held) : std::nullopt;
    }
    /// Null when nothing is registered under the name.
    virtual const IScriptFunction* GetScriptFunction(const QString& name) const = 0;
};

/// An immutable expression of a script. Evaluating it has no side effects; only function calls can throw.
class Expression {
public:
    virtual ~Expression() = default;
    virtual OptionalValue GetValue(const IEvalContext& context) const = 0;
    /// As `GetValue` read as a number, or as a yes or no, with no value reading as 0 and false: the engine computes
    /// most conditions and sums with these, without making a value for each step of them.
    virtual int IntOf(const IEvalContext& context) const;
    virtual bool IsTrue(const IEvalContext& context) const;

    /// As `GetValue`, with no value reading as "", 0 and false.
    ExpressionValue Evaluate(const IEvalContext& context) const {
        return GetValue(context).value_or(ExpressionValue());
    }
};

using ExpressionPtr = std::unique_ptr<const Expression>;

class ConstExpression final : public Expression {
public:
    explicit ConstExpression(ExpressionValue value)
        : _value(std::move(value)), _int(_value.AsInt()), _true(_value.AsBoolean()) {}
    OptionalValue GetValue(const IEvalContext&) const override { return _value; }
    int IntOf(const IEvalContext&) const override { return _int; }
    bool IsTrue(const IEvalContext&) const override { return _true; }

private:
    ExpressionValue _value;
    int _int;
    bool _true;
};

class VarExpression final : public Expression {
public:
    /// `name` is without the "$".
    explicit VarExpression(QString name) : _name(std::move(name)) {}
    OptionalValue GetValue(const IEvalContext& context) const override { return context.GetVarValue(_name); }
    int IntOf(const IEvalContext& context) const override {
        const ExpressionValue* held = context.HeldVarValue(_name);
        return held ? held->AsInt() : 0;
    }
    bool IsTrue(const IEvalContext& context) const override {
        const ExpressionValue* held = context.HeldVarValue(_name);
        return held && held->AsBoolean();
    }

private:
    QString _name;
};

class FunctionExpression final : public Expression {
public:
    FunctionExpression(QString name, std::vector<ExpressionPtr> parameters)
        : _name(std::move(name)), _params(std::move(parameters)) {}

    const std::vector<ExpressionPtr>& GetParameters() const { return _params; }
    std::vector<OptionalValue> EvaluateParameters(const IEvalContext& context) const;
    /// Throws when no function of the name is registered.
    OptionalValue GetValue(const IEvalContext& context) const override;

private:
    QString _name;
    std::vector<ExpressionPtr> _params;
};

// clang-format off
enum class OperationType {
    Add, Substract, Multiply, Division, Modulus,
    Equal, NotEqual, More, MoreOrEqual, Less, LessOrEqual,
    And, Or, Not, Minus,
};
// clang-format on

/// An operator with its operands. Arithmetic wraps at 32 bits and never fails: x / 0 is 0 and x % 0 is x.
class OperationExpression final : public Expression {
public:
    /// `Not` and `Minus` have no second operand.
    OperationExpression(OperationType operation, ExpressionPtr operand1, ExpressionPtr operand2 = nullptr)
        : _operation(operation), _operand1(std::move(operand1)), _operand2(std::move(operand2)) {}

    OperationType Operation() const { return _operation; }
    const Expression* Operand1() const { return _operand1.get(); }
    const Expression* Operand2() const { return _operand2.get(); }

    OptionalValue GetValue(const IEvalContext& context) const override;
    int IntOf(const IEvalContext& context) const override;
    bool IsTrue(const IEvalContext& context) const override;

private:
    /// Whether the operation gives a yes or no; the others give a number.
    bool GivesTruth() const;
    bool Truth(const IEvalContext& context) const;
    int Number(const IEvalContext& context) const;
    bool OperandsEqual(const IEvalContext& context) const;

    OperationType _operation;
    ExpressionPtr _operand1;
    ExpressionPtr _operand2;
};

} // namespace Taleon

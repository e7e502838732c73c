/*
 * Evaluates script expression trees against an IEvalContext. An operation asks GivesTruth which
 * kind of result it has, then computes it with Truth or Number, which read the operands through
 * helpers that accept a null operand; GetValue, IntOf and IsTrue only convert that result. A
 * function call instead evaluates its parameters and hands them to the registered function.
 */
#include "engine/expression/Expression.h"

#include "platform/base/Exception.h"

namespace Taleon {
namespace {

OptionalValue ValueOf(const ExpressionPtr& operand, const IEvalContext& context) {
    return operand ? operand->GetValue(context) : std::nullopt;
}

int NumberOf(const ExpressionPtr& operand, const IEvalContext& context) {
    return operand ? operand->IntOf(context) : 0;
}

bool TruthOf(const ExpressionPtr& operand, const IEvalContext& context) {
    return operand && operand->IsTrue(context);
}

/// The operands are widened, so that no result overflows before it is wrapped back.
int Calculate(OperationType operation, std::int64_t first, std::int64_t second) {
    using enum OperationType;
    // clang-format off
    switch (operation) {
    // The cast wraps: 2147483647 + 1 is 2147483648 in 64 bits and comes back as -2147483648.
    case Add:         return static_cast<int>(first + second);
    case Substract:   return static_cast<int>(first - second);
    case Multiply:    return static_cast<int>(first * second);
    // Rounds towards zero, so -7 / 2 is -3. In 64 bits -2147483648 / -1 can be computed too, and
    // it wraps to -2147483648.
    case Division:    return static_cast<int>(second == 0 ? 0 : first / second);
    case Modulus:     return static_cast<int>(second == 0 ? first : first % second);
    case Minus:       return static_cast<int>(-first);
    default:          return 0;
    }
    // clang-format on
}

bool Compare(OperationType operation, int first, int second) {
    using enum OperationType;
    // clang-format off
    switch (operation) {
    case More:        return first > second;
    case MoreOrEqual: return first >= second;
    case Less:        return first < second;
    case LessOrEqual: return first <= second;
    default:          return false;
    }
    // clang-format on
}

} // namespace

std::vector<OptionalValue> FunctionExpression::EvaluateParameters(const IEvalContext& context) const {
    std::vector<OptionalValue> values;
    values.reserve(_params.size());
    for (const ExpressionPtr& parameter : _params) {
        // A parameter without a value keeps its place as an empty entry, so the indexes of the
        // others do not shift.
        values.push_back(parameter->GetValue(context));
    }
    return values;
}

OptionalValue FunctionExpression::GetValue(const IEvalContext& context) const {
    // Evaluated before the lookup, so a failing parameter is reported ahead of an unknown function
    // name.
    const std::vector<OptionalValue> values = EvaluateParameters(context);
    const IScriptFunction* function = context.GetScriptFunction(_name);
    if (!function) {
        throw ArgumentException("undefined function: " + _name);
    }
    return function->Execute(values);
}

int Expression::IntOf(const IEvalContext& context) const {
    const OptionalValue value = GetValue(context);
    return value ? value->AsInt() : 0;
}

bool Expression::IsTrue(const IEvalContext& context) const {
    const OptionalValue value = GetValue(context);
    return value && value->AsBoolean();
}

OptionalValue OperationExpression::GetValue(const IEvalContext& context) const {
    return GivesTruth() ? ExpressionValue::NewBoolean(Truth(context)) : ExpressionValue::NewInt(Number(context));
}

int OperationExpression::IntOf(const IEvalContext& context) const {
    return GivesTruth() ? int(Truth(context)) : Number(context);
}

bool OperationExpression::IsTrue(const IEvalContext& context) const {
    return GivesTruth() ? Truth(context) : Number(context) != 0;
}

// A new arithmetic operation has to be listed here as well as in Calculate; left out here, it
// would go to Truth, where Compare answers false.
bool OperationExpression::GivesTruth() const {
    using enum OperationType;
    switch (_operation) {
    case Add:
    case Substract:
    case Multiply:
    case Division:
    case Modulus:
    case Minus: return false;
    default: return true;
    }
}

bool OperationExpression::Truth(const IEvalContext& context) const {
    using enum OperationType;
    switch (_operation) {
    case Equal: return OperandsEqual(context);
    case NotEqual: return !OperandsEqual(context);
    // And and Or leave the second operand unevaluated once the first decides, so a function call
    // in it may not run or throw.
    case And: return TruthOf(_operand1, context) && TruthOf(_operand2, context);
    case Or: return TruthOf(_operand1, context) || TruthOf(_operand2, context);
    case Not: return !TruthOf(_operand1, context);
    default:
        // Both sides are read as numbers, so the texts "10" and "9" compare as 10 and 9.
        const int first = NumberOf(_operand1, context);
        return Compare(_operation, first, NumberOf(_operand2, context));
    }
}

int OperationExpression::Number(const IEvalContext& context) const {
    // Read in a statement of its own, because C++ does not fix the order in which call arguments
    // are evaluated.
    const int first = NumberOf(_operand1, context);
    return Calculate(_operation, first, NumberOf(_operand2, context));
}

bool OperationExpression::OperandsEqual(const IEvalContext& context) const {
    const OptionalValue first = ValueOf(_operand1, context);
    const OptionalValue second = ValueOf(_operand2, context);
    if (!first || !second) {
        // With a value missing, both sides are read as yes or no: an unset variable equals 0, ""
        // and false, but not 5.
        return (first && first->AsBoolean()) == (second && second->AsBoolean());
    }
    // Only two texts are compared as text: "01" and "1" differ, while "01" equals the number 1.
    if (first->ValueType() == ExpressionValueType::STRING && second->ValueType() == ExpressionValueType::STRING) {
        return first == second;
    }
    return first->AsInt() == second->AsInt();
}

} // namespace Taleon

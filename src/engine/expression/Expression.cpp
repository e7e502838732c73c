#include "engine/expression/Expression.h"

#include "platform/base/Exception.h"

namespace Taleon {
namespace {

OptionalValue ValueOf(const ExpressionPtr& operand, const IEvalContext& context) {
    return operand ? operand->GetValue(context) : std::nullopt;
}

int GetIntValue(const ExpressionPtr& operand, const IEvalContext& context) {
    const OptionalValue value = ValueOf(operand, context);
    return value ? value->AsInt() : 0;
}

bool GetBoolValue(const ExpressionPtr& operand, const IEvalContext& context) {
    const OptionalValue value = ValueOf(operand, context);
    return value && value->AsBoolean();
}

/// The operands are widened, so that no result overflows before it is wrapped back.
ExpressionValue Calculate(OperationType operation, std::int64_t first, std::int64_t second) {
    using enum OperationType;
    const auto wrap = [](std::int64_t result) { return ExpressionValue::NewInt(static_cast<int>(result)); };
    // clang-format off
    switch (operation) {
    case Add:         return wrap(first + second);
    case Substract:   return wrap(first - second);
    case Multiply:    return wrap(first * second);
    case Division:    return wrap(second == 0 ? 0 : first / second);
    case Modulus:     return wrap(second == 0 ? first : first % second);
    case Minus:       return wrap(-first);
    case More:        return ExpressionValue::NewBoolean(first > second);
    case MoreOrEqual: return ExpressionValue::NewBoolean(first >= second);
    case Less:        return ExpressionValue::NewBoolean(first < second);
    case LessOrEqual: return ExpressionValue::NewBoolean(first <= second);
    default:          return wrap(0);
    }
    // clang-format on
}

} // namespace

std::vector<OptionalValue> FunctionExpression::EvaluateParameters(const IEvalContext& context) const {
    std::vector<OptionalValue> values;
    values.reserve(_params.size());
    for (const ExpressionPtr& parameter : _params) {
        values.push_back(parameter->GetValue(context));
    }
    return values;
}

OptionalValue FunctionExpression::GetValue(const IEvalContext& context) const {
    const std::vector<OptionalValue> values = EvaluateParameters(context);
    const IScriptFunction* function = context.GetScriptFunction(_name);
    if (!function) {
        throw ArgumentException("undefined function: " + _name);
    }
    return function->Execute(values);
}

OptionalValue OperationExpression::GetValue(const IEvalContext& context) const {
    switch (_operation) {
    case OperationType::Equal: return ExpressionValue::NewBoolean(OperandsEqual(context));
    case OperationType::NotEqual: return ExpressionValue::NewBoolean(!OperandsEqual(context));
    case OperationType::And:
        return ExpressionValue::NewBoolean(GetBoolValue(_operand1, context) && GetBoolValue(_operand2, context));
    case OperationType::Or:
        return ExpressionValue::NewBoolean(GetBoolValue(_operand1, context) || GetBoolValue(_operand2, context));
    case OperationType::Not: return ExpressionValue::NewBoolean(!GetBoolValue(_operand1, context));
    default:
        const int first = GetIntValue(_operand1, context);
        return Calculate(_operation, first, GetIntValue(_operand2, context));
    }
}

bool OperationExpression::OperandsEqual(const IEvalContext& context) const {
    const OptionalValue first = ValueOf(_operand1, context);
    const OptionalValue second = ValueOf(_operand2, context);
    if (!first || !second) {
        return (first && first->AsBoolean()) == (second && second->AsBoolean());
    }
    if (first->ValueType() == ExpressionValueType::STRING && second->ValueType() == ExpressionValueType::STRING) {
        return first == second;
    }
    return first->AsInt() == second->AsInt();
}

} // namespace Taleon

/*
 * Describes a command through chained calls and completes its arguments before its handler runs.
 * The order in which parameters are added fixes their positions, and `FillDefaults` uses those
 * positions to match unnamed arguments to names.
 */
#include "engine/method/CallRegistration.h"

namespace Taleon {

bool CallParam::IsAsset() const {
    using enum ParamContentType;
    return IsContent() && ContentType != ACTOR && ContentType != CLOTHES && ContentType != APPEARANCE;
}

CallRegistration& CallRegistration::Method(CallMethod handler) {
    _method = std::move(handler);
    return *this;
}

// The UNDEFINED type keeps `IsContent` false for a plain text parameter.
CallRegistration& CallRegistration::Param(const QString& name, const QString& defaultValue) {
    return ContentParam(name, ParamContentType::UNDEFINED, defaultValue);
}

CallRegistration& CallRegistration::Param(const QString& name, int defaultValue) {
    return AddParam({.Name = name, .DefaultValue = ExpressionValue::NewInt(defaultValue)});
}

CallRegistration& CallRegistration::ContentParam(const QString& name, ParamContentType contentType,
                                                 const QString& defaultValue) {
    return AddParam(
        {.Name = name, .DefaultValue = ExpressionValue::NewString(defaultValue), .ContentType = contentType});
}

CallRegistration& CallRegistration::AddParam(CallParam param) {
    // Any index the caller set is overwritten: the first parameter added gets 0, the next 1.
    param.Index = static_cast<int>(_params.size());
    _params.push_back(std::move(param));
    return *this;
}

void CallRegistration::FillDefaults(CallParameters& parameters) const {
    for (const CallParam& param : _params) {
        if (!parameters.ContainsKey(param.Name)) {
            // With parameters "name" and "pan", a call holding only "0" gets "name" from it and
            // "pan" from the default. The positional key stays in the map beside the name.
            const OptionalValue positional = parameters.GetExpressionValue(CallParameters::KeyOf(param.Index));
            parameters.SetValue(param.Name, positional.value_or(param.DefaultValue));
        }
    }
}

// Takes the parameters by value, so the defaults filled in here do not reach the caller's own set.
// Without a handler nothing further happens.
void CallRegistration::Invoke(StoryEngine& engine, CallParameters parameters) const {
    FillDefaults(parameters);
    // A copy, because a handler that ends the chapter unbinds itself while it runs.
    if (const CallMethod handler = _method) {
        handler(engine, parameters);
    }
}

} // namespace Taleon

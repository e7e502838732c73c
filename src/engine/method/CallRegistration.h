#pragma once

#include "engine/method/CallParameters.h"

#include <functional>

namespace Taleon {

class StoryEngine;

/// What a parameter's value names, for pickers and asset collection.
// clang-format off
enum class ParamContentType {
    UNDEFINED, BACKGROUND, ACTOR, PROPERTY, CLOTHES, ITEM, APPEARANCE, MUSIC, SOUND, AMBIENT, PHOTO, EFFECT, END_EPISODE,
};
// clang-format on

struct CallParam {
    int Index = 0;
    QString Name;
    ExpressionValue DefaultValue;
    ParamContentType ContentType = ParamContentType::UNDEFINED;

    bool IsContent() const { return ContentType != ParamContentType::UNDEFINED; }
    /// Content that comes from an asset bundle, unlike actors and their presets.
    bool IsAsset() const;
};

/// Carries out a command. The story waits until the handler, or whatever it started, calls the engine's `Next`.
using CallMethod = std::function<void(StoryEngine& engine, const CallParameters& parameters)>;

/// One script command: its parameters in positional order and, in an engine's own copy, its handler.
class CallRegistration {
public:
    explicit CallRegistration(QString name) : _name(std::move(name)) {}

    const QString& Name() const { return _name; }
    const std::vector<CallParam>& Params() const { return _params; }

    CallRegistration& Method(CallMethod handler);
    CallRegistration& Param(const QString& name, const QString& defaultValue = QLatin1String(""));
    CallRegistration& Param(const QString& name, int defaultValue);
    /// A template, so that a text literal does not pass for a boolean.
    CallRegistration& Param(const QString& name, std::same_as<bool> auto defaultValue) {
        return AddParam({.Name = name, .DefaultValue = ExpressionValue::NewBoolean(defaultValue)});
    }
    CallRegistration& ContentParam(const QString& name, ParamContentType contentType,
                                   const QString& defaultValue = QLatin1String(""));
    CallRegistration& AddParam(CallParam param);

    /// Gives every registered name a value: its own, else the one written at its position, else the default.
    void FillDefaults(CallParameters& parameters) const;
    /// Fills the defaults and calls the handler, if one is bound.
    void Invoke(StoryEngine& engine, CallParameters parameters) const;

private:
    QString _name;
    CallMethod _method;
    std::vector<CallParam> _params;
};

} // namespace Taleon

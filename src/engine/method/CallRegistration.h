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
    /// Whether the story goes on at once, whatever the parameters: the game's handler moves on before it returns.
    /// Any other command stops the engine's step, until its work has finished or the reader taps.
    bool GoesOnAtOnce() const { return _goesOnAtOnce; }
    /// Whether the story goes on by itself once the command's own work has played (a picture moving in), without the
    /// reader, whatever the parameters; with no time to play, the game's handler moves on before it returns.
    bool GoesOnByItself() const { return _goesOnByItself; }
    /// Whether the reader has a part before the story goes on: a tap, an answer, or whatever the command shows.
    bool WaitsForTheReader() const { return !_goesOnAtOnce && !_goesOnByItself; }

    CallRegistration& Method(CallMethod handler);
    CallRegistration& AtOnce() {
        _goesOnAtOnce = true;
        return *this;
    }
    CallRegistration& ByItself() {
        _goesOnByItself = true;
        return *this;
    }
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
    bool _goesOnAtOnce = false;
    bool _goesOnByItself = false;
};

} // namespace Taleon

#pragma once

#include "engine/expression/Expression.h"
#include "platform/base/Ref.h"

#include <QStringList>
#include <functional>

namespace Taleon {

class StoryEngine;
struct StoryState;

/// The names of the appearance and clothes presets that an actor wears now; none for an actor without a character.
using WornPresetsQuery = std::function<QStringList(const QString& actor)>;

namespace ScriptFunctions {
/// Registers the ten functions below under their script names. `playerId` is 0 when nobody is signed in.
void RegisterAll(StoryEngine& engine, const Ref<StoryState>& state, qint64 playerId, WornPresetsQuery wornPresets);
} // namespace ScriptFunctions

/// choosed(choiceId, option): whether the choice was answered with that option's number.
class ChoosedFunction final : public IScriptFunction {
public:
    explicit ChoosedFunction(const StoryEngine& engine) : _engine(engine) {}
    ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const override;

private:
    const StoryEngine& _engine;
};

/// Base of the functions that read the live relations and properties of a chapter.
class StoryStateFunction : public IScriptFunction {
public:
    explicit StoryStateFunction(Ref<StoryState> state) : _state(std::move(state)) {}

protected:
    Ref<StoryState> _state;
};

/// checkRelation(actor, comparison, value[, type])
class CheckRelationFunction final : public StoryStateFunction {
public:
    using StoryStateFunction::StoryStateFunction;
    ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const override;
};

/// relationLevel(actor)
class RelationLevelFunction final : public StoryStateFunction {
public:
    using StoryStateFunction::StoryStateFunction;
    ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const override;
};

/// relationType(actor)
class RelationTypeFunction final : public StoryStateFunction {
public:
    using StoryStateFunction::StoryStateFunction;
    ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const override;
};

/// checkProp(property, comparison, count)
class CheckPropFunction final : public StoryStateFunction {
public:
    using StoryStateFunction::StoryStateFunction;
    ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const override;
};

/// propLevel(property)
class PropertyLevelFunction final : public StoryStateFunction {
public:
    using StoryStateFunction::StoryStateFunction;
    ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const override;
};

/// propType(property): the name in upper case once the property has a value.
class PropertyTypeFunction final : public StoryStateFunction {
public:
    using StoryStateFunction::StoryStateFunction;
    ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const override;
};

/// groupA()
class GroupAFunction final : public IScriptFunction {
public:
    explicit GroupAFunction(qint64 playerId) : _playerId(playerId) {}
    ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const override;

private:
    qint64 _playerId;
};

/// groupB()
class GroupBFunction final : public IScriptFunction {
public:
    explicit GroupBFunction(qint64 playerId) : _playerId(playerId) {}
    ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const override;

private:
    qint64 _playerId;
};

/// isUsedPreset(actor, preset)
class ActorContainsPresetFunction final : public IScriptFunction {
public:
    explicit ActorContainsPresetFunction(WornPresetsQuery wornPresets) : _wornPresets(std::move(wornPresets)) {}
    ExpressionValue Execute(const std::vector<OptionalValue>& parameters) const override;

private:
    WornPresetsQuery _wornPresets;
};

} // namespace Taleon

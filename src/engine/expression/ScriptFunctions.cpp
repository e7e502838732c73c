/*
 * Provides the functions that scripts call by name. RegisterAll gives them to the engine; a call
 * then receives the evaluated parameters, reads those it needs through Arguments and returns one
 * value. The functions on relations and properties share one StoryState and read it at each call,
 * so they see its latest content.
 */
#include "engine/expression/ScriptFunctions.h"

#include "core/util/AbTestUtils.h"
#include "engine/StoryEngine.h"
#include "engine/state/StoredKeys.h"
#include "engine/state/StoryState.h"
#include "platform/base/Exception.h"

namespace Taleon {
namespace {

// The type that checkRelation assumes for an actor with no stored one; relationType does not use
// it.
const QString DEFAULT_RELATION_TYPE = QStringLiteral("FRIEND");

/// The parameters of one call. A missing one, or one without a value, fails the call in the function's name.
class Arguments {
public:
    Arguments(const char* function, const std::vector<OptionalValue>& values) : _function(function), _values(values) {}

    QString Text(std::size_t index) const { return At(index).AsString(); }
    int Int(std::size_t index) const { return At(index).AsInt(); }

private:
    const ExpressionValue& At(std::size_t index) const {
        // An index past the end and an empty entry, such as a variable never set, fail alike.
        const OptionalValue* value = index < _values.size() ? &_values[index] : nullptr;
        if (!value || !value->has_value()) {
            throw ArgumentException(QString::fromLatin1(_function) + ": empty parameters");
        }
        return **value;
    }

    const char* _function;
    // Held by reference, so an Arguments object must not outlive the parameters it reads.
    const std::vector<OptionalValue>& _values;
};

bool Compare(int stored, const QString& comparison, int given) {
    if (comparison == u">") {
        return stored > given;
    }
    if (comparison == u"==") {
        return stored == given;
    }
    if (comparison == u"<=") {
        return stored <= given;
    }
    // Everything but >, ==, <= and < ends up as >=. With 5 stored and 3 given, ">=" holds and "<"
    // does not.
    return comparison == u"<" ? stored < given : stored >= given;
}

/// Tests (name, comparison, value) against `levels`; a name without an entry fails every comparison.
bool CheckLevel(const OrderedMap<QString, int>& levels, const Arguments& arguments) {
    // Operator and number are read before the lookup, so a call that lacks one throws even for an
    // unknown name.
    const QString comparison = arguments.Text(1);
    const int given = arguments.Int(2);
    const int* stored = levels.Find(StoredKeys::KeyOf(levels, arguments.Text(0)));
    return stored && Compare(*stored, comparison, given);
}

} // namespace

void ScriptFunctions::RegisterAll(StoryEngine& engine, const Ref<StoryState>& state, qint64 playerId,
                                  WornPresetsQuery wornPresets) {
    // Scripts call the functions by these strings; after a renaming, expressions with the old name
    // fail as calls to an undefined function.
    engine.RegisterFunction("choosed", New<ChoosedFunction>(engine));
    engine.RegisterFunction("checkRelation", New<CheckRelationFunction>(state));
    engine.RegisterFunction("relationLevel", New<RelationLevelFunction>(state));
    engine.RegisterFunction("relationType", New<RelationTypeFunction>(state));
    engine.RegisterFunction("checkProp", New<CheckPropFunction>(state));
    engine.RegisterFunction("propLevel", New<PropertyLevelFunction>(state));
    engine.RegisterFunction("propType", New<PropertyTypeFunction>(state));
    engine.RegisterFunction("groupA", New<GroupAFunction>(playerId));
    engine.RegisterFunction("groupB", New<GroupBFunction>(playerId));
    engine.RegisterFunction("isUsedPreset", New<ActorContainsPresetFunction>(std::move(wornPresets)));
}

ExpressionValue ChoosedFunction::Execute(const std::vector<OptionalValue>& parameters) const {
    const Arguments arguments("ChoosedFunction", parameters);
    // The second parameter is compared as text: the number 2 is read as "2".
    return ExpressionValue::NewBoolean(_engine.GetChoiceValue(arguments.Text(0)) == arguments.Text(1));
}

ExpressionValue CheckRelationFunction::Execute(const std::vector<OptionalValue>& parameters) const {
    constexpr std::size_t TYPE_INDEX = 3;
    const Arguments arguments("CheckRelationFunction", parameters);
    // The type is tested only if a fourth parameter is given, and without regard to case. With
    // level 5 and no type stored, (actor, ">=", 3, "friend") is true, and with "enemy" it is
    // false.
    const bool typeMatches =
        parameters.size() <= TYPE_INDEX ||
        StoredKeys::Get(_state->RelationTypes, arguments.Text(0), DEFAULT_RELATION_TYPE).toUpper() ==
            arguments.Text(TYPE_INDEX).toUpper();
    return ExpressionValue::NewBoolean(CheckLevel(_state->Relations, arguments) && typeMatches);
}

ExpressionValue RelationLevelFunction::Execute(const std::vector<OptionalValue>& parameters) const {
    return ExpressionValue::NewInt(
        StoredKeys::Get(_state->Relations, Arguments("RelationLevelFunction", parameters).Text(0)));
}

ExpressionValue RelationTypeFunction::Execute(const std::vector<OptionalValue>& parameters) const {
    const QString actor = Arguments("RelationTypeFunction", parameters).Text(0);
    return ExpressionValue::NewString(StoredKeys::Get(_state->RelationTypes, actor));
}

ExpressionValue CheckPropFunction::Execute(const std::vector<OptionalValue>& parameters) const {
    return ExpressionValue::NewBoolean(CheckLevel(_state->Properties, Arguments("CheckPropFunction", parameters)));
}

ExpressionValue PropertyLevelFunction::Execute(const std::vector<OptionalValue>& parameters) const {
    return ExpressionValue::NewInt(
        StoredKeys::Get(_state->Properties, Arguments("PropertyLevelFunction", parameters).Text(0)));
}

ExpressionValue PropertyTypeFunction::Execute(const std::vector<OptionalValue>& parameters) const {
    const QString property = Arguments("PropertyTypeFunction", parameters).Text(0);
    // The type is the name itself in upper case: "courage" gives "COURAGE" if the property is
    // stored, and an empty text if not.
    return ExpressionValue::NewString(StoredKeys::Contains(_state->Properties, property) ? property.toUpper()
                                                                                         : QString());
}

ExpressionValue GroupAFunction::Execute(const std::vector<OptionalValue>&) const {
    return ExpressionValue::NewBoolean(AbTestUtils::IsGroupA(_playerId));
}

ExpressionValue GroupBFunction::Execute(const std::vector<OptionalValue>&) const {
    // The negation of groupA, so a player is in exactly one of the two groups.
    return ExpressionValue::NewBoolean(!AbTestUtils::IsGroupA(_playerId));
}

ExpressionValue ActorContainsPresetFunction::Execute(const std::vector<OptionalValue>& parameters) const {
    const Arguments arguments("ActorPresetClothesFunction", parameters);
    // Read before the query, so that a missing preset fails the call without asking for the worn
    // ones.
    const QString preset = arguments.Text(1);
    return ExpressionValue::NewBoolean(_wornPresets(arguments.Text(0)).contains(preset));
}

} // namespace Taleon

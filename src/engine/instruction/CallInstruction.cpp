/*
 * Runs a named command of the script and lists those of its arguments that need translating.
 * `Execute` evaluates the arguments at the moment of the call and hands them to the engine with
 * the method's name. `GetXliff` matches the method against a fixed table and makes a node for each
 * listed parameter that has text.
 */
#include "engine/instruction/CallInstruction.h"

#include "engine/StoryEngine.h"
#include "engine/method/CallRegistrations.h"
#include "engine/method/InstructionType.h"

namespace Taleon {
namespace {

struct TranslatedParameter {
    QLatin1String Method;
    const char* Parameter;
    const char* Note;
};

// One method can have several rows, and its nodes come out in row order. A parameter without a row
// is not offered for translation.
constexpr TranslatedParameter TRANSLATED_PARAMETERS[] = {
    {InstructionType::SYSTEM, "title", "system text title"},
    {InstructionType::SYSTEM, "text", "system text"},
    {InstructionType::ITEM, "title", "item title"},
    {InstructionType::ITEM, "name", "item description"},
    {InstructionType::ITEM, "button", "item use option"},
    {InstructionType::INSTAGRAM, "text", "instagram text"},
    {InstructionType::PHONE, "title", "chat name"},
    {InstructionType::YOUTUBE, "channel", "youtube channel name"},
    {InstructionType::YOUTUBE, "title", "youtube video name"},
    {InstructionType::TWITCH, "title", "twitch video name"},
    {InstructionType::VIDEO_PLAYER, "title", "video name"},
    {InstructionType::NOTICE, "text", "notice text"},
    {InstructionType::ALT_NAME, "name", "alternative hero name"},
    {InstructionType::ACTOR_NAME, "name", "actor name"},
    {InstructionType::HERO_NAME, "default", "default hero name"},
};

} // namespace

CallParameters CallInstruction::BuildParams(const IEvalContext& engine) const {
    CallParameters parameters;
    for (const auto& [key, expression] : Parameters) {
        if (OptionalValue value = expression->GetValue(engine)) {
            parameters.SetValue(key, std::move(*value));
        }
    }
    return parameters;
}

// An ignored call is stepped over before its arguments are evaluated; `Next` is needed because no
// handler runs to move the story on.
void CallInstruction::Execute(StoryEngine& engine) {
    if (engine.IsPlayToOption && CallRegistrations::IsIgnoredInAutoplay(Method)) {
        engine.Next();
        return;
    }
    engine.CallMethod(Method, BuildParams(engine));
}

std::vector<XliffNode> CallInstruction::GetXliff(const StoryEngine& engine, XliffContext&) const {
    // Spares building the arguments for methods that have no row.
    if (std::ranges::none_of(TRANSLATED_PARAMETERS, [this](const auto& it) { return it.Method == Method; })) {
        return {};
    }
    const CallParameters parameters = CallRegistrations::BuildParams(*this, engine);
    std::vector<XliffNode> nodes;
    for (const auto& [method, parameter, note] : TRANSLATED_PARAMETERS) {
        if (const QString text = parameters.GetString(parameter); method == Method && !IsBlankText(text)) {
            nodes.push_back(CreateXliffNode(parameter, text, note));
        }
    }
    return nodes;
}

XliffNode CallInstruction::CreateXliffNode(const QString& title, const QString& source, const QString& note) const {
    const QString id = Method + u'_' + title + u'_' + QString::number(Line);
    return {.Id = id, .Line = Line, .Source = source, .Note = note, .Parameter = title};
}

} // namespace Taleon

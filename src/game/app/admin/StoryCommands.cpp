/*
 * Registers the console commands that inspect and change the running story: its variables,
 * properties, relations and autoplay. Handlers that need story state get it from RunningStory and
 * do nothing, without a message, when no chapter is on the screen. Changes by number go through
 * Apply, which computes in 64 bits, and are then narrowed to the range of their target before
 * StoryStateService receives them. The set, up and down commands are instances of the same two
 * templates.
 */
#include "core/ioc/AppContext.h"
#include "core/logging/EngineLog.h"
#include "core/util/MathUtils.h"
#include "engine/state/StoredKeys.h"
#include "engine/state/StoryState.h"
#include "game/app/admin/AdminCommands.h"
#include "game/app/admin/AdminService.h"
#include "game/app/admin/ConsoleCommands.h"
#include "game/story/choices/RelationTypeUtils.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/screen/StoryScreen.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

using AppContext::Resolve;

namespace {

// The bounds are qint64 because std::clamp needs all three arguments to have one type, and Apply
// returns qint64.
constexpr qint64 RELATION_MIN = -999;
constexpr qint64 RELATION_MAX = 999;

/// What a command does with its number. Up and down go by its magnitude.
enum class Change { SET, UP, DOWN };

// With a current value of 10 and the number -3, SET gives -3, UP gives 13 and DOWN gives 7. The
// 64-bit arguments keep both the sum of two ints and the magnitude of the lowest int from
// overflowing.
qint64 Apply(Change change, qint64 current, qint64 value) {
    return change == Change::SET ? value : change == Change::UP ? current + std::abs(value) : current - std::abs(value);
}

/// Null unless a chapter is on the screen.
Ref<StoryStateService> RunningStory() {
    // The screen is checked first, so the story context is not even resolved outside a chapter.
    return AdminService::GetStoryScreen() ? Resolve<StoryContext>()->StoryStateService() : nullptr;
}

// Strings are taken out with get, since dump would put them in JSON quotes. Null becomes empty
// text, so a null variable is listed as "name="; numbers, arrays and objects appear as JSON.
QString ValueText(const JsonValue& value) {
    if (value.is_boolean()) {
        return Numbers::ToText(value.get<bool>());
    }
    return QString::fromStdString(value.is_null() ? "" : value.is_string() ? value.get<std::string>() : value.dump());
}

QString RelationLine(const StoryStateService& story, const QString& actor) {
    // An actor whose type was never set shows the default's name in lower case; a set type shows as it was typed.
    const QString type = story.HasActorRelation(actor) ? story.GetRelationType(actor) : "friend";
    return actor + ' ' + QString::number(story.GetRelation(actor)) + ' ' + type;
}

// Writes a single log entry. An empty list is replaced by `whenEmpty` alone, without the title.
void PrintList(const QString& title, const QStringList& lines, const QString& whenEmpty) {
    EngineLog::Info(lines.isEmpty() ? whenEmpty : title + '\n' + lines.join('\n'));
}

void ListVars() {
    if (const auto story = RunningStory()) {
        QStringList lines;
        for (const auto& [name, value] : story->State()->Variables) {
            lines += name + '=' + ValueText(value);
        }
        PrintList("Список переменных (тапни, чтобы развернуть):", lines, "Локальные переменные отсутствуют");
    }
}

void ListRelations() {
    if (const auto story = RunningStory()) {
        QStringList lines;
        for (const QString& actor : story->GetActorsWithRelations()) {
            lines += RelationLine(*story, actor);
        }
        PrintList("Список отношений (тапни, чтобы развернуть):", lines, "Отношения отсутствуют");
    }
}

void ShowVar(const QString& name) {
    if (const auto story = RunningStory()) {
        const auto& variables = story->State()->Variables;
        EngineLog::Info(StoredKeys::Contains(variables, name) ? name + '=' + ValueText(StoredKeys::Get(variables, name))
                                                              : "Локальная переменная отсутствует");
    }
}

void ShowRelation(const QString& actor) {
    if (const auto story = RunningStory()) {
        // The character is looked up first because RelationLine would also produce a line for a
        // mistyped name, with the default type.
        const bool exists = bool(Resolve<StoryContext>()->CharacterService()->GetCharacter(actor));
        EngineLog::Info(exists ? RelationLine(*story, actor) : "Персонажа " + actor + " не существует");
    }
}

// The kind of change is a template argument, so each instance keeps the plain signature of a name
// and a number and can be registered by its address.
template <Change CHANGE>
void ChangeProperty(const QString& property, int value) {
    const auto story = RunningStory();
    if (story && Resolve<AssetDescriptorAccess>()->HasProperty(property)) {
        // The sum may lie outside int, for example 2147483647 raised by 1, so it is brought back
        // into range before it is passed on.
        story->ChangeProperty(property, MathUtils::SaturateToInt(Apply(CHANGE, story->GetProperty(property), value)));
    } else if (story) {
        // Logged only for an unknown property in a running story; without a story nothing is
        // printed.
        EngineLog::Info("Not founded property with name = " + property);
    }
}

template <Change CHANGE>
void ChangeRelation(const QString& actor, int value) {
    if (const auto story = RunningStory()) {
        // The result is clamped, not refused: 990 raised by 20 gives 1010 and is passed on as 999,
        // and `relset` with 5000 also ends at 999. After the clamp the cast to int cannot lose
        // anything.
        story->ChangeRelation(
            actor, int(std::clamp(Apply(CHANGE, story->GetRelation(actor), value), RELATION_MIN, RELATION_MAX)));
    }
}

void SetRelationType(const QString& actor, const QString& type) {
    const auto story = RunningStory();
    // An unknown type is reported and leaves the relation unchanged.
    if (story && RelationTypeUtils::HasRelationType(type)) {
        story->ChangeRelationType(actor, type);
    } else if (story) {
        EngineLog::Info("Not founded relation type with name = " + type);
    }
}

void FinishChapter() {
    if (const auto screen = AdminService::GetStoryScreen()) {
        screen->FinishChapter();
    }
}

void SetAutoplayUI(int val) {
    // The setting is stored even when no chapter is open; the panel is switched at once only if
    // there is a screen to show it.
    AdminService::SetAutoplayUIEnabled(val != 0);
    if (const auto screen = AdminService::GetStoryScreen()) {
        screen->ShowAutoplayPanel(val != 0);
    }
}

} // namespace

void AdminCommands::AddStoryCommands(ConsoleCommands& commands) {
    using enum Change;
    commands.Add("finish", "[finish] completes current chapter", &FinishChapter);
    commands.Add(
        "auto", "[auto] 0 - disable autoplay mode; 1 enable with normal speed; 2 enable with fast speed",
        +[](int mode) { AdminService::SetAutoplay(AutoplayMode(mode)); });
    commands.Add("autoui", "[autoui] <1/0> enables/disabled autoui mode", &SetAutoplayUI);
    commands.Add("vars", "[vars] list all vars", &ListVars);
    commands.Add("relations", "[relations] list all relations", &ListRelations);
    commands.Add("var", "[var] <varName> show var by name", &ShowVar);
    commands.Add("relation", "[relation] <actor> show relation by actor", &ShowRelation);
    commands.Add("propset", "[propset] <property> <value> set property", &ChangeProperty<SET>);
    commands.Add("propup", "[propup] <property> <value> up property", &ChangeProperty<UP>);
    commands.Add("propdown", "[propdown] <property> <value> down property", &ChangeProperty<DOWN>);
    commands.Add("relset", "[relset] <actor> <value> set relation", &ChangeRelation<SET>);
    commands.Add("relup", "[relup] <actor> <value> up relation", &ChangeRelation<UP>);
    commands.Add("reldown", "[reldown] <actor> <value> down relation", &ChangeRelation<DOWN>);
    commands.Add("reltype", "[reltype] <actor> <type> set relation type", &SetRelationType);
}

} // namespace Taleon

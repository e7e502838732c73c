/*
 * Checks a chapter's script and gathers the faults as annotations with line numbers. The script
 * becomes a tree of instructions, from which the labels, the endless jumps and the list of
 * instructions to check are read first. The listed instructions then go to a validator chosen by
 * their type, and calls are handed on by command name to validators from the application context.
 * These checks share one context with the engine, labels and cast, so the labels must be complete
 * before the first check. The asynchronous way does the tree work on a pool thread; a synchronous
 * one takes a tree already built.
 */
#include "editor/script/service/validate/ScriptValidateService.h"

#include "core/ioc/AppContext.h"
#include "core/ioc/Injection.h"
#include "core/logging/LoggerFactory.h"
#include "editor/script/model/IBookCast.h"
#include "editor/script/service/VariableService.h"
#include "editor/script/service/validate/CallValidators.h"
#include "editor/script/service/validate/ClosestName.h"
#include "editor/script/service/validate/EarlierChapters.h"
#include "editor/script/service/validate/ReaderChecks.h"
#include "editor/script/service/validate/WithoutStory.h"
#include "engine/StoryEngine.h"
#include "engine/StoryLimits.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/model/EmotionType.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/instruction/IfInstruction.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoryState.h"
#include "platform/async/Background.h"
#include "platform/async/FrameClock.h"
#include "platform/json/Json.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

#include <QElapsedTimer>
#include <typeindex>
#include <unordered_map>

namespace Taleon::Editor {
namespace {

// The value that the character check compares appearance and clothes with to tell that an option
// names none.
constexpr auto EMPTY = "empty";
// Serves twice: as the name of the parameter that gives the kind, and as a word that must not turn
// up in the accessory's own name.
constexpr auto TYPE_ACCESSORY = "typeAccessories";
constexpr auto SHOW = "show";

// The story state and the globals are new for each engine, so expressions that the checks evaluate
// meet nothing that a reader has set, and evaluating them changes no story in progress.
Ref<StoryEngine> CreateEngine(const Ref<BlockInstruction>& root) {
    return New<StoryEngine>(root, 0, New<StoryState>(), New<GlobalVarsState>());
}

// A parameter that is absent and one whose expression is null both come back as an empty string,
// so a caller cannot tell them from a parameter that evaluates to an empty text.
QString Evaluate(const ParameterExpressions& parameters, const QString& name, const IEvalContext& engine) {
    const ExpressionPtr* expression = parameters.Find(name);
    return expression && *expression ? (*expression)->Evaluate(engine).AsString() : QString();
}

// Null presets are skipped, and the name must match exactly, upper and lower case included. An
// empty list gives false, which the callers report as a missing preset.
template <class Presets>
bool HasPresetNamed(const Presets& presets, const QString& name) {
    return std::ranges::any_of(presets, [&name](const auto& preset) { return preset && preset->Name == name; });
}

/// Hands a call to the validator of its command.
class CallValidator final : public IInstructionValidator {
public:
    void Validate(BaseInstruction& instruction, ValidateContext& ctx, ValidateResult& result) override {
        // The cast is not tested for null because FindValidator picks this class only for an
        // instruction whose exact type is CallInstruction. The other validators here rely on the
        // same choice.
        const auto& call = *instruction.As<CallInstruction>();
        // The table of validators is asked before the registered commands. A command with a
        // validator is checked by it, one that is only registered passes without a finding, and a
        // name found in neither place is reported as undefined.
        if (const auto create = Validators().find(call.Method); create != Validators().end()) {
            create->second()->Validate(instruction, ctx, result);
        } else if (!CallRegistrations::Contains(call.Method)) {
            result.AddWarning(call.Line, "undefined call command",
                              UnknownNameWords("command", call.Method, Commands()));
        }
    }

private:
    using Resolver = std::function<Ref<IInstructionValidator>()>;

    /// The commands of the script language, as the table spells them.
    static const QStringList& Commands() {
        // Built on the first unknown command and kept for the rest of the run, so commands
        // registered after that would not be among the names offered to the finding.
        static const QStringList NAMES = [] {
            QStringList names;
            for (const CallRegistration& command : CallRegistrations::All()) {
                names.append(command.Name());
            }
            return names;
        }();
        return NAMES;
    }

    // Wraps the lookup in a function instead of doing it at once. Building the table therefore
    // asks nothing of the application context; the validator is resolved when a call of its
    // command is checked, and again for the next such call.
    template <class T>
    static Resolver Resolve() {
        return [] { return Ref<IInstructionValidator>(AppContext::Resolve<T>()); };
    }

    // The keys are compared exactly, so a command must be spelled here as the parser stores it in
    // Method. Several commands may share a validator, as music, sound and ambient do; it gets the
    // whole instruction and can read the command from there. A validator added here must also be
    // resolvable from the application context.
    static const std::unordered_map<QString, Resolver>& Validators() {
        static const std::unordered_map<QString, Resolver> VALIDATORS = {
            {"background", Resolve<BackgroundValidator>()},
            {"item", Resolve<ItemValidator>()},
            {"music", Resolve<AudioValidator>()},
            {"sound", Resolve<AudioValidator>()},
            {"ambient", Resolve<AudioValidator>()},
            {"instagram", Resolve<InstagramValidator>()},
            {"inventory", Resolve<InventoryValidator>()},
            {"appearance", Resolve<AppearanceValidator>()},
            {"heroAppearance", Resolve<HeroAppearanceValidator>()},
            {"clothes", Resolve<ClothesValidator>()},
            {"heroClothes", Resolve<HeroClothesValidator>()},
            {"relationUp", Resolve<RelationValidator>()},
            {"relationDown", Resolve<RelationValidator>()},
            {"relationSet", Resolve<RelationValidator>()},
            {"relationType", Resolve<RelationTypeValidator>()},
            {"relationChange", Resolve<RelationTypeValidator>()},
            {"relationIf", Resolve<RelationIfValidator>()},
            {"confirmLook", Resolve<ConfirmLookValidator>()},
            {"youtube", Resolve<YoutubeValidator>()},
            {"twitch", Resolve<TwitchValidator>()},
            {"videoPlayer", Resolve<VideoPlayerValidator>()},
            {"actorName", Resolve<ActorNameValidator>()},
            {"chooseActorName", Resolve<ChangeActorNameValidator>()},
            {"effect", Resolve<EffectValidator>()},
            {"propSet", Resolve<PropertyValidator>()},
            {"propUp", Resolve<PropertyValidator>()},
            {"propDown", Resolve<PropertyValidator>()},
            {"propIf", Resolve<PropertyIfValidator>()},
            {"callphone", Resolve<CallPhoneValidator>()},
            {"changeHero", Resolve<ChangeHeroValidator>()},
            {"zoom", Resolve<ZoomValidator>()},
            {"globalSet", Resolve<GlobalSetValidator>()},
            {"globalGet", Resolve<GlobalGetValidator>()},
            {"silhouette", Resolve<SilhouetteValidator>()},
            {"bShake", Resolve<BackgroundShakeValidator>()},
            {"ballon", Resolve<BallonValidator>()},
            {"saveCutscene", Resolve<CutsceneValidator>()},
            {"vibr", Resolve<VibrValidator>()},
            {"beep", Resolve<BeepValidator>()},
            {"playAnim", Resolve<PlayAnimValidator>()},
            {"switchAnim", Resolve<SwitchAnimValidator>()},
            {"videoSettings", Resolve<VideoSettingsValidator>()},
        };
        return VALIDATORS;
    }
};

class GotoValidator final : public IInstructionValidator {
public:
    void Validate(BaseInstruction& instruction, ValidateContext& ctx, ValidateResult& result) override {
        const auto& jump = *instruction.As<GotoInstruction>();
        // The labels were gathered from the whole tree before this check, so a jump forward to a
        // label further down is found just like a jump back.
        if (!ctx.Labels.contains(jump.Name)) {
            result.AddWarning(jump.Line, "Missing goto label", UnknownNameWords("label", jump.Name, ctx.LabelList()));
        }
    }
};

class ChoiceValidator final : public IInstructionValidator {
public:
    void Validate(BaseInstruction& instruction, ValidateContext& ctx, ValidateResult& result) override {
        const auto& choice = *instruction.As<ChoiceInstruction>();
        // Without options there is no first one to read below, so the check ends here with this
        // single finding.
        if (choice.Options().empty()) {
            result.AddWarning(choice.Line, "Choice hasn't options");
            return;
        }
        // Runs before the test of the kind, since the limit on answers holds for choices of every
        // kind, while the comparison of actors is for two kinds only.
        CheckShownAnswers(choice, result);
        // The first option decides the kind for the whole choice. If it is neither an actor nor a
        // hero option, the actors are not compared.
        const ChoiceOptionInstruction& first = *choice.Options().front();
        if (first.Type != ChoiceType::ACTOR && first.Type != ChoiceType::HERO) {
            return;
        }
        const QString actor = first.GetActor(*ctx.Engine);
        for (const ChoiceOptionInstruction* option : choice.Options()) {
            if (option->GetActor(*ctx.Engine) != actor) {
                result.AddWarning(choice.Line, "Different actors in actorOptions");
                // One finding for the choice is enough: with the actors anna, boris and clara the
                // loop stops at boris and does not report clara too.
                return;
            }
        }
    }

private:
    /// The game shows the first answers of a choice and leaves out the rest. An answer counts unless its condition
    /// hides it whatever the story holds: conditions that read a variable or a function may all hold at once.
    static void CheckShownAnswers(const ChoiceInstruction& choice, ValidateResult& result) {
        // Three answers without a show condition, one whose condition reads a variable and one
        // whose condition is plainly false count as four: the last can never appear. The total is
        // an upper bound, not the number that a particular reader sees.
        std::size_t mayBeShown = 0;
        bool conditional = false;
        for (const ChoiceOptionInstruction* option : choice.Options()) {
            if (!option->Parameters.Contains(SHOW)) {
                ++mayBeShown;
            } else if (MayBeShown(*option)) {
                ++mayBeShown;
                // One counted answer with a condition is enough to soften the wording to "may
                // show", as the total then depends on the story.
                conditional = true;
            }
        }
        if (mayBeShown <= StoryLimits::MAX_ANSWERS) {
            return;
        }
        result.AddWarning(
            choice.Line,
            conditional ? "choice may show more answers than the game shows"
                        : "choice has more answers than the game shows",
            {{"count", QString::number(mayBeShown)}, {"limit", QString::number(StoryLimits::MAX_ANSWERS)}});
    }

    // Evaluates the condition with no story behind it. A true result counts at once; a false one
    // counts only if the evaluation asked for the story, since another state could turn it true.
    // So 1 > 2 hides the answer for good, while a comparison with a variable does not.
    static bool MayBeShown(const ChoiceOptionInstruction& option) {
        // A new context for each option, so that a story read noted for one condition does not
        // carry over to the next.
        const WithoutStory context;
        try {
            // The order matters: ReadTheStory tells something only after CanShow has evaluated the
            // condition.
            return option.CanShow(context) || context.ReadTheStory;
        } catch (const std::exception&) {
            // A condition that cannot be evaluated proves nothing about being hidden, so the
            // answer is counted.
            return true;
        }
    }
};

class ChoiceOptionValidator final : public IInstructionValidator {
public:
    void Validate(BaseInstruction& instruction, ValidateContext& ctx, ValidateResult& result) override {
        const auto& option = *instruction.As<ChoiceOptionInstruction>();
        // Price and product must come together. A price of 0 with a product gives the first
        // finding, a price of 5 without one gives the second, and 0 without a product or 5 with
        // one gives none.
        const int price = option.GetPrice(*ctx.Engine);
        const bool hasProduct = !option.GetProduct(*ctx.Engine).isEmpty();
        if (price < 1 && hasProduct) {
            result.AddWarning(option.Line, "Product for free choice not allowed");
        } else if (price >= 1 && !hasProduct) {
            result.AddWarning(option.Line, "Missing product for paid option");
        }
        // Independent of the price test, so one option can get two findings on its line.
        if (const QString finding = CheckKind(option, ctx); !finding.isEmpty()) {
            result.AddWarning(option.Line, finding);
        }
    }

private:
    // Returns the words of the finding, or an empty string where the option is in order. For the
    // kinds other than plain text, the option's text is no mere caption: it is the name of the
    // preset or asset that has to exist.
    static QString CheckKind(const ChoiceOptionInstruction& option, const ValidateContext& ctx) {
        const QString& text = option.Text;
        const Ref<Character> hero = ctx.FindHero();
        switch (option.Type) {
        case ChoiceType::TEXT: return {};
        case ChoiceType::HAIR:
            if (!hero) {
                return "missing hero character";
            }
            return HasPresetNamed(hero->GetAppearancesByType(AppearancePresetType::HAIR), text)
                       ? QString()
                       : "missing hair preset: " + text;
        case ChoiceType::CLOTHES:
            if (!hero) {
                return "missing hero character";
            }
            return HasPresetNamed(hero->GetClothesByType(ClothesPresetType::CLOTHES), text)
                       ? QString()
                       : "missing clothes preset: " + text;
        case ChoiceType::ITEM: return ctx.AssetDescriptors->Contains(text) ? QString() : "missing item asset: " + text;
        case ChoiceType::BACKGROUND:
            return ctx.AssetDescriptors->Contains(text) ? QString() : "missing background asset: " + text;
        case ChoiceType::ACTOR: return CheckActor(option, ctx);
        case ChoiceType::HERO:
            if (!hero) {
                return "missing hero character";
            }
            return HasPresetNamed(hero->GetAppearancesByType(AppearancePresetType::HEAD), text)
                       ? QString()
                       : "missing head preset: " + text;
        case ChoiceType::ACCESSORIES: return CheckAccessory(option, ctx, hero);
        case ChoiceType::CHARACTER: return CheckCharacter(option, ctx);
        }
        // Reached only by a value outside the listed kinds. The switch has no default, which lets
        // a compiler warn when a kind is added to the enumeration and not handled here.
        return {};
    }

    // The parameter is tested before the actor is read, so that an option that leaves the actor
    // out gets its own finding and not one about an unknown character.
    static QString CheckActor(const ChoiceOptionInstruction& option, const ValidateContext& ctx) {
        if (!option.Parameters.Contains("actor")) {
            return "actorOption missing actor";
        }
        const QString actor = option.GetActor(*ctx.Engine);
        const Ref<Character> character = ctx.FindCharacter(actor);
        if (!character) {
            return "actorOption missing character: " + actor;
        }
        return character->FindAppearance(option.Text) ? QString() : "actorOption missing appearance: " + actor;
    }

    static QString CheckAccessory(const ChoiceOptionInstruction& option, const ValidateContext& ctx,
                                  const Ref<Character>& hero) {
        if (!hero) {
            return "missing hero character";
        }
        // A text that contains the parameter's name is taken for a line where the accessory's name
        // was left out and the parameter stands in its place.
        if (option.Text.isEmpty() || option.Text.contains(TYPE_ACCESSORY)) {
            return "missing accessory name";
        }
        if (!option.Parameters.Contains(TYPE_ACCESSORY)) {
            // The game puts on the hero's accessory of that name, whatever its kind: one choice may offer glasses, a
            // hat and a pendant, and could not write three kinds, which the parser takes for mixed answers. The kind
            // is missing only where no accessory of the hero tells it.
            return hero->FindAccessory(option.Text) ? QString() : "accessoriesOption missing typeAccessories";
        }
        // A kind that cannot be read as a preset type is not reported by itself: the search falls
        // back to ALL, and a finding follows only if the name is not among the presets that this
        // returns.
        const auto type = ParseEnum<ClothesPresetType>(Evaluate(option.Parameters, TYPE_ACCESSORY, *ctx.Engine));
        return HasPresetNamed(hero->GetClothesByType(type.value_or(ClothesPresetType::ALL)), option.Text)
                   ? QString()
                   : "missing accessories preset: " + option.Text;
    }

    // The tests run from the actor to the look, and the first that fails gives the only finding.
    // Appearance goes before clothes: where an appearance is named, the clothes are not looked at.
    static QString CheckCharacter(const ChoiceOptionInstruction& option, const ValidateContext& ctx) {
        if (!option.Parameters.Contains("actor")) {
            return "characterOption missing actor";
        }
        const QString actor = option.GetActor(*ctx.Engine);
        const Ref<Character> character = ctx.FindCharacter(actor);
        if (!character) {
            return "characterOption missing character: " + actor;
        }
        // Comes after the search, so a book whose cast has no hero gets the finding about a
        // missing character instead.
        if (actor == QLatin1String("hero")) {
            return "characterOption shouldn't contains hero";
        }
        // For a custom character the names of appearance and clothes are not checked at all.
        if (character->CharacterType == CharacterType::CUSTOM) {
            return {};
        }
        const QString appearance = option.GetAppearance(*ctx.Engine);
        if (appearance != EMPTY) {
            return character->FindAppearance(appearance) ? QString() : "appearance doesn't exist: " + actor;
        }
        const QString clothes = option.GetClothes(*ctx.Engine);
        if (clothes == EMPTY) {
            return {};
        }
        const Ref<ClothesPreset> preset = character->FindClothes(clothes);
        // A clothes preset that exists but is empty is reported in the same words as one that does
        // not exist.
        return preset && !preset->IsEmpty() ? QString() : "clothes doesn't exist: " + actor;
    }
};

// Returns null for types without a check; CollectChecked uses that to leave them out. The pointers
// lead to static objects that nobody frees. These validators keep no fields, so sharing one among
// all instructions is harmless, and the function may be called from a pool thread because static
// locals are initialised once even under concurrent calls.
IInstructionValidator* FindValidator(const BaseInstruction& instruction) {
    static CallValidator CALLS;
    static ChoiceOptionValidator OPTIONS;
    static GotoValidator JUMPS;
    static ChoiceValidator CHOICES;
    static const std::unordered_map<std::type_index, IInstructionValidator*> VALIDATORS = {
        {typeid(CallInstruction), &CALLS},
        {typeid(ChoiceOptionInstruction), &OPTIONS},
        {typeid(GotoInstruction), &JUMPS},
        {typeid(ChoiceInstruction), &CHOICES},
    };
    // Looks up the dynamic type exactly: a class derived from one in the table would need an entry
    // of its own.
    const auto found = VALIDATORS.find(typeid(instruction));
    return found == VALIDATORS.end() ? nullptr : found->second;
}

/// The labels, as the engine's jumps find them: one inside a condition too, once the condition has run and selected
/// its branch. A second of a name is reported.
void CollectLabels(const BlockInstruction& block, QSet<QString>& labels, ValidateResult& result) {
    // One set is passed down through the nested blocks, so names must be unique in the whole
    // chapter. The same label in both branches of a condition is reported on the line of the
    // second.
    for (const auto& child : block.Instructions()) {
        if (const auto* label = child->As<LabelInstruction>()) {
            if (labels.contains(label->Name)) {
                result.AddWarning(label->Line, "label duplicate");
            }
            labels.insert(label->Name);
        } else if (const auto* condition = child->As<IfInstruction>()) {
            CollectLabels(condition->IfBlockInstruction(), labels, result);
            CollectLabels(condition->ElseBlockInstruction(), labels, result);
        } else if (const auto* nested = child->As<BlockInstruction>()) {
            CollectLabels(*nested, labels, result);
        }
    }
}

/// A check that meets a value it cannot read gives up on that line alone: the findings of the other lines stand.
void ValidateInstruction(BaseInstruction& instruction, ValidateContext& ctx, ValidateResult& result) {
    IInstructionValidator* validator = FindValidator(instruction);
    if (!validator) {
        return;
    }
    try {
        validator->Validate(instruction, ctx, result);
    } catch (const Exception& failure) {
        LoggerFactory::GetLogger<ScriptValidateService>()->Warn(
            QString("the check of line %1 stopped: %2").arg(instruction.Line).arg(failure.Message()));
    }
}

/// The instructions that have a check, in the order in which the checks report: each before what it holds, the branch
/// of a condition before its other branch.
void CollectChecked(const BlockInstruction& block, std::vector<BaseInstruction*>& checked) {
    for (const auto& child : block.Instructions()) {
        if (FindValidator(*child)) {
            checked.push_back(child.get());
        }
        if (const auto* nested = child->As<BlockInstruction>()) {
            CollectChecked(*nested, checked);
        }
        if (auto* condition = child->As<IfInstruction>()) {
            CollectChecked(condition->IfBlockInstruction(), checked);
            CollectChecked(condition->ElseBlockInstruction(), checked);
        }
    }
}

/// What the checks need of the tree that asks nothing of the services: it can be found on any thread.
struct CheckedTree {
    QSet<QString> Labels;
    // Plain pointers into the tree that own nothing. They hold only as long as the root is kept
    // and the tree is not rebuilt.
    std::vector<BaseInstruction*> Checked;
    /// Found before the checks of the lines and placed among their findings by line once those are in.
    ValidateResult Endless;
};

/// Each finding in its place among those so far: after the last one of its line or of a line before it.
void AddFindings(ValidateResult& result, ValidateResult&& found) {
    std::vector<RowAnnotation>& list = result.Annotations;
    for (RowAnnotation& annotation : found.Annotations) {
        const auto before = std::find_if(list.rbegin(), list.rend(),
                                         [&annotation](const RowAnnotation& it) { return it.Line <= annotation.Line; });
        // The base of a reverse iterator points one past the element found, which is just where
        // the insertion belongs.
        list.insert(before.base(), std::move(annotation));
    }
}

// Duplicate labels go straight into the result, while the endless jumps stay apart in the tree
// record until the line checks are done. The book comes as ready data, so that this can run on a
// pool thread without asking a service.
CheckedTree ReadTree(const Ref<BlockInstruction>& root, ValidateResult& result, const EarlierValues& earlier,
                     const ChapterBook& book) {
    CheckedTree tree;
    CollectLabels(*root, tree.Labels, result);
    CheckEndlessJumps(root, tree.Endless, earlier, book);
    CollectChecked(*root, tree.Checked);
    return tree;
}

} // namespace

void ScriptValidateService::Describe(Injections<ScriptValidateService>& d) {
    d.Inject(&ScriptValidateService::_assets, &ScriptValidateService::_characterDescriptors,
             &ScriptValidateService::_scriptParser, &ScriptValidateService::_cast,
             &ScriptValidateService::_variableService);
}

namespace {

/// Lets a pool thread free the tree, once nothing here holds it.
void FreeAside(Ref<BlockInstruction> tree) {
    // The shared holder lets copies of the task share a single reference to the tree. Clearing it
    // inside the task drops that reference on the pool thread, and not wherever the last copy of
    // the task happens to die. Nobody waits for the end.
    Background::Run([held = std::make_shared<Ref<BlockInstruction>>(std::move(tree))] { *held = nullptr; }).Forget();
}

} // namespace

// Reads the asset service, so Validate calls it while preparing the pool task, not inside it. Null
// characters are skipped, and as long as the assets are not loaded the set of properties stays
// empty.
ChapterBook ScriptValidateService::BookOf(const std::vector<Ref<Character>>& characters) const {
    ChapterBook book;
    for (const Ref<Character>& character : characters) {
        if (character) {
            book.Cast.insert(character->Name);
        }
    }
    if (_assets->IsLoaded()) {
        for (const Ref<PropertyMetaDescriptor>& property : *_assets->GetAllProperties()) {
            book.Properties.insert(property->Name);
        }
    }
    return book;
}

// The script is taken by value because the coroutine suspends several times and must not depend on
// a string of its caller.
Task<ValidateResult> ScriptValidateService::Validate(int bookId, QString script, int chapterIndex) {
    std::optional<std::vector<ChapterVariables>> variables;
    // A later chapter starts with what the earlier ones set.
    QStringList earlier;
    // For chapter 3 this asks for the scripts up to chapter 2. For the first chapter the variables
    // stay unset, not an empty list, and the parser is given just that.
    if (chapterIndex > 1) {
        const std::vector<ChapterScript> scripts = co_await _variableService->FindScripts(bookId, chapterIndex - 1);
        variables = VariableService::VariablesOf(scripts);
        for (const ChapterScript& chapter : scripts) {
            // A chapter without a script still adds an empty entry, so the list keeps one entry
            // for each chapter returned.
            earlier.append(chapter.Script.value_or(QString()));
        }
    }
    // A long chapter takes a while to read, to walk and to free: that happens on a pool thread, the checks here,
    // beside the services that they ask, a slice a frame.
    struct Read {
        ParseResult Parsed;
        ValidateResult Found;
        CheckedTree Tree;
    };
    // Without the cast the checks would pass unseen faults, so a failed request fails the validation. The cast and the
    // properties also decide how a branch reveal goes on, which the loop check reads on the pool.
    std::vector<Ref<Character>> characters = co_await _cast->GetByBook(bookId);
    // Captures copies, so the task shares no variables with the suspended coroutine. It also makes
    // a parser of its own and leaves the injected one alone.
    Read read = co_await Background::Compute([script, variables, earlier, book = BookOf(characters)] {
        Read read{.Parsed = ScriptParser().Parse(script, variables)};
        read.Found.AddParseErrors(read.Parsed.Errors, script);
        CheckScriptLimits(script, read.Found);
        // Collected apart and then merged, so that these findings stand by line among the parse
        // errors instead of after them.
        ValidateResult strings;
        CheckStringsOverLines(script, strings);
        AddFindings(read.Found, std::move(strings));
        if (read.Parsed.Instruction) {
            read.Tree = ReadTree(read.Parsed.Instruction, read.Found, ReadEarlierChapters(script, earlier), book);
        }
        return read;
    });
    ValidateResult result = std::move(read.Found);
    // Without a tree there is nothing to walk or to free; the findings from the text itself are
    // still returned.
    if (!read.Parsed.Instruction) {
        co_return result;
    }
    try {
        // The context lives inside the try block on purpose: its engine was created with the tree,
        // and has to be gone before the tree is handed over to be freed. The labels and the cast
        // are moved in, as nothing later needs them here.
        ValidateContext ctx{_assets, _characterDescriptors, CreateEngine(read.Parsed.Instruction),
                            std::move(read.Tree.Labels), std::move(characters)};
        QElapsedTimer slice;
        slice.start();
        for (BaseInstruction* instruction : read.Tree.Checked) {
            ValidateInstruction(*instruction, ctx, result);
            // The time is looked at after each check, so at least one instruction is done per
            // frame, and a single slow check can overrun the slice.
            if (slice.elapsed() >= SLICE_MILLISECONDS) {
                co_await NextFrame();
                slice.restart();
            }
        }
    } catch (const Exception& failure) {
        LoggerFactory::GetLogger<ScriptValidateService>()->Warn("validation stopped: " + failure.Message());
    }
    // Stands outside the try block, so the endless jumps are reported even if the checks stopped
    // early. Coming last, each is placed behind the other findings of its line.
    AddFindings(result, std::move(read.Tree.Endless));
    // These pointers would dangle once the tree is freed on the other thread, so they go first.
    read.Tree.Checked.clear();
    FreeAside(std::move(read.Parsed.Instruction));
    co_return result;
}

// Runs from start to end on the calling thread, without slices, and adds to the findings the
// caller already has. The caller keeps the tree. No earlier chapters are known here, so the loop
// check starts without their values.
void ScriptValidateService::ValidateTree(const Ref<BlockInstruction>& root, std::vector<Ref<Character>> characters,
                                         ValidateResult& result) const {
    try {
        CheckedTree tree = ReadTree(root, result, {}, BookOf(characters));
        ValidateContext ctx{_assets, _characterDescriptors, CreateEngine(root), std::move(tree.Labels),
                            std::move(characters)};
        for (BaseInstruction* instruction : tree.Checked) {
            ValidateInstruction(*instruction, ctx, result);
        }
        AddFindings(result, std::move(tree.Endless));
    } catch (const Exception& failure) {
        LoggerFactory::GetLogger<ScriptValidateService>()->Warn("validation stopped: " + failure.Message());
    }
}

// The predicates answer true for a text that fits. Only text lines and system calls are measured,
// and the parser's own errors are not passed on: a script that gives no tree yields an empty
// result.
ValidateResult ScriptValidateService::CheckPhrases(const QString& script, const PhrasePredicate& checkPhrasePredicate,
                                                   const SystemTextPredicate& checkSystemTextPredicate) const {
    ValidateResult result;
    const ParseResult parsed = _scriptParser->Parse(script);
    if (!parsed.Instruction) {
        return result;
    }
    const Ref<StoryEngine> engine = CreateEngine(parsed.Instruction);
    parsed.Instruction->Walk([&](BaseInstruction& instruction) {
        if (const auto* text = instruction.As<TextInstruction>()) {
            const bool isThinking = text->Actor == QLatin1String("think");
            // The text is measured after ClearSmile, not as it is written in the script.
            if (!checkPhrasePredicate(isThinking, EmotionTypeUtils::ClearSmile(text->Text))) {
                result.AddMessage(text->Line, "Phrase size exceeds 9 lines");
            }
        } else if (const auto* call = instruction.As<CallInstruction>();
                   call && call->Method == QLatin1String("system") && !call->Parameters.IsEmpty()) {
            const ExpressionPtr* named = call->Parameters.Find("text");
            // The parameter called text wins; otherwise the first one is taken. The test for empty
            // parameters above is what makes reading the first one valid.
            const ExpressionPtr& expression = named ? *named : call->Parameters.begin()->second;
            const QString systemText = expression ? expression->Evaluate(*engine).AsString() : QString();
            if (!checkSystemTextPredicate(systemText)) {
                result.AddMessage(call->Line, "SystemText size exceeds 9 lines");
            }
        }
    });
    return result;
}

} // namespace Taleon::Editor

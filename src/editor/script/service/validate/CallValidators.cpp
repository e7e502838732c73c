/*
 * Checks the arguments of script calls and records what it finds as warnings or errors on the line
 * of the call. CallCommandValidator::Validate wraps a call instruction in a CallCheck, which
 * builds the parameters once, and hands it to Check. The Check methods read values through that
 * object and report through it, sharing the helpers at the top for actors, presets, backgrounds,
 * posts and positions. They look names up in the validation context: the cast, the hero, the
 * labels and the asset catalogue. CallValidatorsModule registers the validators with the
 * container.
 */
#include "editor/script/service/validate/CallValidators.h"

#include "core/ioc/Injection.h"
#include "editor/script/service/validate/ClosestName.h"
#include "engine/StoryEngine.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/descriptor/CharacterDescriptors.h"
#include "engine/characters/model/Character.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "game/story/choices/RelationTypeUtils.h"
#include "game/story/model/BackgroundShaker.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon::Editor {
namespace {

// Written in place of a preset, an asset or an actor, it skips the lookup of that name. The
// comparison respects case, so "Off" is looked up like any other name.
constexpr auto OFF = "off";
// The limits in this group are inclusive. Their numbers are also written out in the error texts,
// so a change here needs the same change there.
constexpr int MAX_POSITION = 100;
constexpr int MAX_ZOOM_SCALE = 99;
constexpr int MAX_LOCK_TIME = 60;

/// The expression written for a registered parameter, by name or at its position; null when there is none.
const Expression* WrittenExpression(const CallInstruction& call, const QString& name) {
    // A value written by name wins over one written by position. The returned pointer belongs to
    // the call's parameters and must not be kept longer than the call.
    if (const ExpressionPtr* named = call.Parameters.Find(name)) {
        return named->get();
    }
    if (const CallRegistration* registration = CallRegistrations::Get(call.Method)) {
        for (const CallParam& param : registration->Params()) {
            if (param.Name == name) {
                // A value without a name is stored under a key made from its position, so the
                // registration is needed to translate the parameter's name into that key.
                const ExpressionPtr* positional = call.Parameters.Find(CallParameters::KeyOf(param.Index));
                return positional ? positional->get() : nullptr;
            }
        }
    }
    return nullptr;
}

/// The preset name, or one of its race variants, names an appearance of the character.
bool HasAppearanceOrRaceVariant(const Character& character, const QString& name) {
    // One matching race is enough: the code of each race is appended to the name in turn, and the
    // first appearance found ends the search.
    for (const RaceType race : EnumValues<RaceType>()) {
        if (character.FindAppearance(name + RaceTypeExtensions::GetCode(race))) {
            return true;
        }
    }
    return false;
}

// Fractions are allowed: "0.5" passes, while "-1", "abc" and an empty piece fail.
bool IsVibrationNumber(const QString& piece) {
    bool ok = false;
    const double value = piece.trimmed().toDouble(&ok);
    return ok && value >= 0;
}

/// Warns of an empty "actor", or else of one that is not in the cast and is not `allowed`; true when neither was
/// warned of.
bool CheckActorNamed(CallCheck& call, const QString& allowed = {}) {
    const QString actor = call.Text("actor");
    if (actor.isEmpty()) {
        call.Warning("actorName missing actor");
        return false;
    }
    if (call.NoCharacter(actor) && actor != allowed) {
        call.Warning("actorName missing character");
        return false;
    }
    return true;
}

/// The author and the title of a post in a social network, warned of under the network's name. An empty author is
/// also no character of the cast.
void CheckPost(CallCheck& call, const QString& network) {
    const QString actor = call.Text("actor");
    if (actor.isEmpty()) {
        call.Warning(network + " missing actor");
    }
    if (call.NoCharacter(actor)) {
        call.Warning(network + " missing character");
    }
    if (call.Text("title").isEmpty()) {
        call.Warning(network + " missing title");
    }
}

/// A post's counters, each of which may not be below 0.
void CheckPostCounts(CallCheck& call, const QString& network, const QStringList& names) {
    // A counter of 0 passes. With the network "twitch" and "views" at -1 the warning reads "twitch
    // missing views".
    for (const QString& name : names) {
        if (call.Int(name) < 0) {
            call.Warning(network + " missing " + name);
        }
    }
}

// The id is looked up as written, with no exception for "off". It travels beside the message as a
// named word, so the message text is the same for every id.
void CheckBackground(CallCheck& call, const QString& parameter) {
    if (const QString id = call.Text(parameter); call.NotInCatalogue(id)) {
        call.Warning("missing background asset", {{"name", id}});
    }
}

/// The character named by "actor", or null with a warning.
Ref<Character> FindActor(CallCheck& call) {
    const QString actor = call.Text("actor");
    const Ref<Character> character = call.Ctx.FindCharacter(actor);
    if (!character) {
        call.Warning("missing character: " + actor);
    }
    return character;
}

/// The book's hero, or null with a warning.
Ref<Character> FindHero(CallCheck& call) {
    const Ref<Character> hero = call.Ctx.FindHero();
    if (!hero) {
        call.Warning("missing hero");
    }
    return hero;
}

// A plain function, so that its address can be passed to CheckPresetNamed, like that of
// HasAppearanceOrRaceVariant.
bool HasClothes(const Character& character, const QString& name) {
    return bool(character.FindClothes(name));
}

/// The preset that "name" gives the character, unless it is "off"; `kind` names its sort in the warning.
void CheckPresetNamed(CallCheck& call, const Character& character, const QString& kind,
                      bool (*has)(const Character&, const QString&)) {
    const QString name = call.Text("name");
    if (name != OFF && !has(character, name)) {
        call.Warning("missing " + kind + " preset: " + name);
    }
}

void CheckGlobalId(CallCheck& call) {
    if (call.Text("id").isEmpty()) {
        call.Warning("global var id is passed");
    }
}

// Sets `stop` only for an empty actor. An actor outside the cast is warned of but leaves `stop`
// false, so the caller goes on to check the type or the value too.
void CheckRelationActor(CallCheck& call, bool& stop) {
    const QString actor = call.Text("actor");
    stop = actor.isEmpty();
    if (stop) {
        call.Warning("missing relation actor");
    } else if (call.NoCharacter(actor)) {
        call.Warning("wrong actor name");
    }
}

// Each axis is judged by itself: -100 and 100 pass, 101 is an error. Where Position gives nothing,
// the range test is skipped, so a value that is no number gets one error and not two.
void CheckPositions(CallCheck& call, const QString& xName, const QString& yName) {
    if (const auto x = call.Position(xName); x && std::abs(*x) > MAX_POSITION) {
        call.Error("zoom pos X can't be less -100 or more 100");
    }
    if (const auto y = call.Position(yName); y && std::abs(*y) > MAX_POSITION) {
        call.Error("zoom pos Y can't be less -100 or more 100");
    }
}

template <class T>
void Bind(IoCContainer& container) {
    container.Register<T>();
}

} // namespace

// The parameters are built from the constructor's arguments and not from the members, so the order
// in which the members are declared does not matter. The context must already hold its engine,
// which is dereferenced here.
CallCheck::CallCheck(const CallInstruction& call, ValidateContext& ctx, ValidateResult& result)
    : Call(call), Ctx(ctx), Result(result), Parameters(CallRegistrations::BuildParams(call, *ctx.Engine)) {}

QString CallCheck::Text(const QString& name, const QString& fallback) const {
    return Parameters.GetString(name, fallback);
}

// Accepts a decimal integer that fits an int, with blanks around it: " 12 " passes, while "1.5",
// an empty text and a number too large for an int fail.
bool CallCheck::IsInteger(const QString& text) {
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

// Gives a value only when it is known before playing. A text that is no integer is reported here,
// so callers need not report it again; a variable gives nothing and no error.
std::optional<int> CallCheck::Position(const QString& name) {
    const Expression* written = WrittenExpression(Call, name);
    if (written && !dynamic_cast<const ConstExpression*>(written)) {
        return std::nullopt; // A variable or an expression has its value only while playing.
    }
    // With nothing written, "0" is the fallback, which lies within the limits of CheckPositions.
    QString text = Text(name, QStringLiteral("0"));
    // Quotes are removed so that '25' and 25 both read as 25.
    text.remove(u'\'').remove(u'"');
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        Error("parametr '" + name + "' is not a number");
        return std::nullopt;
    }
    return value;
}

bool CallCheck::NotInCatalogue(const QString& id) const {
    return !Ctx.AssetDescriptors->Contains(id);
}

void CallCheck::Warning(const QString& message, FindingWords words) const {
    Result.AddWarning(Call.Line, message, std::move(words));
}

void CallCheck::Error(const QString& message) const {
    Result.AddError(Call.Line, message);
}

// Instructions of other kinds pass without a finding. The CallCheck lives for this one call, so
// nothing read from one call carries over to the next.
void CallCommandValidator::Validate(BaseInstruction& instruction, ValidateContext& ctx, ValidateResult& result) {
    if (const auto* call = instruction.As<CallInstruction>()) {
        CallCheck check(*call, ctx, result);
        Check(check);
    }
}

void ActorNameValidator::Check(CallCheck& call) {
    // The name is looked at only once the actor has passed, so a call gets at most one warning
    // here.
    if (CheckActorNamed(call) && call.Text("name").isEmpty()) {
        call.Warning("actorName missing name");
    }
}

void AppearanceValidator::Check(CallCheck& call) {
    const Ref<Character> character = FindActor(call);
    if (!character) {
        return;
    }
    const QString name = call.Text("name");
    // Tested after the actor, so an unknown character is warned of even when the appearance is
    // "off".
    if (name == OFF) {
        return;
    }
    // A custom character takes its appearances from the descriptor of its prefab, where the name
    // must match exactly. Any other character is searched for the name with race codes appended.
    if (character->IsCustom()) {
        const auto custom = call.Ctx.CharacterDescriptors->GetCustomCharacter(character->CustomPrefabId);
        if (!custom) {
            call.Warning("missing character prefab: " + character->CustomPrefabId);
        } else if (!custom->Appearances.contains(name)) {
            call.Warning("missing appearance: " + name);
        }
    } else if (!HasAppearanceOrRaceVariant(*character, name)) {
        call.Warning("missing appearance preset: " + name);
    }
}

void AudioValidator::Check(CallCheck& call) {
    const QString name = call.Text("name");
    // Only "off" is exempt; an empty name goes to the catalogue like any other.
    if (name != OFF && call.NotInCatalogue(name)) {
        call.Warning("missing audio asset", {{"name", name}});
    }
}

void BackgroundShakeValidator::Check(CallCheck& call) {
    // Without a type the player shakes the position.
    const QString type = call.Text("type").toUpper();
    // The type may be a name in any case, since it was put in upper case before parsing, or an
    // integer.
    if (!type.isEmpty() && !ShakeTypeUtil::TryParse(type) && !CallCheck::IsInteger(type)) {
        call.Warning("shake type not found");
    }
}

void BackgroundValidator::Check(CallCheck& call) {
    CheckBackground(call, "name");
    // Without "prezoom" the zoom values are not checked at all, whatever they hold.
    if (!call.Parameters.GetBoolean("prezoom", false)) {
        return;
    }
    // Both ends are allowed: 0 and 99 pass, -1 and 100 are errors.
    if (const int scale = call.Int("zoomscale"); scale < 0 || scale > MAX_ZOOM_SCALE) {
        call.Error("scale can't be less 0 or more 99");
    }
    CheckPositions(call, "zoomx", "zoomy");
}

void BallonValidator::Check(CallCheck& call) {
    // "author" is accepted as a speaker even when the cast has no such character.
    CheckActorNamed(call, QStringLiteral("author"));
}

void BeepValidator::Check(CallCheck& call) {
    if (call.Int("delay") < 0) {
        call.Error("parametr 'delay' cannot be less than 0");
    }
    // -1 is the lowest value accepted here, unlike "delay", which stops at 0.
    if (call.Int("repeat") < -1) {
        call.Error("parametr 'repeat' cannot be less than -1");
    }
}

void CallPhoneValidator::Check(CallCheck& call) {
    // Both sides and the background are checked whichever of them fails, so one call can give
    // several warnings.
    const QString left = call.Text("left");
    if (left.isEmpty()) {
        call.Warning("callphone missing leftActor");
    } else if (call.NoCharacter(left)) {
        call.Warning("callphone missing leftCharacter");
    }
    const QString right = call.Text("right");
    if (right.isEmpty()) {
        call.Warning("callphone missing rightActor");
    }
    if (call.NoCharacter(right)) {
        call.Warning("callphone missing rightCharacter");
    }
    CheckBackground(call, "background");
}

void ChangeActorNameValidator::Check(CallCheck& call) {
    CheckActorNamed(call);
}

void ChangeHeroValidator::Check(CallCheck& call) {
    // "off" stands in place of an actor here, so it must be let through before the cast is
    // searched.
    if (call.Text("actor") != OFF) {
        CheckActorNamed(call);
    }
}

void ClothesValidator::Check(CallCheck& call) {
    // Without a character there are no presets to search; FindActor has already given the warning.
    if (const Ref<Character> character = FindActor(call)) {
        CheckPresetNamed(call, *character, "clothes", &HasClothes);
    }
}

void ConfirmLookValidator::Check(CallCheck& call) {
    // "change" holds a label to go to. The warning receives the script's labels along with the
    // unknown one.
    if (const QString label = call.Text("change"); !call.Ctx.Labels.contains(label)) {
        call.Warning("Missing goto label", UnknownNameWords("label", label, call.Ctx.LabelList()));
    }
}

void CutsceneValidator::Check(CallCheck& call) {
    CheckBackground(call, "name");
}

void EffectValidator::Check(CallCheck& call) {
    const QString effect = call.Text("effect");
    if (effect != OFF && call.NotInCatalogue(effect)) {
        call.Warning("missing effect asset", {{"name", effect}});
    }
}

void GlobalGetValidator::Check(CallCheck& call) {
    CheckGlobalId(call);
}

void GlobalSetValidator::Check(CallCheck& call) {
    CheckGlobalId(call);
    if (call.Text("value").isEmpty()) {
        call.Warning("global var value is passed");
    }
}

void HeroAppearanceValidator::Check(CallCheck& call) {
    // The hero comes from the context and not from an "actor" argument, so only the preset name is
    // read from the call.
    if (const Ref<Character> hero = FindHero(call)) {
        CheckPresetNamed(call, *hero, "appearance", &HasAppearanceOrRaceVariant);
    }
}

void HeroClothesValidator::Check(CallCheck& call) {
    if (const Ref<Character> hero = FindHero(call)) {
        CheckPresetNamed(call, *hero, "clothes", &HasClothes);
    }
}

// The three tests are independent, so one call can be warned of for its character, its text and
// its photo together.
void InstagramValidator::Check(CallCheck& call) {
    if (call.NoCharacter(call.Text("actor"))) {
        call.Warning("missing character");
    }
    if (call.Text("text").isEmpty()) {
        call.Warning("empty text");
    }
    if (const QString photo = call.Text("photo"); call.NotInCatalogue(photo)) {
        call.Warning("missing photo asset", {{"name", photo}});
    }
}

void InventoryValidator::Check(CallCheck& call) {
    const int price = call.Int("price");
    const bool hasProduct = !call.Text("product").isEmpty();
    // Price and product must go together, and 1 is the lowest paid price. Price 0 with a product
    // and price 5 without one are both warned of; price 0 without a product passes.
    if (price < 1 && hasProduct) {
        call.Warning("Product for free choice not allowed");
    } else if (price >= 1 && !hasProduct) {
        call.Warning("Missing product for paid option");
    }
    // Looked up after the price test, so a mismatch of price and product is reported even when the
    // character is unknown.
    const Ref<Character> character = call.Ctx.FindCharacter(call.Text("actor"));
    if (!character) {
        call.Warning("Missing character");
        return;
    }
    const QString item = call.Text("item");
    // An item may be clothes or an appearance. The appearance must carry exactly this name; race
    // variants are not tried.
    if (!character->FindClothes(item) && !character->FindAppearance(item)) {
        call.Warning("Missing inventory item: " + item);
    }
}

void ItemValidator::Check(CallCheck& call) {
    if (const QString id = call.Text("id"); call.NotInCatalogue(id)) {
        call.Warning("missing item asset", {{"name", id}});
    }
}

void PlayAnimValidator::Check(CallCheck& call) {
    const QString anim = call.Text("anim");
    // Only the first character counts: "2run" is an error, "run2" passes. The emptiness test must
    // come first, because front() needs a character to read.
    if (!anim.isEmpty() && anim.front().isDigit()) {
        call.Error("parametr 'anim' has an incorrect name");
    }
}

// Declares the asset access as an injected member, so that both property validators have it when
// Check uses it.
template <class Self>
void PropertyCallValidator<Self>::Describe(Injections<Self>& d) {
    d.Inject(&PropertyCallValidator::_assets);
}

// The body of Describe stands in this source file, so it has to be instantiated here for each
// validator built on the template. Another such validator needs its own line, or linking fails.
template class PropertyCallValidator<PropertyValidator>;
template class PropertyCallValidator<PropertyIfValidator>;

void PropertyIfValidator::Check(CallCheck& call) {
    // An unknown left side ends the check, so the right side is judged only against a known
    // property.
    if (!_assets->HasProperty(call.Text("left"))) {
        call.Warning("wrong property name");
        return;
    }
    const QString right = call.Text("right");
    // The right side may be another property, an integer such as "10", or empty.
    if (!_assets->HasProperty(right) && !right.isEmpty() && !CallCheck::IsInteger(right)) {
        call.Warning("wrong second parameter");
    }
}

void PropertyValidator::Check(CallCheck& call) {
    if (!_assets->HasProperty(call.Text("name"))) {
        call.Warning("wrong property name");
    }
    // Checked even when the name is wrong, so one call can give both findings. "1.5" is an error,
    // since only integers pass.
    if (!CallCheck::IsInteger(call.Text("value"))) {
        call.Error("this is not number");
    }
}

void RelationIfValidator::Check(CallCheck& call) {
    const QString left = call.Text("left");
    if (left.isEmpty()) {
        call.Warning("wrong parameters count");
        return;
    }
    // The right side is a level to compare with where it reads as a number, as the game reads it.
    const QString right = call.Text("right");
    // With "10" on the right only the left side must be in the cast; with a name there both must
    // be. An empty right side is not checked. Two unknown names still give one warning.
    const bool rightIsCharacter = !right.isEmpty() && !CallCheck::IsInteger(right);
    if (call.NoCharacter(left) || (rightIsCharacter && call.NoCharacter(right))) {
        call.Warning("wrong actor name");
    }
}

void RelationTypeValidator::Check(CallCheck& call) {
    bool stop = false;
    CheckRelationActor(call, stop);
    if (stop) {
        return;
    }
    const QString type = call.Text("type");
    // Either a known type name or an integer is accepted.
    if (!RelationTypeUtils::HasRelationType(type) && !CallCheck::IsInteger(type)) {
        call.Warning("wrong relation type");
    }
}

void RelationValidator::Check(CallCheck& call) {
    bool stop = false;
    CheckRelationActor(call, stop);
    // An actor outside the cast does not stop this test; only an empty one does.
    if (!stop && !CallCheck::IsInteger(call.Text("value"))) {
        call.Error("this is not number");
    }
}

void SilhouetteValidator::Check(CallCheck& call) {
    CheckActorNamed(call);
}

void SwitchAnimValidator::Check(CallCheck& call) {
    CheckBackground(call, "name");
}

void TwitchValidator::Check(CallCheck& call) {
    CheckPost(call, "twitch");
    CheckPostCounts(call, "twitch", {"views", "viewers"});
}

void VibrValidator::Check(CallCheck& call) {
    // Blanks are removed before the emptiness test, so a line of spaces alone counts as missing.
    // "0, 100, 50" becomes "0,100,50" and gives three pieces.
    const QString line = call.Text("line").remove(u' ');
    if (line.isEmpty()) {
        call.Error("missing 'line' vibration parameters");
        return;
    }
    // Splitting keeps empty pieces, so "100,,50" has a second piece that fails. Each bad piece
    // gets its own error.
    for (const QString& piece : line.split(u',')) {
        if (!IsVibrationNumber(piece)) {
            call.Error("vibration parameter '" + piece + "' is incorrect");
        }
    }
    if (call.Int("repeat") < -1) {
        call.Error("parametr 'repeat' cannot be less than -1");
    }
}

void VideoPlayerValidator::Check(CallCheck& call) {
    if (call.Text("title").isEmpty()) {
        call.Warning("videoPlayer missing title");
    }
}

void VideoSettingsValidator::Check(CallCheck& call) {
    const QString lockTime = call.Text("lockTime");
    const QString loop = call.Text("loop").toLower();
    // Both settings must be readable before the range is judged, so a call gets at most one error.
    // "loop" is compared in lower case, so "True" passes; a lock time of 0 or 60 passes and 61
    // does not.
    if (!CallCheck::IsInteger(lockTime) || (loop != QLatin1String("true") && loop != QLatin1String("false"))) {
        call.Error("parametrs read error");
    } else if (const int seconds = lockTime.trimmed().toInt(); seconds < 0 || seconds > MAX_LOCK_TIME) {
        call.Error("parametr 'lockTime' must be from 0 to 60");
    }
}

void YoutubeValidator::Check(CallCheck& call) {
    // The author and title come first, then the channel, then the counters; none of these steps
    // stops the next.
    CheckPost(call, "youtube");
    if (call.Text("channel").isEmpty()) {
        call.Warning("youtube missing channel");
    }
    CheckPostCounts(call, "youtube", {"likes", "dislikes", "views", "subscribers"});
}

void ZoomValidator::Check(CallCheck& call) {
    CheckBackground(call, "background");
    // Only a lower limit applies here, unlike the "zoomscale" of a background, which also may not
    // exceed 99.
    if (call.Int("scale") < 0) {
        call.Error("scale can't be less 0");
    }
    if (call.Int("time") < 0) {
        call.Error("time can't be less 0");
    }
    CheckPositions(call, "posX", "posY");
}

// Each validator is registered under its own type. A new one needs its own line here to be
// registered by this module.
void CallValidatorsModule::Configure(IoCContainer& container) {
    Bind<ActorNameValidator>(container);
    Bind<AppearanceValidator>(container);
    Bind<AudioValidator>(container);
    Bind<BackgroundShakeValidator>(container);
    Bind<BackgroundValidator>(container);
    Bind<BallonValidator>(container);
    Bind<BeepValidator>(container);
    Bind<CallPhoneValidator>(container);
    Bind<ChangeActorNameValidator>(container);
    Bind<ChangeHeroValidator>(container);
    Bind<ClothesValidator>(container);
    Bind<ConfirmLookValidator>(container);
    Bind<CutsceneValidator>(container);
    Bind<EffectValidator>(container);
    Bind<GlobalGetValidator>(container);
    Bind<GlobalSetValidator>(container);
    Bind<HeroAppearanceValidator>(container);
    Bind<HeroClothesValidator>(container);
    Bind<InstagramValidator>(container);
    Bind<InventoryValidator>(container);
    Bind<ItemValidator>(container);
    Bind<PlayAnimValidator>(container);
    Bind<PropertyIfValidator>(container);
    Bind<PropertyValidator>(container);
    Bind<RelationIfValidator>(container);
    Bind<RelationTypeValidator>(container);
    Bind<RelationValidator>(container);
    Bind<SilhouetteValidator>(container);
    Bind<SwitchAnimValidator>(container);
    Bind<TwitchValidator>(container);
    Bind<VibrValidator>(container);
    Bind<VideoPlayerValidator>(container);
    Bind<VideoSettingsValidator>(container);
    Bind<YoutubeValidator>(container);
    Bind<ZoomValidator>(container);
}

} // namespace Taleon::Editor

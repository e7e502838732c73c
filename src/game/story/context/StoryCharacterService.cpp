/*
 * Finds the character and saved state behind an actor's name, changes that state and works out
 * which presets the actor shows. The presets are stacked in a Look: first the wardrobe or the
 * defaults, then the overrides from the state, and last what a single build request asks for.
 * Appearances are settled before clothes, because clothes may take their race from them. A custom
 * character goes round all this and keeps one appearance name. Init has to run first, since it
 * sets the story state and fetches the two services that the rest relies on.
 */
#include "game/story/context/StoryCharacterService.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/service/CustomCharacterViewService.h"
#include "engine/characters/view/CharacterView.h"
#include "engine/state/StoredKeys.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/ActorNames.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryCharacterService");

/// Presets in layers: each takes the place of an earlier one of its type.
template <class Preset>
class Look {
public:
    explicit Look(const std::vector<Ref<Preset>>& presets) { Put(presets); }

    /// Null changes nothing.
    Look& Put(const Ref<Preset>& preset) {
        if (preset) {
            // One slot per type makes the order of the calls the order of priority. Putting a and
            // then c, both of type HEAD, leaves only c, while presets of other types stay.
            _slots.Set(preset->Type, preset);
        }
        return *this;
    }
    Look& Put(const std::vector<Ref<Preset>>& presets) {
        for (const Ref<Preset>& preset : presets) {
            Put(preset);
        }
        return *this;
    }
    std::vector<Ref<Preset>> Presets() const { return _slots.Values(); }

private:
    OrderedMap<decltype(Preset::Type), Ref<Preset>> _slots;
};

void WarnNoPreset(const QString& actor, const QString& preset) {
    LOG->Warn("appearance preset not found. character: " + actor + ", preset: " + preset);
}

// An empty name and EMPTY both mean that a build request leaves the current preset in place.
bool NamesAPreset(const QString& name) {
    return !name.isEmpty() && name != StoryCharacterService::EMPTY;
}

// The first preset with a race of its own decides. An empty list, or one without any race, gives
// NONE.
RaceType TryGetRaceByAppearance(const AppearancePresets& appearances) {
    const auto found =
        std::ranges::find_if(appearances, [](const auto& preset) { return preset->RaceType != RaceType::NONE; });
    return found == appearances.end() ? RaceType::NONE : (*found)->RaceType;
}

Ref<ClothesPreset> GetCustomBodyPreset(const StoryCharacter& hero, RaceType race) {
    const QString* name = hero.State->Clothes.Find(ClothesPresetType::CUSTOM_BODY);
    // The race code is appended to the saved name, so the body changes with the race while the
    // state stays the same. If no name is saved, or the combined name finds nothing, the default
    // body for the race is taken. A null result does no harm, as Look passes over it.
    const Ref<ClothesPreset> chosen =
        name ? hero.Character->FindClothes(*name + RaceTypeExtensions::GetCode(race)) : nullptr;
    return chosen ? chosen : hero.Character->GetDefaultClothesByType(ClothesPresetType::CUSTOM_BODY, race);
}

} // namespace

void StoryCharacterService::Describe(Injections<StoryCharacterService>& d) {
    d.Inject(&StoryCharacterService::_viewService, &StoryCharacterService::_customViewService,
             &StoryCharacterService::_characterDescriptors, &StoryCharacterService::_storyContext);
}

void StoryCharacterService::Awake() {
    AppContext::Inject(*this);
}

void StoryCharacterService::Init(const std::vector<Ref<Character>>& characters, Ref<StoryState> storyState) {
    _storyState = std::move(storyState);
    // InventoryService in turn reaches this service through the context. Its own Init asks for the
    // race, which is read from the story state set above, so this Init has to come before that
    // one.
    _inventoryService = _storyContext->InventoryService();
    _storyStateService = _storyContext->StoryStateService();
    for (const Ref<Character>& character : characters) {
        _characters.Add(character->Name, character);
    }
}

bool StoryCharacterService::HasCharacter(const QString& actor) const {
    // Makes the same checks as GetCharacter, but logs no warning and creates no state, so it can
    // be asked about any name without side effects.
    return !ActorNames::IsVoice(actor) && !actor.isEmpty() && FindCharacter(actor);
}

Ref<StoryCharacter> StoryCharacterService::GetCharacter(const QString& actor) {
    // A voice is an expected case and gives null silently, while an empty or unknown name is
    // logged.
    if (ActorNames::IsVoice(actor)) {
        return nullptr;
    }
    if (actor.isEmpty()) {
        LOG->Warn("character name is empty");
        return nullptr;
    }
    const Ref<Character> character = FindCharacter(actor);
    if (!character) {
        LOG->Warn("character not found: " + actor);
        return nullptr;
    }
    // The pair is new on each call, but its state is the one held by the story state, so what
    // callers write to it is kept.
    return New<StoryCharacter>(StoryCharacter{character, GetOrCreateState(*character)});
}

Ref<CharacterState> StoryCharacterService::GetOrCreateState(const Character& character) {
    // KeyOf gives the key under which the character is stored, which can differ from its name. The
    // reference points at the slot in the map, so the assignment below fills the map itself.
    Ref<CharacterState>& state = _storyState->Characters[StoredKeys::KeyOf(_storyState->Characters, character.Name)];
    if (!state) {
        state = New<CharacterState>();
        // Only the change is announced. Looking up an actor doesn't mark the story for saving.
        _storyState->Changed();
    }
    return state;
}

QString StoryCharacterService::GetActorName(const QString& actor) {
    // The alternative hero has no lookup of its own and goes by the hero's character. An actor
    // that can't be found comes back marked: "Bob" gives "@Bob". Otherwise a chosen name wins, and
    // an empty one falls back to the character's BookName.
    const QString name = IsAltHero(actor) ? QString(ActorNames::HERO) : actor;
    const Ref<StoryCharacter> found = GetCharacter(name);
    if (!found) {
        return '@' + name;
    }
    const QString chosen = IsHero(name) ? GetHeroNameVariable(false) : found->State->Name;
    return chosen.isEmpty() ? found->Character->BookName : chosen;
}

bool StoryCharacterService::IsHero(const QString& actor) const {
    return actor == ActorNames::HERO || IsAltHero(actor);
}

bool StoryCharacterService::IsAltHero(const QString& actor) const {
    return _storyStateService->HasAltHero() && actor == _storyStateService->GetAltHero();
}

QString StoryCharacterService::GetHeroNameVariable(bool inText) const {
    // The alternative name needs both conditions: a call from outside the text and ShowAltName.
    // Inside the text it is HeroName whatever the flag says.
    return !inText && _storyState->ShowAltName ? _storyState->AltName : _storyState->HeroName;
}

RaceType StoryCharacterService::GetRaceType() const {
    // The map is read directly, so asking for the race never creates a state for the hero. A
    // missing hero and a text that names no race both give NONE.
    const Ref<CharacterState> hero = _storyState->Characters.Get(ActorNames::HERO);
    return hero ? ParseEnum<RaceType>(hero->RaceType).value_or(RaceType::NONE) : RaceType::NONE;
}

void StoryCharacterService::ChangeEmotion(const QString& actor, EmotionType emotion, const Ref<CharacterView>& view,
                                          float duration) {
    const Ref<CharacterState> state = StoredKeys::Get(_storyState->Characters, actor);
    if (!state) {
        LOG->Warn("character " + actor + "hasn't in the storyState");
        return;
    }
    // The emotion is stored before the view is touched. If the view then throws, the failure is
    // only logged and the story keeps the new emotion.
    _storyState->Change(state->Emotion, emotion);
    try {
        view->ChangeEmotion(EmotionTypeExtensions::ConvertToView(emotion), duration);
    } catch (const Exception& e) {
        LOG->Warn("change emotion for character = " + actor, e);
    }
}

void StoryCharacterService::ChangeClothes(const QString& actor, const QString& clothes) {
    const Ref<StoryCharacter> found = GetCharacter(actor);
    if (!found) {
        return;
    }
    const Ref<ClothesPreset> preset = found->Character->FindClothes(clothes);
    if (!preset) {
        return WarnNoPreset(actor, clothes);
    }
    // Stored by type, the preset replaces an earlier one of its type and leaves the others. Unlike
    // ChangeAppearance, this keeps the preset's own name and not the text that was passed in.
    found->State->Clothes.Set(preset->Type, preset->Name);
    MarkDirty();
}

void StoryCharacterService::ResetClothes(const QString& actor) {
    if (const Ref<StoryCharacter> found = GetCharacter(actor)) {
        // Only the overrides in the state go. The wardrobe isn't touched, and GetCurrentClothes
        // builds on it again.
        found->State->Clothes.Clear();
        MarkDirty();
    }
}

void StoryCharacterService::ChangeAppearance(const QString& actor, const QString& appearance) {
    const Ref<StoryCharacter> found = GetCharacter(actor);
    if (!found) {
        return;
    }
    // A custom character has one appearance name, checked against its template, in place of
    // presets by type.
    if (found->Character->IsCustom()) {
        return ChangeCustomAppearance(*found, appearance);
    }

    Ref<AppearancePreset> preset = found->Character->FindAppearance(appearance);
    // The plain name comes first. Its variant for the hero's race is tried when nothing was found,
    // or when the find is a HEAD; a variant that exists then wins, and otherwise a plain HEAD
    // stays. A preset of another type found by its plain name is kept without a second search.
    if (!preset || preset->Type == AppearancePresetType::HEAD) {
        if (const auto variant =
                found->Character->FindAppearance(appearance + RaceTypeExtensions::GetCode(GetRaceType()))) {
            preset = variant;
        }
    }
    if (!preset) {
        return WarnNoPreset(actor, appearance);
    }
    // Stored without the race code, so that it follows a later change of race.
    found->State->Appearance.Set(preset->Type, appearance);
    MarkDirty();
}

void StoryCharacterService::ChangeCustomAppearance(const StoryCharacter& actor, const QString& appearance) const {
    const auto entry = _characterDescriptors->GetCustomCharacter(actor.Character->CustomPrefabId);
    if (!entry) {
        return LOG->Warn("character template not found. character: " + actor.Character->Name +
                         ", preset: " + appearance);
    }
    // The name is checked before it is stored, because BuildView later hands the stored name to
    // the custom view service as it stands.
    if (!entry->Appearances.contains(appearance)) {
        return WarnNoPreset(actor.Character->Name, appearance);
    }
    actor.State->CustomAppearance = appearance;
    MarkDirty();
}

void StoryCharacterService::ResetAppearance(const QString& actor) {
    const Ref<StoryCharacter> found = GetCharacter(actor);
    if (!found) {
        return;
    }
    // The two kinds of character keep their appearance in different fields, so only the field that
    // this kind uses is cleared.
    if (found->Character->IsCustom()) {
        found->State->CustomAppearance.clear();
    } else {
        found->State->Appearance.Clear();
    }
    MarkDirty();
}

void StoryCharacterService::MarkDirty() const {
    _storyStateService->MarkDirty();
}

AppearancePresets StoryCharacterService::GetCurrentAppearances(const StoryCharacter& actor) const {
    return actor.Character->Hero ? CollectHeroAppearance(actor, GetRaceType())
                                 : CollectMinorCharacterAppearance(actor, GetRaceType());
}

AppearancePresets StoryCharacterService::CollectHeroAppearance(const StoryCharacter& hero, RaceType race) const {
    // The layers run from weakest to strongest: wardrobe, overrides, head. The head has to come
    // last, or an override of type HEAD would take the place of the variant for the race.
    Look look(_inventoryService->GetAppearance(*hero.Character));
    look.Put(hero.GetOverridedAppearance());
    if (const QString* head = hero.State->Appearance.Find(AppearancePresetType::HEAD)) {
        // ChangeAppearance saved the name without a race code, so the code for the current race is
        // added at each call. If there is no such variant, the head from the layers before stays.
        look.Put(hero.Character->FindAppearance(*head + RaceTypeExtensions::GetCode(race)));
    }
    return look.Presets();
}

AppearancePresets StoryCharacterService::CollectMinorCharacterAppearance(const StoryCharacter& actor,
                                                                         RaceType race) const {
    // The race passed in is the hero's, and it only counts for characters that depend on it. The
    // others are searched with NONE.
    const RaceType ownRace = actor.Character->RaceDependent ? race : RaceType::NONE;
    const InventoryItems looks =
        _storyState->Inventory->GetItemsByCategory(actor.Character->Name, InventoryItemType::ALL_APPEARANCE);

    AppearancePresets presets;
    // Only the first used item counts. If its key with the race code finds no preset, the defaults
    // for the race are tried, and after them the defaults for NONE.
    if (const auto worn = std::ranges::find_if(looks, &InventoryItem::Used); worn != looks.end()) {
        presets = actor.GetAppearance((*worn)->Key + RaceTypeExtensions::GetCode(ownRace));
    }
    if (presets.empty()) {
        presets = actor.GetDefaultAppearance(ownRace);
    }
    return presets.empty() ? actor.GetDefaultAppearance(RaceType::NONE) : presets;
}

ClothesPresets StoryCharacterService::GetCurrentClothes(const StoryCharacter& actor,
                                                        const AppearancePresets& appearances) const {
    // The race in the story state wins. Only when that is NONE do the appearances decide, so pass
    // the ones that will be shown together with these clothes.
    const RaceType race = GetRaceType() != RaceType::NONE ? GetRaceType() : TryGetRaceByAppearance(appearances);
    return actor.Character->Hero ? GetHeroClothes(actor, race) : GetSecondActorClothes(actor, race);
}

ClothesPresets StoryCharacterService::GetHeroClothes(const StoryCharacter& hero, RaceType race) const {
    // The body goes on last, so that its variant for the race replaces a CUSTOM_BODY from the
    // layers before. The Look is a temporary, and Presets hands out a list of its own before it
    // goes.
    return Look(_inventoryService->GetClothes(*hero.Character))
        .Put(hero.GetStateClothes())
        .Put(GetCustomBodyPreset(hero, race))
        .Presets();
}

ClothesPresets StoryCharacterService::GetSecondActorClothes(const StoryCharacter& actor, RaceType race) const {
    const ClothesPresets worn = _inventoryService->GetClothes(*actor.Character);
    // The defaults stand in only when nothing at all is worn. An actor with a single worn item
    // gets no default clothes for the other types, only those that its state adds.
    return Look(worn.empty() ? actor.GetDefaultClothes(race) : worn).Put(actor.GetStateClothes()).Presets();
}

QStringList StoryCharacterService::GetWornPresetNames(const QString& actor) {
    QStringList names;
    if (const Ref<StoryCharacter> found = GetCharacter(actor)) {
        const AppearancePresets appearances = GetCurrentAppearances(*found);
        for (const Ref<AppearancePreset>& preset : appearances) {
            names.append(preset->Name);
        }
        for (const Ref<ClothesPreset>& preset : GetCurrentClothes(*found, appearances)) {
            names.append(preset->Name);
        }
    }
    return names;
}

AppearancePresets StoryCharacterService::ApplyAppearancePreset(const StoryCharacter& actor,
                                                               const CharacterBuildView& request) const {
    // The request is laid over the current look for this one view, and the saved state isn't
    // changed. A name that finds no preset leaves the look as it was.
    Look look(GetCurrentAppearances(actor));
    if (NamesAPreset(request.AppearanceName)) {
        look.Put(actor.Character->FindAppearance(request.AppearanceType, request.AppearanceName));
    }
    return look.Presets();
}

ClothesPresets StoryCharacterService::ApplyClothesPreset(const StoryCharacter& actor, const CharacterBuildView& request,
                                                         const AppearancePresets& appearances) const {
    Look look(GetCurrentClothes(actor, appearances));
    if (NamesAPreset(request.ClothesName)) {
        // With OnlyAccessories the name is looked up among accessories and ClothesType is ignored;
        // otherwise the search takes both type and name. A miss changes nothing.
        look.Put(request.OnlyAccessories ? actor.Character->FindAccessory(request.ClothesName)
                                         : actor.Character->FindClothes(request.ClothesType, request.ClothesName));
    }
    return look.Presets();
}

Task<Ref<CharacterView>> StoryCharacterService::BuildView(const CharacterBuildView& request) {
    const Ref<StoryCharacter> actor = GetCharacter(request.CharacterName);
    if (!actor) {
        // A voice or an unknown actor still gets a view, though an empty one.
        return CharacterViewService::BuildEmpty();
    }

    const ViewEmotionType emotion = EmotionTypeExtensions::ConvertToView(request.Emotion);
    if (actor->Character->IsCustom()) {
        // An appearance in the request counts for this view alone. Without one the saved name is
        // used, which is empty after a reset.
        const QString appearance =
            NamesAPreset(request.AppearanceName) ? request.AppearanceName : actor->State->CustomAppearance;
        return _customViewService->Build(actor->Character, emotion, appearance, false);
    }
    // This has to come before the clothes: when the hero has no race yet, an appearance asked for
    // here can decide the race for which the clothes are chosen.
    const AppearancePresets appearances = ApplyAppearancePreset(*actor, request);
    return _viewService->Build(
        BuildInfo(actor->Character, ApplyClothesPreset(*actor, request, appearances), appearances, emotion));
}

} // namespace Taleon

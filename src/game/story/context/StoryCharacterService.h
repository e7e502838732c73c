#pragma once

#include "core/ioc/Injection.h"
#include "game/story/model/CharacterBuildView.h"
#include "game/story/model/StoryCharacter.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

class CharacterDescriptorAccess;
class CharacterView;
class CharacterViewService;
class CustomCharacterViewService;
class InventoryService;
class StoryContext;
class StoryStateService;

/// Turns the actor names of a script into the book's characters, their display names and their present looks.
/// A name that cannot be resolved gives a warning and changes nothing.
class StoryCharacterService final : public Component {
public:
    /// The preset name that keeps what is worn.
    static constexpr auto EMPTY = "empty";

    static void Describe(Injections<StoryCharacterService>& d);

    /// Throws for a repeated name.
    void Init(const std::vector<Ref<Character>>& characters, Ref<StoryState> storyState);

    const OrderedMap<QString, Ref<Character>>& Characters() const { return _characters; }
    /// Null for "author", "think" and unknown names. The first look-up gives the actor a record in the state.
    Ref<StoryCharacter> GetCharacter(const QString& actor);
    /// Silent, and without a record.
    Ref<Character> FindCharacter(const QString& name) const { return _characters.Get(name); }
    /// Whether the name is one of the book's characters, as `GetCharacter` finds them; a voice is none.
    bool HasCharacter(const QString& actor) const;
    Ref<CharacterState> GetOrCreateState(const Character& character);

    /// The name that a bubble shows.
    QString GetActorName(const QString& actor);
    /// True for the alternative hero too.
    bool IsHero(const QString& actor) const;
    bool IsAltHero(const QString& actor) const;
    QString GetHeroNameVariable(bool inText) const;
    /// The race that the reader gave the hero.
    RaceType GetRaceType() const;

    /// `duration` is in seconds.
    void ChangeEmotion(const QString& actor, EmotionType emotion, const Ref<CharacterView>& view, float duration);
    void ChangeClothes(const QString& actor, const QString& clothes);
    void ResetClothes(const QString& actor);
    void ChangeAppearance(const QString& actor, const QString& appearance);
    void ResetAppearance(const QString& actor);
    void MarkDirty() const;

    /// One preset of each type: the defaults or the wardrobe, with the script's changes over them.
    AppearancePresets GetCurrentAppearances(const StoryCharacter& actor) const;
    ClothesPresets GetCurrentClothes(const StoryCharacter& actor, const AppearancePresets& appearances) const;
    /// The names of both kinds.
    QStringList GetWornPresetNames(const QString& actor);

    /// The view belongs to the caller. It is an empty one for an actor without a character.
    Task<Ref<CharacterView>> BuildView(const CharacterBuildView& request);

private:
    void Awake() override;
    void ChangeCustomAppearance(const StoryCharacter& actor, const QString& appearance) const;
    AppearancePresets CollectHeroAppearance(const StoryCharacter& hero, RaceType race) const;
    AppearancePresets CollectMinorCharacterAppearance(const StoryCharacter& actor, RaceType race) const;
    ClothesPresets GetHeroClothes(const StoryCharacter& hero, RaceType race) const;
    ClothesPresets GetSecondActorClothes(const StoryCharacter& actor, RaceType race) const;
    AppearancePresets ApplyAppearancePreset(const StoryCharacter& actor, const CharacterBuildView& request) const;
    ClothesPresets ApplyClothesPreset(const StoryCharacter& actor, const CharacterBuildView& request,
                                      const AppearancePresets& appearances) const;

    Ref<CharacterViewService> _viewService;
    Ref<CustomCharacterViewService> _customViewService;
    Ref<CharacterDescriptorAccess> _characterDescriptors;
    IoCProvider<StoryContext> _storyContext;
    Ref<InventoryService> _inventoryService;
    Ref<StoryStateService> _storyStateService;
    Ref<StoryState> _storyState;
    OrderedMap<QString, Ref<Character>> _characters;
};

} // namespace Taleon

#pragma once

#include "engine/characters/model/Presets.h"

namespace Taleon {

/// A custom placement of a character's avatar.
struct AvatarPosition {
    float PosX = 0;
    float PosY = 0;
    float Scale = 0;

    bool IsDefault() const { return PosX == 0 && PosY == 0 && Scale == 0; }

    static constexpr auto FIELDS = Fields(FIELD(PosX), FIELD(PosY), FIELD(Scale));
};

/// One character of a book, as the server keeps it. Look-ups compare names exactly and give null for no match.
struct Character {
    int Id = 0;
    int BookId = 0;
    QString Name;
    QString BookName;
    qint64 UpdateTime = 0;
    Taleon::CharacterType CharacterType = Taleon::CharacterType::MALE;
    AppearancePresets Appearances;
    ClothesPresets Clothes;
    bool Hero = false;
    QString CustomPrefabId; ///< A custom character's entry in its catalogue.
    int CharacterId = 0;    ///< Shared by all saved versions of the character.
    int Version = 0;
    bool Released = false;
    bool RaceDependent = false;
    bool Link = false; ///< It only refers to another character.
    bool HasLinks = false;
    Ref<Taleon::AvatarPosition> AvatarPosition; ///< May be null.

    bool IsCustom() const { return CharacterType == Taleon::CharacterType::CUSTOM; }

    /// For editing: unreleased and unlinked, with copies of the presets and the same avatar position.
    Ref<Character> Copy() const;
    /// For starting another character: unlinked, with the same preset objects and a default avatar position.
    Ref<Character> Clone() const;

    Ref<AppearancePreset> FindAppearance(const QString& name) const;
    Ref<AppearancePreset> FindAppearance(AppearancePresetType type, const QString& name) const;
    Ref<ClothesPreset> FindClothes(const QString& name) const;
    Ref<ClothesPreset> FindClothesByName(const QString& name) const { return FindClothes(name); }
    /// Never null: an unknown name gives a new, empty default preset, which is not added to the character.
    Ref<ClothesPreset> FindClothes(ClothesPresetType type, const QString& name) const;
    Ref<ClothesPreset> FindAccessory(const QString& name) const;
    /// Throws when there is no such accessory.
    ClothesPresetType GetAccessoryType(const QString& name) const { return FindAccessory(name)->Type; }

    /// These list the defaults first or, with `reverse`, everything back to front.
    AppearancePresets GetAppearancesByType(AppearancePresetType type, bool reverse = false) const;
    ClothesPresets GetClothesByType(ClothesPresetType type, bool reverse = false) const;
    /// The appearance presets that have items.
    AppearancePresets GetAppearancesFull(bool reverse = false) const;

    AppearancePresets CollectDefaultAppearances() const;
    ClothesPresets CollectDefaultClothes() const;
    /// With `NONE`, of any race.
    Ref<ClothesPreset> GetDefaultClothesByType(ClothesPresetType type, RaceType race) const;

    /// These give one preset for each type.
    AppearancePresets GetAppearances(const QString& name) const;
    AppearancePresets GetDefaultAppearances(RaceType race) const;
    ClothesPresets GetDefaultClothes(RaceType race) const;

    JsonValue ToJson() const;
    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(BookId), FIELD(Name), FIELD(BookName), FIELD(UpdateTime),
                                          FIELD(CharacterType), FIELD(Appearances), FIELD(Clothes), FIELD(Hero),
                                          FIELD(CustomPrefabId), FIELD(CharacterId), FIELD(Version), FIELD(Released),
                                          FIELD(RaceDependent), FIELD(Link), FIELD(HasLinks), FIELD(AvatarPosition));
};

/// Asks for a view of a layered character. Presets that are given replace the character's defaults of their types.
/// A preview is never drawn as a silhouette.
struct BuildInfo {
    Ref<Taleon::Character> Character;
    std::optional<ClothesPresets> Clothes;
    std::optional<AppearancePresets> Appearances;
    ViewEmotionType Emotion = ViewEmotionType::NEUTRAL;
    bool IsPreview = true;
    /// With a side, the layers' pictures are decoded only as fine as that many pixels along their longer side need,
    /// for a view that is shown small; without one, whole.
    int PictureSide = 0;

    explicit BuildInfo(Ref<Taleon::Character> character) : Character(std::move(character)) {}
    BuildInfo(Ref<Taleon::Character> character, ClothesPresets clothes)
        : Character(std::move(character)), Clothes(std::move(clothes)) {}
    BuildInfo(Ref<Taleon::Character> character, AppearancePresets appearances)
        : Character(std::move(character)), Appearances(std::move(appearances)) {}
    BuildInfo(Ref<Taleon::Character> character, AppearancePresets appearances, ViewEmotionType emotion)
        : BuildInfo(std::move(character), std::nullopt, std::move(appearances), emotion) {}
    BuildInfo(Ref<Taleon::Character> character, std::optional<ClothesPresets> clothes,
              std::optional<AppearancePresets> appearances, ViewEmotionType emotion = ViewEmotionType::NEUTRAL,
              bool isPreview = false)
        : Character(std::move(character)),
          Clothes(std::move(clothes)),
          Appearances(std::move(appearances)),
          Emotion(emotion),
          IsPreview(isPreview) {}
};

} // namespace Taleon

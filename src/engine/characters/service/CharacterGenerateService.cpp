/*
 * Fills a character with a random custom model or with default presets. `GenerateIn` picks the
 * path: a custom character gets a model id and loses its presets, any other gets new lists of
 * clothes and appearances. The preset types come from `GetValues`, and `PresetBuilder` makes the
 * content of each preset.
 */
#include "engine/characters/service/CharacterGenerateService.h"

#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/service/PresetBuilder.h"

#include <QRandomGenerator>

namespace Taleon {

void CharacterGenerateService::Describe(Injections<CharacterGenerateService>& d) {
    d.Inject(&CharacterGenerateService::_descriptorAccess);
}

Ref<Character> CharacterGenerateService::Generate(CharacterType type) const {
    auto character = New<Character>();
    // Set before `GenerateIn`, which passes the type on to the presets.
    character->CharacterType = type;
    GenerateIn(*character);
    return character;
}

void CharacterGenerateService::GenerateIn(Character& character) const {
    if (character.IsCustom()) {
        GenerateCustom(character);
        return;
    }
    // Both lists are replaced, so presets the character had before are dropped.
    character.Clothes = GenerateClothesPresets(character.CharacterType, character.Hero);
    character.Appearances = GenerateAppearancePresets(character.CharacterType, character.Hero);
}

void CharacterGenerateService::GenerateCustom(Character& character) const {
    const auto models = _descriptorAccess->GetCustomCharacters();
    // Checked before anything is changed, so the character keeps its presets when there is no
    // model.
    if (models.empty()) {
        throw IndexOutOfRangeException("there is no custom character to choose from");
    }
    // The upper bound is exclusive: three models give an index of 0, 1 or 2.
    const auto index = QRandomGenerator::global()->bounded(static_cast<quint32>(models.size()));
    character.CustomPrefabId = models.at(index)->Id;
    character.Appearances.clear();
    character.Clothes.clear();
}

ClothesPresets CharacterGenerateService::GenerateClothesPresets(CharacterType type, bool hero) const {
    ClothesPresets presets;
    // A hero gets eleven presets, one for each category; anyone else gets a single `ALL` preset
    // named "Default".
    for (const ClothesPresetType presetType : ClothesPresetTypeUtil::GetValues(hero)) {
        presets.push_back(GenerateClothesPreset(type, presetType, true));
    }
    return presets;
}

AppearancePresets CharacterGenerateService::GenerateAppearancePresets(CharacterType characterType, bool hero) {
    AppearancePresets presets;
    for (const AppearancePresetType presetType : AppearancePresetTypeUtil::GetValues(hero)) {
        presets.push_back(PresetBuilder::GenerateAppearancePreset(characterType, presetType));
    }
    return presets;
}

Ref<ClothesPreset> CharacterGenerateService::GenerateClothesPreset(CharacterType characterType,
                                                                   ClothesPresetType presetType, bool isDefault) const {
    auto preset = New<ClothesPreset>();
    preset->Name = isDefault ? ClothesPresetTypeExtensions::GetDefaultName(presetType) : QString("");
    preset->Type = presetType;
    preset->Default = isDefault;
    preset->BodyType = BodyType::CUSTOM;
    // The name, type and body type are set before the builder receives the preset. Callers get
    // what the builder returns.
    return PresetBuilder(_descriptorAccess).GenerateClothes(characterType, presetType, preset);
}

} // namespace Taleon

#pragma once

#include "editor/panels/ui/instructions/OptionInstructionPanel.h"
#include "engine/characters/model/Presets.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

class CharacterOptionInstruction;
class IScriptInstruction;

/// Edits a "*characterOption" row: a whole look for one of the book's characters besides the hero, an appearance and
/// clothes, or one custom appearance for a custom character, with the shared answer fields. Once the characters have
/// arrived, and after every change of the look, the row is written back in full.
class CharacterOptionInstructionPanel final : public OptionInstructionPanel {
public:
    static constexpr Controls CONTROLS{
        .Picker = false, .Price = true, .Ad = true, .AdOnlyWhenFree = true, .Texts = true};

    static void Describe(Describer<CharacterOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
              EditorRightPanel::WriteLine callback);

    void OnCharacterSelected(int index, const QString& key);
    void OnChangeAppearanceClick();
    void OnChangeClothesClick();
    void OnChangeCustomClick();
    void OnRezeroAppearanceClick();
    void OnRezeroClothesClick();
    void OnRezeroCustomClick();
    void OnAppearanceContentChange(const ContentViewModel& item);
    void OnClothesContentChange(const ContentViewModel& item);

    /// Whether the book's characters have been put into the list.
    bool CharactersShown() const { return _charactersShown; }

private:
    Task<> UpdateCharacters(bool readOnly);
    void UpdateButtonsForCustom(bool isCustom);
    void UpdatePreview();
    Task<> UpdateCustomPreview();
    Task<> BuildPreview(AppearancePresets appearances, ClothesPresets clothes);
    void OpenPicker(const QString& titleKey, const std::function<ContentPreview()>& list,
                    void (CharacterOptionInstructionPanel::*onSelect)(const ContentViewModel&));
    void SelectedActor();

    Ref<Dropdown> _characterDropdown;
    Ref<SceneObject> _previewContainer;
    Ref<SceneObject> _appearanceButtons;
    Ref<SceneObject> _clothesButtons;
    Ref<SceneObject> _customButtons;
    Ref<CharacterOptionInstruction> _instruction;
    OrderedMap<QString, Ref<Character>> _characters;
    Ref<Character> _character;
    /// Counts the previews asked for: one that finishes after a later one was asked for is dropped.
    int _previewRequest = 0;
    bool _charactersShown = false;
};

} // namespace Taleon::Editor

#pragma once

#include "editor/panels/ui/instructions/CastOptionInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"
#include "engine/characters/model/Presets.h"

namespace Taleon::Editor {

class CharacterOptionInstruction;
class IScriptInstruction;

/// Edits a "*characterOption" row: a whole look for one of the book's characters besides the hero, an appearance and
/// clothes, or one custom appearance for a custom character, with the shared answer fields. Once the characters have
/// arrived, and after every change of the look, the row is written back in full.
class CharacterOptionInstructionPanel final : public CastOptionInstructionPanel {
public:
    static constexpr Controls CONTROLS{
        .Picker = false, .Price = true, .Ad = true, .AdOnlyWhenFree = true, .Texts = true};

    static void Describe(Describer<CharacterOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnChangeAppearanceClick();
    void OnChangeClothesClick();
    void OnChangeCustomClick();
    void OnRezeroAppearanceClick();
    void OnRezeroClothesClick();
    void OnRezeroCustomClick();
    void OnAppearanceContentChange(const ContentViewModel& item);
    void OnClothesContentChange(const ContentViewModel& item);

private:
    bool Offers(const Character& character) const override;
    void OnCastShown() override;
    void OnCharacterPicked() override;
    void UpdateButtonsForCustom(bool isCustom);
    void UpdatePreview();
    Task<> UpdateCustomPreview();
    Task<> BuildPreview(AppearancePresets appearances, ClothesPresets clothes);
    void OpenPicker(const QString& titleKey, const std::function<ContentPreview()>& list,
                    void (CharacterOptionInstructionPanel::*onSelect)(const ContentViewModel&));

    Ref<SceneObject> _appearanceButtons;
    Ref<SceneObject> _clothesButtons;
    Ref<SceneObject> _customButtons;
    Ref<CharacterOptionInstruction> _instruction;
};

} // namespace Taleon::Editor

#pragma once

#include "editor/panels/ui/instructions/OptionInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"
#include "engine/characters/model/PresetTypes.h"

namespace Taleon {
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

class AccessoriesOptionInstruction;
class IScriptInstruction;

/// Edits an "*accessoriesOption" row: an accessory of the book's hero, of one type, with once, price, product,
/// title and description. The row is written back whenever the hero's preview has been built, so a row without a
/// type gains its first one.
class AccessoriesOptionInstructionPanel final : public OptionInstructionPanel {
public:
    static constexpr Controls CONTROLS{.Once = true, .Price = true, .Texts = true};

    static void Describe(Describer<AccessoriesOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnChangeTypeValue(int index, const QString& key);
    void OnChangeClick();
    void OnContentChange(const ContentViewModel& item);

    bool HasHero() const { return bool(_character); }

private:
    void UpdateTypeDropdown();
    Task<> UpdateForm();
    Task<> UpdatePreview();
    ClothesPresetType ParsedType() const;

    Ref<IL10nService> _translator;
    Ref<Dropdown> _accessoriesDropdown;
    Ref<SceneObject> _previewContainer;
    Ref<AccessoriesOptionInstruction> _instruction;
    Ref<Character> _character;
    ClothesPresetType _typeAccessories = ClothesPresetType::GLASSES;
};

} // namespace Taleon::Editor

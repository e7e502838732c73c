#pragma once

#include "editor/panels/ui/instructions/OptionInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"
#include "engine/characters/model/PresetTypes.h"

namespace Taleon::Editor {

class HairOptionInstruction;
class HeroOptionInstruction;
class IScriptInstruction;

/// An answer that gives the book's hero one appearance preset, shown on the hero: the hair and the head answers.
class HeroLookOptionPanel : public OptionInstructionPanel {
public:
    void OnChangeClick();
    void OnContentChange(const ContentViewModel& item);
    /// Whether the hero has arrived.
    bool HasHero() const { return bool(_character); }

protected:
    HeroLookOptionPanel(AppearancePresetType presetType, QString titleKey)
        : _presetType(presetType), _titleKey(std::move(titleKey)) {}

    Task<> UpdateForm();
    Task<> UpdatePreview();
    virtual ContentPreview ContentItems() const = 0;

    Ref<SceneObject> _previewContainer;
    Ref<Character> _character;

private:
    AppearancePresetType _presetType;
    QString _titleKey;
};

/// Edits a "*hairOption" row: one of the hero's hair presets, with once, price and product. Price and product write
/// the row as soon as they are filled, so a paid answer is rewritten in full when it is selected.
class HairOptionInstructionPanel final : public HeroLookOptionPanel {
public:
    HairOptionInstructionPanel() : HeroLookOptionPanel(AppearancePresetType::HAIR, "#selectHair") {}
    static void Describe(Describer<HairOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

private:
    ContentPreview ContentItems() const override;
};

/// Edits a "*heroOption" row: one of the hero's head presets.
class HeroOptionInstructionPanel final : public HeroLookOptionPanel {
public:
    HeroOptionInstructionPanel() : HeroLookOptionPanel(AppearancePresetType::HEAD, "#selectHead") {}
    static void Describe(Describer<HeroOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

private:
    ContentPreview ContentItems() const override;
};

} // namespace Taleon::Editor

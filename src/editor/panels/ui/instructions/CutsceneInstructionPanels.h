#pragma once

#include "editor/panels/ui/instructions/BaseBacgroundInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"

namespace Taleon {
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class CutsceneInstruction;
class IScriptInstruction;
class SwitchAnimInstruction;

/// Edits a "*saveCutscene" row: the background with its shown and hidden elements, and the cutscene's group.
class CutsceneInstructionPanel final : public BaseBacgroundInstructionPanel {
public:
    static void Describe(Describer<CutsceneInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnGroupChanged(const QString& text);
    void OnElementsClick();
    void OnBackgroundChange(const ContentViewModel& item) override;

private:
    QString Line() const override;
    void UpdateForm();
    void OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) override;
    void OnBackgroundObjectChange(const ElementSet& shown, const ElementSet& hidden) override;

    Ref<SceneObject> _changeButton;
    Ref<SceneObject> _elementsButton;
    Ref<TextInput> _groupInput;
    Ref<CutsceneInstruction> _instruction;
};

/// Edits a "*switchAnim" row: the background and the animation it switches to. The animation input listens while it
/// fills, so opening a row writes it back in its canonical form.
class SwitchAnimInstructionPanel final : public BaseBacgroundInstructionPanel {
public:
    static void Describe(Describer<SwitchAnimInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnAnimTextChange(const QString& text);
    void OnBackgroundChange(const ContentViewModel& item) override;

private:
    QString Line() const override;
    void UpdateForm();
    void OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) override;

    Ref<SceneObject> _changeButton;
    Ref<TextInput> _animInput;
    Ref<SwitchAnimInstruction> _instruction;
};

} // namespace Taleon::Editor

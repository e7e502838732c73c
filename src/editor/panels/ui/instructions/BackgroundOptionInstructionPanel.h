#pragma once

#include "editor/panels/ui/instructions/OptionInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"

namespace Taleon {
class Image;
} // namespace Taleon

namespace Taleon::Editor {

class BackgroundOptionInstruction;
class IScriptInstruction;

/// Edits a "*backOption" row: a background offered as an answer, its pan, and the shared answer fields. The ad flag
/// is offered only for a free answer.
class BackgroundOptionInstructionPanel final : public OptionInstructionPanel {
public:
    static constexpr Controls CONTROLS{.Once = true, .Price = true, .Ad = true, .AdOnlyWhenFree = true, .Texts = true};

    static void Describe(Describer<BackgroundOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnPanChange(int pan);
    void OnChangeClick();
    void OnContentChange(const ContentViewModel& item);

private:
    void UpdatePreview();
    void UpdatePreviewAfter(const Ref<SceneObject>& content, AssetType assetType, const QString& assetId);

    Ref<NumericInput> _panInput;
    Ref<Image> _imagePreview;
    Ref<SceneObject> _animBackContainer;
    Ref<BackgroundOptionInstruction> _instruction;
};

} // namespace Taleon::Editor

#pragma once

#include "editor/panels/ui/instructions/OptionInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"

namespace Taleon {
class Image;
} // namespace Taleon

namespace Taleon::Editor {

class IScriptInstruction;
class ItemInstruction;
class ItemOptionInstruction;

/// Edits an "*item" row: the item shown to the reader, its heading, name and button. Opening the row writes it in
/// its own form; a picked item is written and shown at once.
class ItemInstructionPanel final : public RowPanel {
public:
    static void Describe(Describer<ItemInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnTitleChange(const QString& title);
    void OnNameChange(const QString& name);
    void OnButtonChange(const QString& button);
    void OnChangeClick();
    void OnContentChange(const ContentViewModel& model);

private:
    void UpdateForm();
    void UpdatePreview();
    void InvokeCallback() const;

    IoCProvider<DialogManager> _dialogManager;
    Ref<ContentPreviewService> _previewService;
    Ref<TextInput> _titleInput;
    Ref<TextInput> _buttonInput;
    Ref<TextInput> _nameInput;
    Ref<UILabel> _previewText;
    Ref<Image> _imagePreview;
    Ref<SceneObject> _changeButton;
    Ref<ItemInstruction> _instruction;
};

/// Edits an "*itemOption" row: the item offered as an answer, once, free or paid, and the ad flag of a free answer.
class ItemOptionInstructionPanel final : public OptionInstructionPanel {
public:
    static constexpr Controls CONTROLS{.Once = true, .Price = true, .Ad = true, .AdOnlyWhenFree = true};

    static void Describe(Describer<ItemOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnChangeClick();
    void OnContentChange(const ContentViewModel& model);

private:
    void UpdatePreview();

    Ref<Image> _imagePreview;
    Ref<ItemOptionInstruction> _instruction;
};

} // namespace Taleon::Editor

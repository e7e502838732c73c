#include "editor/panels/ui/instructions/AudioInstructionPanels.h"

#include "editor/panels/ui/content/SelectMusicDialog.h"
#include "editor/panels/ui/instructions/PanelText.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/service/ContentPreviewService.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
void AudioInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                 IPanelHost::WriteLine callback) {
    _instruction = instruction.As<BaseMusicInstruction>();
    Construct(std::move(host), std::move(callback));
    const bool readOnly = Readonly();
    _text->RenderText(_instruction->Name);
    _todoInput->SetText(CleanPanelText(_instruction->Todo));
    // Subscribed after SetText, so filling in the stored note does not count as an edit.
    _todoInput->OnTextValueChanged.Subscribe(this, &AudioInstructionPanel::OnTodoTextChange);
    _todoInput->Owner()->SetInteractable(!readOnly);
    _todoToggle->SetInteractable(!readOnly);
    _todoToggle->SetIsOn(!_instruction->Todo.isEmpty());
    // Set directly, so the input matches the toggle whether or not SetIsOn led to a call of
    // OnTodoToggle.
    _todoInput->Owner()->SetActive(_todoToggle->IsOn());
    _changeButton->SetActive(!readOnly);
    _inited = true;
}

void AudioInstructionPanel::OnChangeClick() {
    ShowOverPage("sound picker", [this](Action<> closed) {
        _dialogManager->ShowModal<SelectMusicDialog>(
            _translator->Message(_titleKey), _previewService->GetAudios(_assetType),
            Action<QString>(Bind(this, &AudioInstructionPanel::OnContentChange)), std::move(closed), false);
    });
}

void AudioInstructionPanel::OnContentChange(const QString& name) {
    _instruction->Name = name;
    _text->RenderText(name);
    InvokeCallback();
}

void AudioInstructionPanel::OnTodoToggle(bool value) {
    _todoInput->Owner()->SetActive(value);
    if (!value) {
        _todoInput->SetText(QString());
        // Cleared directly, not left to the input's change notice. The note is lost for good:
        // switching the toggle on again shows an empty input.
        _instruction->Todo.clear();
    }
    // Init sets the toggle while _inited is still false, so opening a panel does not write its row
    // back.
    if (_inited) {
        InvokeCallback();
    }
}

void AudioInstructionPanel::OnTodoTextChange(const QString& text) {
    _instruction->Todo = CleanPanelText(text);
    InvokeCallback();
}

void AudioInstructionPanel::InvokeCallback() const {
    Write(_instruction->ToString());
}

} // namespace Taleon::Editor

#include "editor/panels/ui/instructions/AudioInstructionPanels.h"

#include "core/logging/LoggerFactory.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/panels/ui/content/SelectMusicDialog.h"
#include "editor/panels/ui/instructions/PanelText.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/service/ContentPreviewService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("AudioInstructionPanel");

} // namespace

void AudioInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
                                 EditorRightPanel::WriteLine callback) {
    _instruction = instruction.As<BaseMusicInstruction>();
    _screen = std::move(screen);
    _callback = std::move(callback);
    const bool readOnly = _screen->ScriptManager()->Readonly();
    _text->RenderText(_instruction->Name);
    _todoInput->SetText(CleanPanelText(_instruction->Todo));
    _todoInput->OnTextValueChanged.Subscribe(this, &AudioInstructionPanel::OnTodoTextChange);
    _todoInput->Owner()->SetInteractable(!readOnly);
    _todoToggle->SetInteractable(!readOnly);
    _todoToggle->SetIsOn(!_instruction->Todo.isEmpty());
    _todoInput->Owner()->SetActive(_todoToggle->IsOn());
    _changeButton->SetActive(!readOnly);
    _inited = true;
}

void AudioInstructionPanel::OnChangeClick() {
    // The keyboard is taken first, and given back by every road out: a picker that cannot open included.
    ListenInput(false);
    try {
        _dialogManager->ShowModal<SelectMusicDialog>(
            _translator->Message(_titleKey), _previewService->GetAudios(_assetType),
            Action<QString>(Bind(this, &AudioInstructionPanel::OnContentChange)),
            Action<>(Bind(this, [this] { ListenInput(true); })), false);
    } catch (const std::exception& error) {
        LOG->Warn(QString("the sound picker did not open: ") + error.what());
        ListenInput(true);
    }
}

void AudioInstructionPanel::ListenInput(bool listen) const {
    if (_screen && _screen->CodePanel()) {
        _screen->CodePanel()->ListenInput(listen);
    }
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
        _instruction->Todo.clear();
    }
    if (_inited) {
        InvokeCallback();
    }
}

void AudioInstructionPanel::OnTodoTextChange(const QString& text) {
    _instruction->Todo = CleanPanelText(text);
    InvokeCallback();
}

void AudioInstructionPanel::InvokeCallback() const {
    if (_callback) {
        _callback(_instruction->ToString());
    }
}

} // namespace Taleon::Editor

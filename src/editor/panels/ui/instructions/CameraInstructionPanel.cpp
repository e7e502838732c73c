/*
 * Passes camera settings between a row and its controls. Init fills each control from the
 * instruction without writing the row; later changes update one field and send the complete line
 * rebuilt from the instruction.
 */
#include "editor/panels/ui/instructions/CameraInstructionPanel.h"

#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/service/EditorScriptManager.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

void CameraInstructionPanel::Describe(Describer<CameraInstructionPanel>& d) {
    using Self = CameraInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfMoveCamera.prefab@main");
    d.Bind("PercentSlider", &Self::_positionSlider);
    d.Bind("TimeInput", &Self::_timeInput);
    d.Bind("OutFadeToggle", &Self::_outFadeToggle);
    d.OnToggle("OutFadeToggle", &Self::OnOutFadeToggle);
    d.Created(&Self::Init);
}

void CameraInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                  IPanelHost::WriteLine callback) {
    _callback = std::move(callback);
    _instruction = instruction.As<CameraInstruction>();
    // The host is read only here: it keeps the right panel, which keeps this panel.
    const bool readOnly = host->Readonly();
    _timeInput->SetValue(_instruction->Duration);
    // The input already has its value, so only later changes reach OnTimeChange. The position
    // slider below keeps the same order; subscribing first could turn the opening of a row into an
    // edit.
    _timeInput->OnValueChange.Subscribe(this, &CameraInstructionPanel::OnTimeChange);
    _timeInput->Owner()->SetInteractable(!readOnly);
    _positionSlider->SetValue(_instruction->Pan);
    _positionSlider->OnValueChanged.Subscribe(this, &CameraInstructionPanel::OnPositionChange);
    _positionSlider->Owner()->SetInteractable(!readOnly);
    // The toggle's handler is wired in Describe, so filling order cannot shield it; setting it
    // without notification does.
    _outFadeToggle->SetIsOnWithoutNotify(_instruction->OutFade);
}

void CameraInstructionPanel::OnPositionChange(int pan) {
    _instruction->Pan = pan;
    InvokeCallback();
}

void CameraInstructionPanel::OnTimeChange(int duration) {
    _instruction->Duration = duration;
    InvokeCallback();
}

void CameraInstructionPanel::OnOutFadeToggle(bool outFade) {
    _instruction->OutFade = outFade;
    InvokeCallback();
}

void CameraInstructionPanel::InvokeCallback() const {
    // An empty callback must not be called; the changed field still stays in the instruction.
    if (_callback) {
        _callback(_instruction->ToString());
    }
}

} // namespace Taleon::Editor

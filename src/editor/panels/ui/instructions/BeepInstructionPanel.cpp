/*
 * Keeps a beep instruction and its form in step, rebuilding the whole line from the instruction
 * after an edit. Text inputs show the numbers without quotes, while the instruction holds them
 * quoted, so values are converted in both directions.
 */
#include "editor/panels/ui/instructions/BeepInstructionPanel.h"

#include "editor/panels/ui/instructions/CommandPanelValues.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

void BeepInstructionPanel::Describe(Describer<BeepInstructionPanel>& d) {
    using Self = BeepInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfBeepSettings.prefab@main");
    d.Bind("RepeatsInput", &Self::_repeatsInput);
    d.Bind("DelayInput", &Self::_delayInput);
    d.Bind("AndroidToggle", &Self::_androidToggle);
    d.Bind("iOsToggle", &Self::_iosToggle);
    d.OnToggle("AndroidToggle", &Self::ChangeAndroidPlatform);
    d.OnToggle("iOsToggle", &Self::ChangeIosPlatform);
    d.Created(&Self::Init);
}

void BeepInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> /*host*/,
                                IPanelHost::WriteLine callback) {
    _callback = std::move(callback);
    _instruction = instruction.As<BeepInstruction>();
    // Writes the row before the form is filled or listened to. The callback and the instruction
    // must both be set by now, since the line is built from one and sent through the other.
    InvokeCallback();
    UpdateForm();
    _repeatsInput->OnTextValueChanged.Subscribe(this, &BeepInstructionPanel::OnRepeatsChanged);
    _delayInput->OnTextValueChanged.Subscribe(this, &BeepInstructionPanel::OnDelayChanged);
    _inited = true;
}

void BeepInstructionPanel::UpdateForm() {
    _repeatsInput->SetText(WithoutQuotes(_instruction->Repeat));
    _delayInput->SetText(WithoutQuotes(_instruction->Delay));
    // The toggle handlers are wired in Describe, not after filling like the text inputs, so the
    // toggles are set without notification; otherwise showing the row would count as an edit.
    _androidToggle->SetIsOnWithoutNotify(_instruction->Android);
    _iosToggle->SetIsOnWithoutNotify(_instruction->Ios);
}

void BeepInstructionPanel::OnRepeatsChanged(const QString& text) {
    _instruction->Repeat = QuotedWholeNumber(text);
    InvokeCallback();
}

void BeepInstructionPanel::OnDelayChanged(const QString& text) {
    _instruction->Delay = QuotedWholeNumber(text);
    InvokeCallback();
}

void BeepInstructionPanel::ChangeAndroidPlatform(bool on) {
    _instruction->Android = on;
    InvokeCallback();
}

void BeepInstructionPanel::ChangeIosPlatform(bool on) {
    _instruction->Ios = on;
    InvokeCallback();
}

void BeepInstructionPanel::InvokeCallback() const {
    // Without a callback the edit stays in the instruction and no line is sent.
    if (_callback) {
        _callback(_instruction->ToString());
    }
}

} // namespace Taleon::Editor

/*
 * Edits two small command rows, one choosing an effect from the asset catalogue, the other holding
 * a lock time and a loop flag. Both panels fill their controls from the row in Init, store a
 * change in the row and pass its full text to the callback. The effect panel writes only when a
 * new entry is chosen, while the video panel also writes once on Start.
 */
#include "editor/panels/ui/instructions/EffectInstructionPanels.h"

#include "editor/panels/ui/instructions/ListChoice.h"
#include "editor/panels/ui/instructions/PanelText.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/service/EditorScriptManager.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

void EffectInstructionPanel::Describe(Describer<EffectInstructionPanel>& d) {
    using Self = EffectInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfEffect.prefab@main");
    d.Inject(&Self::_descriptorAccess);
    d.Bind("EffectDropdown", &Self::_effectDropdown);
    d.Created(&Self::Init);
}

void EffectInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                  IPanelHost::WriteLine callback) {
    _instruction = instruction.As<EffectInstruction>();
    _callback = std::move(callback);
    // The host is needed for this question only and is not kept.
    _effectDropdown->SetInteractable(!host->Readonly());
    Dropdown::Options options;
    for (const Ref<AssetMetaDescriptor>& effect : _descriptorAccess->GetByType(AssetType::EFFECT)) {
        // The catalogue may list an id more than once: two descriptors with the id "rain" give one
        // entry.
        if (!options.Contains(effect->Id)) {
            options.Add(effect->Id, effect->Id);
        }
    }
    _effectDropdown->AddOptions(options);
    // An effect that the list lacks is shown as it stands in the row, not as the list's first.
    if (const QString effect = CleanPanelText(_instruction->Effect); !effect.isEmpty()) {
        _effectDropdown->ShowStored(effect, effect);
    }
    // Subscribed once the list and the stored effect are in place, so filling them does not count
    // as a choice.
    _effectDropdown->OnDropdownValueChanged.Subscribe(this, &EffectInstructionPanel::OnEffectSelected);
    _inited = true;
}

void EffectInstructionPanel::OnEffectSelected(int index, const QString& key) {
    // An effect the list lacks stays in the row, and any entry the author takes replaces it.
    const QString stored = CleanPanelText(_instruction->Effect);
    // With "rain" and "snow" in the list and "fog" in the row, GetOptionIndex gives a negative
    // index, and the choice is compared with an empty text instead of "fog".
    if (!IsNewChoice(*_effectDropdown, _effectDropdown->GetOptionIndex(stored) < 0 ? QString() : stored, index, key)) {
        return;
    }
    _instruction->Effect = key;
    if (_inited && _callback) {
        _callback(_instruction->ToString());
    }
}

void VideoSettingsInstructionPanel::Describe(Describer<VideoSettingsInstructionPanel>& d) {
    using Self = VideoSettingsInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfVideoSettings.prefab@main");
    d.Bind("OnceCheck", &Self::_onceCheck);
    d.Bind("TimeInput", &Self::_timeInput);
    d.OnToggle("OnceCheck", &Self::OnPanToggle);
    d.Created(&Self::Init);
}

void VideoSettingsInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> /*host*/,
                                         IPanelHost::WriteLine callback) {
    _instruction = instruction.As<VideoSettingsInstruction>();
    _callback = std::move(callback);
    _timeInput->SetValue(_instruction->LockTime);
    // Comes after SetValue, so showing the stored time does not write the row.
    _timeInput->OnValueChange.Subscribe(this, &VideoSettingsInstructionPanel::OnTimeChange);
    // The toggle handler is already attached in Describe, so the stored value is set without
    // notifying it.
    _onceCheck->SetIsOnWithoutNotify(_instruction->Loop);
}

// Writes the row once even if the author changes nothing.
void VideoSettingsInstructionPanel::Start() {
    // Once the right panel holds this panel: a row rewritten while it was made would not reach the code page.
    InvokeCallback();
}

void VideoSettingsInstructionPanel::OnTimeChange(int time) {
    _instruction->LockTime = time;
    InvokeCallback();
}

// The value goes into Loop as it is, not inverted: a ticked box means Loop is true.
void VideoSettingsInstructionPanel::OnPanToggle(bool value) {
    _instruction->Loop = value;
    InvokeCallback();
}

// Does nothing when no callback was given; the changed value still stays in the row.
void VideoSettingsInstructionPanel::InvokeCallback() const {
    if (_callback) {
        _callback(_instruction->ToString());
    }
}

} // namespace Taleon::Editor

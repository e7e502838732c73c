/*
 * Fills the shake form from one instruction and writes the row again after each edit. Control
 * handlers share one path: they store the new value in _instruction and call RebuildScript, and
 * the row's text is then taken from the instruction as a whole. Init has to set _instruction
 * before anything else, as both the form and the handlers read it. The preview button takes its
 * settings from the same instruction, not from the controls, and writes nothing.
 */
#include "editor/panels/ui/instructions/ShakeBackgroundInstructionPanel.h"

#include "editor/panels/ui/instructions/ListChoice.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "game/story/background/ShakerHelper.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

void ShakeBackgroundInstructionPanel::Describe(Describer<ShakeBackgroundInstructionPanel>& d) {
    using Self = ShakeBackgroundInstructionPanel;
    DescribeBackground(d, "UI/ChapterEditor/Settings/pfShakeBackground.prefab@main");
    d.Bind("BackgroundContainer", &Self::_backgroundContainer);
    d.Bind("TypeDropdown", &Self::_typeDropdown);
    d.Bind("HideActorToggle", &Self::_hideActorToggle);
    d.Bind("DurationInput", &Self::_durationInput);
    d.Bind("ForceXInput", &Self::_forceXInput);
    d.Bind("ForceYInput", &Self::_forceYInput);
    d.Bind("VibratoInput", &Self::_vibratoInput);
    d.Bind("RandomSlider", &Self::_randomSlider);
    d.Bind("FadeOutToggle", &Self::_fadeOutToggle);
    d.OnClick("ShakePreviewButton", &Self::OnShakePreviewClick);
}

void ShakeBackgroundInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                           IPanelHost::WriteLine callback) {
    _instruction = instruction.As<ShakeBackgroundInstruction>();
    // The read-only flag is not consulted: the code page drops the rows of a read-only chapter.
    Construct(std::move(host), std::move(callback));
    _durationInput->OnValueChange.Subscribe(this, &ShakeBackgroundInstructionPanel::OnDurationChange);
    _forceXInput->OnValueChange.Subscribe(this, &ShakeBackgroundInstructionPanel::OnForceXChange);
    _forceYInput->OnValueChange.Subscribe(this, &ShakeBackgroundInstructionPanel::OnForceYChange);
    _vibratoInput->OnValueChange.Subscribe(this, &ShakeBackgroundInstructionPanel::OnVibratoChange);
    _hideActorToggle->OnValueChanged.Subscribe(this, &ShakeBackgroundInstructionPanel::OnHideActorToggleChanged);
    _fadeOutToggle->OnValueChanged.Subscribe(this, &ShakeBackgroundInstructionPanel::OnFadeOutToggleChanged);
    _typeDropdown->OnDropdownValueChanged.Subscribe(this, &ShakeBackgroundInstructionPanel::OnTypeDropdownChanged);
    UpdateForm();
    // The slider is the one control subscribed after UpdateForm, so putting the stored randomness
    // into it does not go through OnRandomSliderChanged and its cast to int.
    _randomSlider->OnValueChanged.Subscribe(this, &ShakeBackgroundInstructionPanel::OnRandomSliderChanged);
}

QString ShakeBackgroundInstructionPanel::Line() const {
    return _instruction->ToString();
}

// Runs with the toggle, number and type handlers already subscribed, so filling a control here can
// store its value and write the row. _instruction and the callback must be in place by then.
void ShakeBackgroundInstructionPanel::UpdateForm() {
    UpdateValuesFromInstruction();
    LoadPreview(_instruction->Name);
    UpdateTypeDropdown();
}

void ShakeBackgroundInstructionPanel::UpdateValuesFromInstruction() {
    // Each control reads its value before it can report: a handler stores what the control shows.
    const ShakeBackgroundInstruction values = *_instruction;
    _fadeOutToggle->SetIsOn(values.FadeOut);
    _hideActorToggle->SetIsOn(values.HideActor);
    _randomSlider->SetValue(float(values.Random));
    _durationInput->SetValue(values.Duration);
    _vibratoInput->SetValue(values.Vibrato);
    _forceXInput->SetValue(values.ForceX);
    _forceYInput->SetValue(values.ForceY);
}

void ShakeBackgroundInstructionPanel::UpdateTypeDropdown() {
    _typeDropdown->AddOptions(DropdownUtils::ConvertToOptions(ShakeTypeUtil::GetNames(), *_translator, SHAKE_POSTFIX));
    // The player reads the kind in any letter case; the row keeps its own spelling until another kind is picked.
    if (const std::optional<ShakeType> type = ShakeTypeUtil::TryParse(_instruction->ShakeType)) {
        // A kind that does not parse selects nothing here, and the instruction keeps its text.
        _typeDropdown->SetValue(EnumName(*type));
    }
}

void ShakeBackgroundInstructionPanel::OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type,
                                                      const QString& id) {
    // The old preview is cleared before the kind of asset is looked at, so neither branch below
    // adds its picture to an earlier one.
    ClearPreview();
    if (type == AssetType::BACKGROUND || type == AssetType::VIDBACK) {
        // Backgrounds of these two types are shown as stills. The callback holds its own reference
        // to the content, so the object can still be destroyed after this method has returned;
        // null content is passed over.
        ShowStill(BackgroundPreview{id, content, type, _animBackContainer, _previewContainer, nullptr}, [content] {
            if (content) {
                content->Destroy();
            }
        });
        return;
    }
    BackgroundUtils::UpdatePreview(
        BackgroundPreview{id, content, type, _animBackContainer, _previewContainer, nullptr});
}

void ShakeBackgroundInstructionPanel::OnTypeDropdownChanged(int index, const QString& key) {
    const std::optional<ShakeType> stored = ShakeTypeUtil::TryParse(_instruction->ShakeType);
    // A stored kind that parses is compared by its enum name, the form the list is selected with,
    // so a row in another letter case does not count as a new choice. One that does not parse is
    // compared as written.
    if (!IsNewChoice(*_typeDropdown, stored ? EnumName(*stored) : _instruction->ShakeType, index, key)) {
        return;
    }
    _instruction->ShakeType = key;
    RebuildScript();
}

void ShakeBackgroundInstructionPanel::OnRandomSliderChanged(float value) {
    // The cast cuts the fraction off, so a slider at 45.8 stores 45.
    _instruction->Random = int(value);
    RebuildScript();
}

void ShakeBackgroundInstructionPanel::OnHideActorToggleChanged(bool on) {
    _instruction->HideActor = on;
    RebuildScript();
}

void ShakeBackgroundInstructionPanel::OnFadeOutToggleChanged(bool on) {
    _instruction->FadeOut = on;
    RebuildScript();
}

void ShakeBackgroundInstructionPanel::OnDurationChange(int value) {
    _instruction->Duration = value;
    RebuildScript();
}

void ShakeBackgroundInstructionPanel::OnForceXChange(int value) {
    _instruction->ForceX = value;
    RebuildScript();
}

void ShakeBackgroundInstructionPanel::OnForceYChange(int value) {
    _instruction->ForceY = value;
    RebuildScript();
}

void ShakeBackgroundInstructionPanel::OnVibratoChange(int value) {
    _instruction->Vibrato = value;
    RebuildScript();
}

void ShakeBackgroundInstructionPanel::OnBackgroundChange(const ContentViewModel& item) {
    // The name is stored first and the row written last, after the old preview has been cleared
    // and the new one requested. The write does not wait for the preview to arrive.
    _instruction->Name = item.Id;
    ClearPreview();
    LoadPreview(item.Id);
    RebuildScript();
}

Task<> ShakeBackgroundInstructionPanel::OnShakePreviewClick() {
    // A click during a running shake is dropped, not queued.
    if (_isShaking) {
        co_return;
    }
    _isShaking = true;
    // However the shake ends, another may follow.
    const Finally done([this] { _isShaking = false; });
    // Built from the instruction at the moment of the click, so the preview plays the edits made
    // in the form so far. The kind is passed as the row spells it.
    const BackgroundShaker shaker(_instruction->ShakeType, _instruction->HideActor, _instruction->Duration,
                                  _instruction->ForceX, _instruction->ForceY, _instruction->Vibrato,
                                  _instruction->Random, _instruction->FadeOut);
    // The shaker and the guard above live in the coroutine's frame until the awaited shake ends.
    // Without the await, the flag would be cleared at once and a second click could start another
    // shake over the first.
    co_await ShakerHelper::Shake(_backgroundContainer, shaker);
}

} // namespace Taleon::Editor

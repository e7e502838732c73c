/*
 * Lets the author edit two kinds of background row, one with a group and element sets, the other
 * with an animation name. Both panels keep the row in _instruction, change its fields from their
 * handlers and write it through InvokeCallback, with Line giving its text. ShowBackground is
 * called with the row's background name, and OnPreviewLoaded takes the loaded content and replaces
 * the old preview. The two Init methods differ on purpose in when they subscribe to their text
 * input.
 */
#include "editor/panels/ui/instructions/CutsceneInstructionPanels.h"

#include "editor/panels/ui/instructions/PanelText.h"
#include "editor/script/model/instructions/BackgroundInstructions.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

void CutsceneInstructionPanel::Describe(Describer<CutsceneInstructionPanel>& d) {
    using Self = CutsceneInstructionPanel;
    DescribeBackground(d, "UI/ChapterEditor/Settings/pfSaveCutscene.prefab@main");
    d.Bind("ChangeButton", &Self::_changeButton);
    d.Bind("ElementsButton", &Self::_elementsButton);
    d.Bind("BackgroundText", &Self::_backgroundText);
    d.Bind("GroupInput", &Self::_groupInput);
    d.OnClick("ElementsButton", &Self::OnElementsClick);
}

// The row is set before the form is filled, since UpdateForm and Line read it.
void CutsceneInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                    IPanelHost::WriteLine callback) {
    _instruction = instruction.As<CutsceneInstruction>();
    Construct(std::move(host), std::move(callback));
    UpdateForm();
    // Subscribed after UpdateForm, so filling the input does not reach OnGroupChanged and opening
    // a row does not write it.
    _groupInput->OnTextValueChanged.Subscribe(this, &CutsceneInstructionPanel::OnGroupChanged);
}

QString CutsceneInstructionPanel::Line() const {
    return _instruction->ToString();
}

// In read-only mode the group can be read but not edited, and the buttons for changing the
// background and its elements are hidden.
void CutsceneInstructionPanel::UpdateForm() {
    const bool readOnly = Readonly();
    _groupInput->SetText(CleanPanelText(_instruction->Group));
    _groupInput->SetInteractable(!readOnly);
    ShowBackground(_instruction->Name);
    _changeButton->SetActive(!readOnly);
    _elementsButton->SetActive(!readOnly);
}

// Clears the old preview first, then splits by type: BACKGROUND and VIDBACK are shown as a still
// and end there, the rest goes through BackgroundUtils and is marked as shown here.
void CutsceneInstructionPanel::OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) {
    ClearPreview();
    // Carries the row along with the content, so the preview can be built from the row's current
    // values.
    const BackgroundPreview preview{id, content, type, _animBackContainer, _previewContainer, _instruction};
    if (type == AssetType::BACKGROUND || type == AssetType::VIDBACK) {
        ShowStillOf(preview, content);
        return;
    }
    BackgroundUtils::UpdatePreview(preview);
    _previewShown = true;
}

void CutsceneInstructionPanel::OnGroupChanged(const QString& text) {
    _instruction->Group = CleanPanelText(text);
    InvokeCallback();
}

void CutsceneInstructionPanel::OnElementsClick() {
    OpenElements(_instruction->Name, _instruction->Shown, _instruction->Hidden);
}

// The sets are stored before the row is written and before the background is shown again. The name
// has not changed; the repeated ShowBackground is there to redraw the preview with the new sets.
void CutsceneInstructionPanel::OnBackgroundObjectChange(const ElementSet& shown, const ElementSet& hidden) {
    _instruction->Shown = shown;
    _instruction->Hidden = hidden;
    InvokeCallback();
    BaseBacgroundInstructionPanel::OnBackgroundObjectChange(shown, hidden);
    ShowBackground(_instruction->Name);
}

void CutsceneInstructionPanel::OnBackgroundChange(const ContentViewModel& item) {
    // The element sets stay as they were.
    _instruction->Name = item.Id;
    ShowBackground(item.Id);
    InvokeCallback();
}

void SwitchAnimInstructionPanel::Describe(Describer<SwitchAnimInstructionPanel>& d) {
    using Self = SwitchAnimInstructionPanel;
    DescribeBackground(d, "UI/ChapterEditor/Settings/pfSwitchAnim.prefab@main");
    d.Bind("ChangeButton", &Self::_changeButton);
    d.Bind("BackgroundText", &Self::_backgroundText);
    d.Bind("AnimInput", &Self::_animInput);
}

void SwitchAnimInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                      IPanelHost::WriteLine callback) {
    _instruction = instruction.As<SwitchAnimInstruction>();
    Construct(std::move(host), std::move(callback));
    // Has to stay ahead of UpdateForm. Moved below it, opening a row would no longer write it
    // back.
    _animInput->OnTextValueChanged.Subscribe(this, &SwitchAnimInstructionPanel::OnAnimTextChange);
    UpdateForm();
}

QString SwitchAnimInstructionPanel::Line() const {
    return _instruction->ToString();
}

void SwitchAnimInstructionPanel::UpdateForm() {
    const bool readOnly = Readonly();
    _animInput->SetText(CleanPanelText(_instruction->Animation));
    _animInput->SetInteractable(!readOnly);
    ShowBackground(_instruction->Name);
    _changeButton->SetActive(!readOnly);
}

// Takes the same two ways as the cutscene panel, except that types other than BACKGROUND and
// VIDBACK have their preview generated from the content, which is then no longer needed.
void SwitchAnimInstructionPanel::OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) {
    ClearPreview();
    const BackgroundPreview preview{id, content, type, _animBackContainer, _previewContainer, _instruction};
    if (type == AssetType::BACKGROUND || type == AssetType::VIDBACK) {
        ShowStillOf(preview, content);
        return;
    }
    BackgroundUtils::GenerateAnimBackground(preview);
    _previewShown = true;
    // Destroyed only after GenerateAnimBackground, which receives it inside the preview. The still
    // path returns earlier and leaves the content to ShowStillOf.
    if (content) {
        content->Destroy();
    }
}

void SwitchAnimInstructionPanel::OnAnimTextChange(const QString& text) {
    _instruction->Animation = CleanPanelText(text);
    InvokeCallback();
}

// Only the name changes: the animation stays as typed, even though it was entered for the previous
// background.
void SwitchAnimInstructionPanel::OnBackgroundChange(const ContentViewModel& item) {
    _instruction->Name = item.Id;
    ShowBackground(item.Id);
    InvokeCallback();
}

} // namespace Taleon::Editor

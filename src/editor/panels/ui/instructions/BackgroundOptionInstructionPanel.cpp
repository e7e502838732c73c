/*
 * Connects the form for a background answer to its instruction: Init fills the controls from the
 * row, and the handlers store an edit in the instruction before calling InvokeCallback. The
 * preview takes a second, asynchronous path, from the stored ItemId through the preview service to
 * UpdatePreviewAfter. That path holds the panel only weakly, so a slow load does not keep a closed
 * panel alive.
 */
#include "editor/panels/ui/instructions/BackgroundOptionInstructionPanel.h"

#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/ContentPreviewService.h"
#include "editor/script/ui/BackgroundUtils.h"
#include "platform/scene/Graphics.h"
#include "ui/forms/Inputs.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
void BackgroundOptionInstructionPanel::Describe(Describer<BackgroundOptionInstructionPanel>& d) {
    using Self = BackgroundOptionInstructionPanel;
    d.Template("UI/ChapterEditor/Settings/pfAnswerBackground.prefab@main");
    DescribeOptionControls(d, CONTROLS);
    d.Bind("PanNumericInput", &Self::_panInput);
    d.Bind("PreviewContainer", &Self::_imagePreview);
    d.Bind(BackgroundUtils::ANIM_CONTAINER_NAME, &Self::_animBackContainer);
    d.OnClick("ChangeButton", &Self::OnChangeClick);
    d.Created(&Self::Init);
}

void BackgroundOptionInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                            IPanelHost::WriteLine callback) {
    _instruction = instruction.As<BackgroundOptionInstruction>();
    // The instruction has to be stored first, because the addresses of its Title and Description
    // are handed over here and point into that object.
    InitOption(_instruction, std::move(host), std::move(callback), CONTROLS, &_instruction->Title,
               &_instruction->Description);
    // -1, "not set", is shown as it is: the player then uses its own default.
    _panInput->SetValue(_instruction->Pan);
    FillOption();
    ListenOption();
    // Subscribed after the pan was put into the input, so filling the form does not pass through
    // OnPanChange and write the row.
    _panInput->OnValueChange.Subscribe(this, &BackgroundOptionInstructionPanel::OnPanChange);
    UpdatePreview();
    _inited = true;
}

void BackgroundOptionInstructionPanel::UpdatePreview() {
    const std::optional<ContentViewModel> item = _previewService->GetPanelPreview(_instruction->ItemId);
    if (!item) {
        return;
    }
    _imagePreview->SetSprite(nullptr);
    // A preview that arrives after the panel was left is thrown away.
    const auto show = [weak = WeakRef<BackgroundOptionInstructionPanel>(this), type = item->AssetType,
                       id = item->Id](Ref<SceneObject> content) {
        const Ref<BackgroundOptionInstructionPanel> panel = weak.Lock();
        if (panel && panel->Owner()) {
            panel->UpdatePreviewAfter(content, type, id);
        } else if (content) {
            content->Destroy();
        }
    };
    // A video, or an item without a loader, goes through the empty content instead. Both routes
    // end in the same callback, so the ownership rule for late content holds for either.
    if (item->AssetType == AssetType::VIDBACK || !item->ContentLoader) {
        _previewService->GetEmptyContent(Action<Ref<SceneObject>>(show));
        return;
    }
    item->ContentLoader().Then(Action<Ref<SceneObject>>(show));
}

void BackgroundOptionInstructionPanel::UpdatePreviewAfter(const Ref<SceneObject>& content, AssetType assetType,
                                                          const QString& assetId) {
    BackgroundUtils::UpdatePreview(
        BackgroundPreview{assetId, content, assetType, _animBackContainer, _imagePreview, nullptr});
}

void BackgroundOptionInstructionPanel::OnPanChange(int pan) {
    _instruction->Pan = pan;
    InvokeCallback();
}

void BackgroundOptionInstructionPanel::OnChangeClick() {
    ShowOverPage("background picker", [this](Action<> closed) {
        _dialogManager->ShowModal<SelectBackgroundDialog>(
            QString("#selectBackground"), _previewService->GetBackgrounds(),
            Action<ContentViewModel>(Bind(this, &BackgroundOptionInstructionPanel::OnContentChange)), std::move(closed),
            false);
    });
}

void BackgroundOptionInstructionPanel::OnContentChange(const ContentViewModel& item) {
    // The id is stored before UpdatePreview runs, since that method takes no argument and looks up
    // whatever ItemId the instruction holds. With the order swapped it would load the previous
    // background again.
    _instruction->ItemId = item.Id;
    _previewText->RenderText(item.Id);
    UpdatePreview();
    InvokeCallback();
}

} // namespace Taleon::Editor

/*
 * Edits a zoom row by keeping its controls, a frame drawn over a background preview and the script
 * text in step. Handlers store the new value in the instruction, adjust the view where needed and
 * then rewrite the line. The frame's size follows from the scale alone, but its place also depends
 * on the preview's width, so it is computed once the preview has arrived and again when the scale
 * changes. Positions are percentages from -100 to 100, turned into offsets by two coefficients
 * that UpdateCamera refreshes.
 */
#include "editor/panels/ui/instructions/ZoomInstructionPanel.h"

#include "editor/script/model/instructions/CommandInstructions.h"
#include "platform/scene/Sprite.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

void ZoomInstructionPanel::Describe(Describer<ZoomInstructionPanel>& d) {
    using Self = ZoomInstructionPanel;
    // The template and the shared background parts are handled by the base's helper; only the
    // controls specific to zooming are bound below.
    DescribeBackground(d, "UI/ChapterEditor/Settings/pfZoomBackground.prefab@main");
    d.Bind("Camera", &Self::_camera);
    d.Bind("PosXSlider", &Self::_posXSlider);
    d.Bind("PosYSlider", &Self::_posYSlider);
    d.Bind("ScaleInput", &Self::_scaleInput);
    d.Bind("TimeInput", &Self::_timeInput);
    d.Bind("ResetZoomToggle", &Self::_resetZoomToggle);
    d.Bind("PosXContainer", &Self::_posXContainer);
    d.Bind("PosYContainer", &Self::_posYContainer);
    d.Bind("ScaleText", &Self::_scaleText);
}

void ZoomInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                IPanelHost::WriteLine callback) {
    _instruction = instruction.As<ZoomInstruction>();
    // The read-only flag is not consulted: the code page drops the rows of a read-only chapter.
    Construct(std::move(host), std::move(callback));
    // The ranges are set before UpdateForm puts in the stored positions, and the handlers are
    // subscribed after it, so filling the form does not rewrite the script.
    _posXSlider->SetRange(-MAX_SLIDER_POSITION, MAX_SLIDER_POSITION);
    _posYSlider->SetRange(-MAX_SLIDER_POSITION, MAX_SLIDER_POSITION);
    UpdateForm();
    _scaleInput->OnValueChange.Subscribe(this, &ZoomInstructionPanel::OnScaleChange);
    _timeInput->OnValueChange.Subscribe(this, &ZoomInstructionPanel::OnTimeChange);
    _resetZoomToggle->OnValueChanged.Subscribe(this, &ZoomInstructionPanel::OnResetToggleChanged);
    _posXSlider->OnValueChanged.Subscribe(this, &ZoomInstructionPanel::OnPosXPercentChange);
    _posYSlider->OnValueChanged.Subscribe(this, &ZoomInstructionPanel::OnPosYPercentChange);
}

QString ZoomInstructionPanel::Line() const {
    return _instruction->ToString();
}

void ZoomInstructionPanel::UpdateForm() {
    _resetZoomToggle->SetIsOn(_instruction->IsReset);
    _posXSlider->SetValue(float(_instruction->PosX));
    _posYSlider->SetValue(float(_instruction->PosY));
    _scaleInput->SetValue(_instruction->Scale);
    _timeInput->SetValue(_instruction->Time);
    ShowReset(_instruction->IsReset);
    // The frame is placed once the preview is measured.
    const float size = 1 - float(_instruction->Scale) / SCALE_COEFFICIENT;
    _camera->SetLocalScale({size, size});
    LoadPreview(_instruction->Background);
}

// The time input is not in the list, so it stays available for a reset too.
void ZoomInstructionPanel::ShowReset(bool reset) {
    for (const Ref<SceneObject>& part : {_scaleText, _scaleInput->Owner(), _posXContainer, _posYContainer}) {
        part->SetActive(!reset);
    }
}

// The type and, for animated backgrounds, the copy's width must be stored before UpdateCamera,
// which reads them through WidthRatio. The ready flag is set after it, so once PreviewReady is
// true the coefficients fit this preview.
void ZoomInstructionPanel::OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) {
    ClearPreview();
    _assetType = type;
    const BackgroundPreview preview{id, content, type, _animBackContainer, _previewContainer, nullptr};
    if (type == AssetType::BACKGROUND || type == AssetType::VIDBACK) {
        // A video's still is taken once it is made, and only then is the content destroyed.
        ShowStill(preview, [this, content] {
            UpdateCamera();
            _previewReady = true;
            if (content) {
                content->Destroy();
            }
        });
        return;
    }
    if (const Ref<SceneObject> copy = BackgroundUtils::GenerateAnimBackground(preview)) {
        _animWidth = copy->Width();
    }
    UpdateCamera();
    _previewReady = true;
    if (content) {
        content->Destroy();
    }
}

// Tells how many default screen widths the background spans: a sprite 4096 wide gives 2. A missing
// sprite and the types not named here, videos among them, count as one screen.
float ZoomInstructionPanel::WidthRatio() const {
    if (_assetType == AssetType::BACKGROUND) {
        const Ref<Sprite> sprite = _previewContainer->GetSprite();
        return sprite ? sprite->Size().X / DEFAULT_SCREEN_SIZE : 1;
    }
    if (_assetType == AssetType::BACKGROUNDSLIMANIM || _assetType == AssetType::UNIBACK) {
        return _animWidth / DEFAULT_SCREEN_SIZE;
    }
    return 1;
}

// A coefficient is the offset for one percent, chosen so that at 100 the frame's edge meets the
// preview's edge. With a width ratio of 2, a frame 200 wide and a scale of 0.5, it is (250 - 50) /
// 100 = 2; position 100 then puts the centre at 200 and the right edge at 250.
void ZoomInstructionPanel::UpdateCamera() {
    // The horizontal scale serves the height too: the frame is scaled evenly.
    const float scale = _camera->LocalScale().X;
    _posXCoef = (HALF_PREVIEW_SIZE * WidthRatio() - _camera->Width() * scale * 0.5F) / MAX_SLIDER_POSITION;
    _posYCoef = (HALF_PREVIEW_SIZE - _camera->Height() * scale * 0.5F) / MAX_SLIDER_POSITION;
    _camera->SetAnchoredPosition({_posXCoef * float(_instruction->PosX), _posYCoef * float(_instruction->PosY)});
}

// Resizing changes the room left for movement, so the coefficients are recomputed and the frame is
// moved although PosX and PosY stay the same.
void ZoomInstructionPanel::ScaleCamera(int scale) {
    const float size = 1 - float(scale) / SCALE_COEFFICIENT;
    _camera->SetLocalScale({size, size});
    _posXSlider->SetValue(float(_instruction->PosX));
    _posYSlider->SetValue(float(_instruction->PosY));
    _scaleInput->SetValue(_instruction->Scale);
    UpdateCamera();
}

void ZoomInstructionPanel::OnPosXPercentChange(float value) {
    // The fraction is cut towards zero, 12.9 to 12 and -12.9 to -12. The frame is placed by the
    // stored whole number, so it matches what the script holds.
    _instruction->PosX = int(value);
    _camera->SetAnchoredPosition({_posXCoef * float(_instruction->PosX), _camera->AnchoredPosition().Y});
    RebuildScript();
}

void ZoomInstructionPanel::OnPosYPercentChange(float value) {
    _instruction->PosY = int(value);
    _camera->SetAnchoredPosition({_camera->AnchoredPosition().X, _posYCoef * float(_instruction->PosY)});
    RebuildScript();
}

void ZoomInstructionPanel::OnScaleChange(int value) {
    // Stored before ScaleCamera, which copies the instruction's scale back into the input and
    // would otherwise restore the old one.
    _instruction->Scale = value;
    ScaleCamera(value);
    RebuildScript();
}

void ZoomInstructionPanel::OnTimeChange(int value) {
    _instruction->Time = value;
    RebuildScript();
}

// Position and scale are only hidden, not cleared, so turning the reset off brings the same values
// back.
void ZoomInstructionPanel::OnResetToggleChanged(bool reset) {
    _instruction->IsReset = reset;
    ShowReset(reset);
    RebuildScript();
}

void ZoomInstructionPanel::OnBackgroundChange(const ContentViewModel& item) {
    ClearPreview();
    // Cleared before the load starts, so that a load finishing at once is not marked unready
    // afterwards.
    _previewReady = false;
    _instruction->Background = item.Id;
    LoadPreview(item.Id);
    RebuildScript();
}

} // namespace Taleon::Editor

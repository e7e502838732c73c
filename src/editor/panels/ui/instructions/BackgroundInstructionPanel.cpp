/*
 * Edits a background row and mirrors its pan and pre-zoom as two frames over a small preview. Init
 * fills the controls and starts the loading through ShowBackground; OnPreviewLoaded later measures
 * the picture and recomputes the geometry. Frame positions come from a start offset and per-step
 * factors, which depend on the picture's width, the frame's size and the zoom scale, so these must
 * be settled before a frame is moved. Handlers store the new value in _instruction before they
 * call InvokeCallback.
 */
#include "editor/panels/ui/instructions/BackgroundInstructionPanel.h"

#include "editor/panels/ui/instructions/PanelText.h"
#include "editor/script/model/instructions/BackgroundInstructions.h"
#include "platform/scene/Sprite.h"
#include "ui/forms/Inputs.h"

#include <QSizeF>

#include <algorithm>

namespace Taleon::Editor {

void BackgroundInstructionPanel::Describe(Describer<BackgroundInstructionPanel>& d) {
    using Self = BackgroundInstructionPanel;
    DescribeBackground(d, "UI/ChapterEditor/Settings/pfChangeBackground.prefab@main");
    d.Bind("BackgroundText", &Self::_backgroundText);
    d.Bind("ChangeButton", &Self::_changeButton);
    d.Bind("ElementsButton", &Self::_elementsButton);
    d.Bind("Camera", &Self::_camera);
    d.Bind("ZoomCamera", &Self::_zoomCamera);
    d.Bind("PanSlider", &Self::_panSlider);
    d.Bind("PanToggle", &Self::_panToggle);
    d.Bind("InSlider", &Self::_inSlider);
    d.Bind("InToggle", &Self::_inToggle);
    d.Bind("OutSlider", &Self::_outSlider);
    d.Bind("OutToggle", &Self::_outToggle);
    d.Bind("InContainer", &Self::_inContainer);
    d.Bind("TodoInput", &Self::_todoInput);
    d.Bind("TodoToggle", &Self::_todoToggle);
    d.Bind("PreZoomToggle", &Self::_zoomToggle);
    d.Bind("ZoomXSlider", &Self::_zoomXSlider);
    d.Bind("ZoomYSlider", &Self::_zoomYSlider);
    d.Bind("ZoomScaleInput", &Self::_scaleInput);
    d.Bind("ZoomXContainer", &Self::_zoomXContainer);
    d.Bind("ZoomYContainer", &Self::_zoomYContainer);
    d.Bind("ZoomScaleContainer", &Self::_zoomScaleContainer);
    d.OnClick("ElementsButton", &Self::OnElementsClick);
    d.OnToggle("PanToggle", &Self::OnPanToggle);
    d.OnToggle("InToggle", &Self::OnInToggle);
    d.OnToggle("OutToggle", &Self::OnOutToggle);
    d.OnToggle("TodoToggle", &Self::OnTodoToggle);
    d.OnToggle("PreZoomToggle", &Self::OnPreZoomToggle);
}

void BackgroundInstructionPanel::Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host,
                                      IPanelHost::WriteLine callback) {
    _instruction = instruction.As<BackgroundInstruction>();
    Construct(std::move(host), std::move(callback));
    // UpdateForm may put a negative position such as -40 into these sliders, so the range from
    // -100 to 100 has to be set first.
    _zoomXSlider->SetRange(-MAX_SLIDER_POSITION, MAX_SLIDER_POSITION);
    _zoomYSlider->SetRange(-MAX_SLIDER_POSITION, MAX_SLIDER_POSITION);
    // Until a preview is measured, a background of the default width fills the preview.
    CalculateCameraStep(DEFAULT_SCREEN_SIZE, DEFAULT_SCREEN_SIZE);
    UpdateForm();
    // The handlers are subscribed only after UpdateForm has filled the controls, so loading a row
    // is not mistaken for editing it.
    _zoomXSlider->OnValueChanged.Subscribe(this, &BackgroundInstructionPanel::OnZoomPosXPercentChange);
    _zoomYSlider->OnValueChanged.Subscribe(this, &BackgroundInstructionPanel::OnZoomPosYPercentChange);
    _scaleInput->OnValueChange.Subscribe(this, &BackgroundInstructionPanel::OnScaleChange);
    _todoInput->OnTextValueChanged.Subscribe(this, &BackgroundInstructionPanel::OnTodoTextChange);
    _panSlider->OnValueChanged.Subscribe(this, &BackgroundInstructionPanel::OnPanChange);
    _inSlider->OnValueChanged.Subscribe(this, &BackgroundInstructionPanel::OnInChange);
    _outSlider->OnValueChanged.Subscribe(this, &BackgroundInstructionPanel::OnOutChange);
    _inited = true;
}

QString BackgroundInstructionPanel::Line() const {
    return _instruction->ToString();
}

void BackgroundInstructionPanel::UpdateForm() {
    const bool readOnly = Readonly();
    const std::pair<Ref<PercentSlider>, int> sliders[] = {
        {_panSlider, _instruction->Pan}, {_inSlider, _instruction->In}, {_outSlider, _instruction->Out}};
    for (const auto& [slider, value] : sliders) {
        slider->SetValue(value);
        slider->SetInteractable(!readOnly);
    }
    _todoInput->SetText(CleanPanelText(_instruction->Todo));
    _todoInput->SetInteractable(!readOnly);

    // Set without notice, so the handlers run by hand: what a switched-off toggle hides is hidden.
    _todoToggle->SetIsOnWithoutNotify(!_instruction->Todo.isEmpty());
    // When the note is empty this hides the input and clears text that is already empty. Nothing
    // is written, because _inited is still false during Init.
    OnTodoToggle(_todoToggle->IsOn());
    const std::pair<Ref<Toggle>, const ScriptInt*> toggles[] = {
        {_panToggle, &_instruction->Pan}, {_inToggle, &_instruction->In}, {_outToggle, &_instruction->Out}};
    for (const auto& [toggle, value] : toggles) {
        // Only a value that is left out switches its toggle off; a kept text such as "$x" stays on.
        if (*value == IGNORE && !value->Written()) {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    _panSlider->Owner()->SetActive(_panToggle->IsOn());
    _inSlider->Owner()->SetActive(_inToggle->IsOn());
    _outSlider->Owner()->SetActive(_outToggle->IsOn());
    for (const Ref<Toggle>& toggle : {_panToggle, _inToggle, _outToggle, _todoToggle, _zoomToggle}) {
        toggle->SetInteractable(!readOnly);
    }
    // A pan that is left out is -1, which MoveCamera clamps to 0, so the frame rests at the start
    // of the picture.
    MoveCamera(_instruction->Pan);

    // The scale comes first because UpdateZoomCamera, further down, derives its factors from the
    // scaled frame.
    ScaleZoomCamera(_instruction->ZoomScale);
    _zoomXSlider->SetValue(float(_instruction->ZoomPosX));
    _zoomYSlider->SetValue(float(_instruction->ZoomPosY));
    _zoomToggle->SetIsOnWithoutNotify(_instruction->IsPreZoom);
    ShowZoom(_instruction->IsPreZoom);
    UpdateZoomCamera();

    ShowBackground(_instruction->Name);
    _changeButton->SetActive(!readOnly);
    _elementsButton->SetActive(!readOnly);
    _scaleInput->SetValue(_instruction->ZoomScale);
}

void BackgroundInstructionPanel::OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) {
    ClearPreview();
    // Stored before either branch runs, since CalculateZoomCameraXCoef chooses its width ratio by
    // this type.
    _assetType = type;
    const BackgroundPreview preview{id, content, type, _animBackContainer, _previewContainer, _instruction};
    // Still pictures and video backgrounds finish inside the ShowStill callback, which calls
    // UpdatePreviewAfter itself. The other types are finished directly below.
    if (type == AssetType::BACKGROUND || type == AssetType::VIDBACK) {
        GenerateBackgroundTemplate(preview);
        return;
    }
    GenerateAnimBackgroundTemplate(preview);
    UpdatePreviewAfter(content);
}

void BackgroundInstructionPanel::GenerateBackgroundTemplate(const BackgroundPreview& preview) {
    // The lambda holds its own reference to the content, because the static image is read from it
    // when the callback runs. The content is destroyed only after its sizes have been used.
    ShowStill(preview, [this, content = preview.Content] {
        const Ref<SceneObject> holder =
            content ? content->FindDescendant(BackgroundUtils::STATIC_CONTAINER_NAME) : nullptr;
        const Ref<Image> image = holder ? holder->GetComponent<Image>() : nullptr;
        const Ref<Sprite> sprite = image ? image->GetSprite() : nullptr;
        const Ref<Sprite> shown = _previewContainer->GetSprite();
        if (!sprite || !shown) {
            // Without its picture the frames keep their geometry.
            if (content) {
                content->Destroy();
            }
            return;
        }
        // The frames are sized before the step is calculated, because the step subtracts the
        // camera frame's width.
        FitFramesTo(QSizeF(shown->Size().X, shown->Size().Y));
        CalculateCameraStep(sprite->Size().X, shown->Size().X);
        UpdatePreviewAfter(content);
    });
}

void BackgroundInstructionPanel::GenerateAnimBackgroundTemplate(const BackgroundPreview& preview) {
    if (const Ref<SceneObject> copy = BackgroundUtils::GenerateAnimBackground(preview)) {
        // If no copy was generated, the last known width stays in use; at first that is the
        // default of 2048.
        _animWidth = copy->Width();
    }
    CalculateCameraStep(DEFAULT_SCREEN_SIZE, _animWidth);
}

void BackgroundInstructionPanel::UpdatePreviewAfter(const Ref<SceneObject>& content) {
    // The frames are moved again because the offset and factors may have changed since UpdateForm
    // placed them, while the row's values have not.
    MoveCamera(_instruction->Pan);
    UpdateZoomCamera();
    if (content) {
        content->Destroy();
    }
    _previewShown = true;
}

void BackgroundInstructionPanel::FitFramesTo(QSizeF picture) {
    // Guards the division below: a picture without width or height leaves the frames as they are.
    if (picture.width() <= 0 || picture.height() <= 0) {
        return;
    }
    // The picture keeps its proportions inside the square preview.
    _pictureHeight = float(PREVIEW_SIZE * std::min(1.0, picture.height() / picture.width()));
    const Vector2 frame(_pictureHeight * STAGE_ASPECT, _pictureHeight);
    _camera->SetSizeDelta(frame);
    _zoomCamera->SetSizeDelta(frame);
}

void BackgroundInstructionPanel::CalculateCameraStep(float width, float preferredWidth) {
    if (width <= 0) {
        return;
    }
    // A width above 2048 cancels out and gives 250. Otherwise preferredWidth decides: 1024 against
    // a width of 2048 is shown 125 wide and starts at 62.5, while 4096 is 500 wide and starts at
    // -125, reaching past the preview on both sides.
    const float shown = (width > DEFAULT_SCREEN_SIZE ? width : preferredWidth) * PREVIEW_SIZE / width;
    _cameraMin = (PREVIEW_SIZE - shown) / 2;
    // One hundred steps carry the frame from the left edge of the picture to its right edge. With
    // 250 shown and a frame 140.625 wide, a step is 1.09375, so a pan of 100 moves it by 109.375.
    _cameraStep = (shown - _camera->SizeDelta().X) / MAX_SLIDER_POSITION;
}

void BackgroundInstructionPanel::MoveCamera(int value) {
    const int percent = std::clamp(value, 0, MAX_SLIDER_POSITION);
    _camera->SetAnchoredPosition({_cameraMin + _cameraStep * float(percent), 0});
}

void BackgroundInstructionPanel::ScaleZoomCamera(int scale) {
    // A larger zoom means a smaller frame: a scale of 0 keeps the full size and 20 gives 0.8. The
    // division is done in float, so the fraction survives.
    const float size = 1 - float(scale) / SCALE_COEFFICIENT;
    _zoomCamera->SetLocalScale({size, size});
}

float BackgroundInstructionPanel::CalculateZoomCameraXCoef() const {
    float ratio = 1;
    if (_assetType == AssetType::BACKGROUND) {
        if (const Ref<Sprite> sprite = _previewContainer->GetSprite()) {
            ratio = sprite->Size().X / DEFAULT_SCREEN_SIZE;
        }
    } else if (_assetType == AssetType::BACKGROUNDSLIMANIM || _assetType == AssetType::UNIBACK) {
        ratio = _animWidth / DEFAULT_SCREEN_SIZE;
    }
    // Gives the distance per step that puts the frame's edge on the picture's edge at 100. With a
    // ratio of 1, a frame 140.625 wide and a local scale of 0.8, that is (125 - 56.25) / 100 =
    // 0.6875. At position 100 the centre is at 68.75 and the edge at 125.
    return (ratio * HALF_PREVIEW_SIZE - _zoomCamera->Width() * _zoomCamera->LocalScale().X / 2) / MAX_SLIDER_POSITION;
}

float BackgroundInstructionPanel::CalculateZoomCameraYCoef() const {
    // The horizontal scale serves the height too: the frame is scaled evenly.
    return (_pictureHeight / 2 - _zoomCamera->Height() * _zoomCamera->LocalScale().X / 2) / MAX_SLIDER_POSITION;
}

void BackgroundInstructionPanel::UpdateZoomCamera() {
    _posXCoef = CalculateZoomCameraXCoef();
    _posYCoef = CalculateZoomCameraYCoef();
    MoveZoomCamera(_instruction->ZoomPosX, _instruction->ZoomPosY);
}

void BackgroundInstructionPanel::MoveZoomCamera(int x, int y) {
    _zoomCamera->SetAnchoredPosition({_posXCoef * float(x), _posYCoef * float(y)});
}

void BackgroundInstructionPanel::MoveZoomXCamera(int x) {
    // The other axis keeps its current coordinate, so moving one slider does not disturb what the
    // other has set.
    _zoomCamera->SetAnchoredPosition({_posXCoef * float(x), _zoomCamera->AnchoredPosition().Y});
}

void BackgroundInstructionPanel::MoveZoomYCamera(int y) {
    _zoomCamera->SetAnchoredPosition({_zoomCamera->AnchoredPosition().X, _posYCoef * float(y)});
}

void BackgroundInstructionPanel::ShowZoom(bool on) {
    for (const Ref<SceneObject>& part : {_zoomCamera, _zoomXSlider->Owner(), _zoomYSlider->Owner(), _zoomXContainer,
                                         _zoomYContainer, _zoomScaleContainer}) {
        part->SetActive(on);
    }
    // The entrance controls and the pre-zoom controls take turns: showing one group hides the
    // other.
    _inContainer->SetActive(!on);
}

void BackgroundInstructionPanel::InvokeIfInited() const {
    if (_inited) {
        InvokeCallback();
    }
}

void BackgroundInstructionPanel::OnPanChange(int pan) {
    _instruction->Pan = pan;
    MoveCamera(pan);
    InvokeCallback();
}

void BackgroundInstructionPanel::OnInChange(int in) {
    _instruction->In = in;
    InvokeCallback();
}

void BackgroundInstructionPanel::OnOutChange(int out) {
    _instruction->Out = out;
    InvokeCallback();
}

void BackgroundInstructionPanel::OnPanToggle(bool on) {
    _panSlider->Owner()->SetActive(on);
    // Switching off stores -1 in the row but leaves the slider alone. With the slider at 40, the
    // row goes to -1, the frame returns to the start, and switching on again restores 40.
    _instruction->Pan = on ? _panSlider->Value() : IGNORE;
    MoveCamera(_instruction->Pan);
    InvokeIfInited();
}

void BackgroundInstructionPanel::OnInToggle(bool on) {
    _inSlider->Owner()->SetActive(on);
    _instruction->In = on ? _inSlider->Value() : IGNORE;
    InvokeIfInited();
}

void BackgroundInstructionPanel::OnOutToggle(bool on) {
    _outSlider->Owner()->SetActive(on);
    _instruction->Out = on ? _outSlider->Value() : IGNORE;
    InvokeIfInited();
}

void BackgroundInstructionPanel::OnTodoToggle(bool on) {
    _todoInput->Owner()->SetActive(on);
    // Unlike the pan, entrance and exit toggles, switching this one off discards the value: both
    // the input and the row lose the note.
    if (!on) {
        _todoInput->SetText(QString());
        _instruction->Todo.clear();
    }
    InvokeIfInited();
}

void BackgroundInstructionPanel::OnTodoTextChange(const QString& text) {
    _instruction->Todo = CleanPanelText(text);
    InvokeCallback();
}

void BackgroundInstructionPanel::OnPreZoomToggle(bool on) {
    ShowZoom(on);
    _instruction->IsPreZoom = on;
    InvokeIfInited();
}

void BackgroundInstructionPanel::OnZoomPosXPercentChange(float x) {
    // The cast cuts towards zero, so 12.9 becomes 12 and -12.9 becomes -12. The frame follows the
    // stored whole number, not the slider's exact value.
    _instruction->ZoomPosX = int(x);
    MoveZoomXCamera(_instruction->ZoomPosX);
    InvokeCallback();
}

void BackgroundInstructionPanel::OnZoomPosYPercentChange(float y) {
    _instruction->ZoomPosY = int(y);
    MoveZoomYCamera(_instruction->ZoomPosY);
    InvokeCallback();
}

void BackgroundInstructionPanel::OnScaleChange(int value) {
    _instruction->ZoomScale = value;
    InvokeCallback();
    // The frame must be rescaled before UpdateZoomCamera, which reads the local scale. In the
    // reverse order the factors would belong to the previous scale, and the frame would miss the
    // picture's edge at the ends of the sliders.
    ScaleZoomCamera(value);
    UpdateZoomCamera();
}

void BackgroundInstructionPanel::OnBackgroundChange(const ContentViewModel& item) {
    // The element sets stay: the author may pick a background that has the same elements.
    _instruction->Name = item.Id;
    ShowBackground(item.Id);
    InvokeCallback();
}

void BackgroundInstructionPanel::OnElementsClick() {
    OpenElements(_instruction->Name, _instruction->Shown, _instruction->Hidden);
}

void BackgroundInstructionPanel::OnBackgroundObjectChange(const ElementSet& shown, const ElementSet& hidden) {
    _instruction->Shown = shown;
    _instruction->Hidden = hidden;
    InvokeCallback();
    BaseBacgroundInstructionPanel::OnBackgroundObjectChange(shown, hidden);
    // The name is unchanged, but the background is shown again after both element sets have been
    // stored in the row.
    ShowBackground(_instruction->Name);
}

} // namespace Taleon::Editor

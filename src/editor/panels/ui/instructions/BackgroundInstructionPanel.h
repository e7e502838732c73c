#pragma once

#include "editor/panels/ui/instructions/BaseBacgroundInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"

namespace Taleon {
class NumericInput;
class PercentSlider;
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class BackgroundInstruction;
class IScriptInstruction;

/// Edits a "*background" row: the background and its elements, the pan, entrance and exit, a todo note and the
/// pre-zoom. Its preview is 250 units wide: the camera frame moves with the pan, the pre-zoom frame with the zoom
/// position and scale.
class BackgroundInstructionPanel final : public BaseBacgroundInstructionPanel {
public:
    static constexpr int PREVIEW_SIZE = 250;
    static constexpr int HALF_PREVIEW_SIZE = 125;
    static constexpr int DEFAULT_SCREEN_SIZE = 2048;
    static constexpr int MAX_SLIDER_POSITION = 100;
    static constexpr int SCALE_COEFFICIENT = 100;
    static constexpr int IGNORE = -1;
    /// The story's stage, width by height: a background fills its height, so a frame is as tall as the picture.
    static constexpr float STAGE_ASPECT = 1080.0F / 1920.0F;

    static void Describe(Describer<BackgroundInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnPanChange(int pan);
    void OnInChange(int in);
    void OnOutChange(int out);
    void OnPanToggle(bool on);
    void OnInToggle(bool on);
    void OnOutToggle(bool on);
    void OnTodoToggle(bool on);
    void OnTodoTextChange(const QString& text);
    void OnPreZoomToggle(bool on);
    void OnZoomPosXPercentChange(float x);
    void OnZoomPosYPercentChange(float y);
    void OnScaleChange(int value);
    void OnElementsClick();
    void OnBackgroundChange(const ContentViewModel& item) override;

    /// Whether the preview of the row's background is in place.
    bool PreviewReady() const { return _previewShown; }
    float CameraMin() const { return _cameraMin; }
    float CameraStep() const { return _cameraStep; }

private:
    QString Line() const override;
    void UpdateForm();
    void OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) override;
    void OnBackgroundObjectChange(const ElementSet& shown, const ElementSet& hidden) override;
    void GenerateBackgroundTemplate(const BackgroundPreview& preview);
    void GenerateAnimBackgroundTemplate(const BackgroundPreview& preview);
    void UpdatePreviewAfter(const Ref<SceneObject>& content);
    void ShowZoom(bool on);
    void MoveCamera(int value);
    void CalculateCameraStep(float width, float preferredWidth);
    void UpdateZoomCamera();
    float CalculateZoomCameraXCoef() const;
    float CalculateZoomCameraYCoef() const;
    void ScaleZoomCamera(int scale);
    void MoveZoomCamera(int x, int y);
    void MoveZoomXCamera(int x);
    void MoveZoomYCamera(int y);
    void InvokeIfInited() const;

    Ref<SceneObject> _changeButton;
    Ref<SceneObject> _elementsButton;
    Ref<SceneObject> _camera;
    Ref<SceneObject> _zoomCamera;
    Ref<PercentSlider> _panSlider;
    Ref<Toggle> _panToggle;
    Ref<PercentSlider> _inSlider;
    Ref<Toggle> _inToggle;
    Ref<PercentSlider> _outSlider;
    Ref<Toggle> _outToggle;
    Ref<SceneObject> _inContainer;
    Ref<TextInput> _todoInput;
    Ref<Toggle> _todoToggle;
    Ref<Toggle> _zoomToggle;
    Ref<Slider> _zoomXSlider;
    Ref<Slider> _zoomYSlider;
    Ref<NumericInput> _scaleInput;
    Ref<SceneObject> _zoomXContainer;
    Ref<SceneObject> _zoomYContainer;
    Ref<SceneObject> _zoomScaleContainer;
    Ref<BackgroundInstruction> _instruction;
    float _cameraMin = 0;
    float _cameraStep = 0;
    float _posXCoef = 1;
    float _posYCoef = 1;
    AssetType _assetType = AssetType::BACKGROUND;
    float _animWidth = DEFAULT_SCREEN_SIZE;
    /// How high the picture is drawn in the preview; the frames are as high.
    float _pictureHeight = PREVIEW_SIZE;
    bool _inited = false;

    /// Sizes both frames to what the stage shows of a picture of that many pixels.
    void FitFramesTo(QSizeF picture);
};

} // namespace Taleon::Editor

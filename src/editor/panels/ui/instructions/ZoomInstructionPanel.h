#pragma once

#include "editor/panels/ui/instructions/BaseBacgroundInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"

namespace Taleon {
class NumericInput;
} // namespace Taleon

namespace Taleon::Editor {

class IScriptInstruction;
class ZoomInstruction;

/// Edits a "*zoom" row: the background, the position and scale of the zoomed view, its time, or the return to the
/// whole view. The preview's camera frame, anchored at its centre, marks what the zoom shows.
class ZoomInstructionPanel final : public BaseBacgroundInstructionPanel {
public:
    static constexpr int HALF_PREVIEW_SIZE = 125;
    static constexpr int SCALE_COEFFICIENT = 100;
    static constexpr int MAX_SLIDER_POSITION = 100;
    static constexpr int DEFAULT_SCREEN_SIZE = 2048;

    static void Describe(Describer<ZoomInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnPosXPercentChange(float value);
    void OnPosYPercentChange(float value);
    void OnScaleChange(int value);
    void OnTimeChange(int value);
    void OnResetToggleChanged(bool reset);
    void OnBackgroundChange(const ContentViewModel& item) override;

    bool PreviewReady() const { return _previewReady; }
    float PosXCoef() const { return _posXCoef; }
    float PosYCoef() const { return _posYCoef; }

private:
    QString Line() const override;
    void UpdateForm();
    void ShowReset(bool reset);
    void OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) override;
    void UpdateCamera();
    void ScaleCamera(int scale);
    float WidthRatio() const;
    void RebuildScript() const { InvokeCallback(); }

    Ref<SceneObject> _camera;
    Ref<Slider> _posXSlider;
    Ref<Slider> _posYSlider;
    Ref<NumericInput> _scaleInput;
    Ref<NumericInput> _timeInput;
    Ref<Toggle> _resetZoomToggle;
    Ref<SceneObject> _posXContainer;
    Ref<SceneObject> _posYContainer;
    Ref<SceneObject> _scaleText;
    Ref<ZoomInstruction> _instruction;
    float _posXCoef = 1;
    float _posYCoef = 1;
    AssetType _assetType = AssetType::BACKGROUND;
    float _animWidth = DEFAULT_SCREEN_SIZE;
    bool _previewReady = false;
};

} // namespace Taleon::Editor

#pragma once

#include "editor/script/model/IPanelHost.h"
#include "ui/Controller.h"

namespace Taleon {
class NumericInput;
class PercentSlider;
} // namespace Taleon

namespace Taleon::Editor {

class CameraInstruction;
class IScriptInstruction;

/// Edits a "*camera" row: the pan in percent, the duration and the fade out. The simplest panel, and the model of
/// the others: fill the controls, then listen, and write the whole line after every change.
class CameraInstructionPanel final : public Component {
public:
    static void Describe(Describer<CameraInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnPositionChange(int pan);
    void OnTimeChange(int duration);
    void OnOutFadeToggle(bool outFade);

private:
    void InvokeCallback() const;

    Ref<PercentSlider> _positionSlider;
    Ref<NumericInput> _timeInput;
    Ref<Toggle> _outFadeToggle;
    Ref<CameraInstruction> _instruction;
    IPanelHost::WriteLine _callback;
};

} // namespace Taleon::Editor

#pragma once

#include "editor/panels/ui/instructions/BaseBacgroundInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"

namespace Taleon {
class Dropdown;
class NumericInput;
} // namespace Taleon

namespace Taleon::Editor {

class IScriptInstruction;
class ShakeBackgroundInstruction;

/// Edits a "*bShake" row: the background, the kind of shake, its time, forces, vibrato, randomness and fade. The
/// preview plays the shake with the story player's own routine, one at a time. Its inputs listen while they fill, so
/// opening a row writes it back in its canonical form; a kind in any letter case is kept until another is picked.
class ShakeBackgroundInstructionPanel final : public BaseBacgroundInstructionPanel {
public:
    static constexpr auto SHAKE_POSTFIX = "Shake";

    static void Describe(Describer<ShakeBackgroundInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnTypeDropdownChanged(int index, const QString& key);
    void OnRandomSliderChanged(float value);
    void OnHideActorToggleChanged(bool on);
    void OnFadeOutToggleChanged(bool on);
    void OnDurationChange(int value);
    void OnForceXChange(int value);
    void OnForceYChange(int value);
    void OnVibratoChange(int value);
    void OnBackgroundChange(const ContentViewModel& item) override;
    Task<> OnShakePreviewClick();

    bool IsShaking() const { return _isShaking; }

private:
    QString Line() const override;
    void UpdateForm();
    void UpdateValuesFromInstruction();
    void UpdateTypeDropdown();
    void OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) override;
    void RebuildScript() const { InvokeCallback(); }

    Ref<SceneObject> _backgroundContainer;
    Ref<Dropdown> _typeDropdown;
    Ref<Toggle> _hideActorToggle;
    Ref<NumericInput> _durationInput;
    Ref<NumericInput> _forceXInput;
    Ref<NumericInput> _forceYInput;
    Ref<NumericInput> _vibratoInput;
    Ref<Slider> _randomSlider;
    Ref<Toggle> _fadeOutToggle;
    Ref<ShakeBackgroundInstruction> _instruction;
    bool _isShaking = false;
};

} // namespace Taleon::Editor

#pragma once

#include "editor/script/model/IPanelHost.h"
#include "ui/Controller.h"

namespace Taleon {
class AssetDescriptorAccess;
class Dropdown;
class NumericInput;
} // namespace Taleon

namespace Taleon::Editor {

class EffectInstruction;
class IScriptInstruction;
class VideoSettingsInstruction;

/// Edits an "*effect" row: the effect, one of the catalogue's effect assets. An effect that the list lacks stays in
/// the row until another is picked.
class EffectInstructionPanel final : public Component {
public:
    static void Describe(Describer<EffectInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnEffectSelected(int index, const QString& key);

private:
    Ref<AssetDescriptorAccess> _descriptorAccess;
    Ref<Dropdown> _effectDropdown;
    Ref<EffectInstruction> _instruction;
    IPanelHost::WriteLine _callback;
    bool _inited = false;
};

/// Edits a "*videoSettings" row: whether the video loops and how long it holds. Selecting the row writes it in its
/// canonical form at once.
class VideoSettingsInstructionPanel final : public Component {
public:
    static void Describe(Describer<VideoSettingsInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnTimeChange(int time);
    void OnPanToggle(bool value);

private:
    void Start() override;
    void InvokeCallback() const;

    Ref<Toggle> _onceCheck;
    Ref<NumericInput> _timeInput;
    Ref<VideoSettingsInstruction> _instruction;
    IPanelHost::WriteLine _callback;
};

} // namespace Taleon::Editor

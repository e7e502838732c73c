#pragma once

#include "editor/script/model/IPanelHost.h"
#include "ui/Controller.h"

namespace Taleon {
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class BeepInstruction;
class IScriptInstruction;

/// Edits a "*beep" row: the delay, the repeats and the platforms. Opening a row writes it back in its full form.
/// Read-only is left to the code page, which ignores the rows of a read-only chapter.
class BeepInstructionPanel final : public Component {
public:
    static void Describe(Describer<BeepInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnRepeatsChanged(const QString& text);
    void OnDelayChanged(const QString& text);
    void ChangeAndroidPlatform(bool on);
    void ChangeIosPlatform(bool on);

private:
    void UpdateForm();
    void InvokeCallback() const;

    Ref<TextInput> _repeatsInput;
    Ref<TextInput> _delayInput;
    Ref<Toggle> _androidToggle;
    Ref<Toggle> _iosToggle;
    Ref<BeepInstruction> _instruction;
    IPanelHost::WriteLine _callback;
    bool _inited = false;
};

} // namespace Taleon::Editor

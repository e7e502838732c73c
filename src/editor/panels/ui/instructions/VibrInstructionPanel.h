#pragma once

#include "editor/script/model/IPanelHost.h"
#include "ui/Controller.h"

namespace Taleon {
class TextInput;
class UIService;
} // namespace Taleon

namespace Taleon::Editor {

class IScriptInstruction;
class VibrInstruction;

/// One pause and vibration of a "*vibr" pattern. Rows share the panel's instruction, and each rewrites the pattern's
/// pair at its place `_id`.
class VibrInstructionPanelItem final : public Component {
public:
    static constexpr int DIVIDER = 2;

    enum class LineOperation { UPDATE = 0, DELETE = 1, EDIT = 2 };

    static void Describe(Describer<VibrInstructionPanelItem>& d);
    void Init(int id, const Ref<VibrInstruction>& instruction, IPanelHost::WriteLine callback, Action<> onAdd,
              Action<> onDelete);

    void UpdateId(int id);
    void SetLast(bool isLast);
    void Disable();
    void OnAddClick();
    void OnDeleteClick();
    void OnTimeChanged(const QString& text);

    int Id() const { return _id; }
    bool Enabled = true;

private:
    void CurrentLine(LineOperation operation, int delay, int vibration);
    void AddNewLine();
    void InvokeCallback() const;

    IPanelHost::WriteLine _callback;
    Action<> _onDelete;
    Action<> _onAdd;
    Ref<VibrInstruction> _instruction;
    int _id = 0;
    Ref<UILabel> _countItemText;
    Ref<TextInput> _delayInput;
    Ref<TextInput> _vibrationInput;
    Ref<SceneObject> _addButton;
    Ref<SceneObject> _delButton;
};

/// Edits a "*vibr" row: one vibration, or a pattern of pauses and vibrations played a number of times. Opening a row
/// writes it back in its full form, an odd pattern completed by a last 0. Read-only is left to the code page.
class VibrInstructionPanel final : public Component {
public:
    static constexpr int DIVIDER = 2;

    static void Describe(Describer<VibrInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void ChangeSpecialToggle(bool value);
    void ChangeSingleToggle(bool value);
    void OnSingleVibrationsChanged(const QString& text);
    void OnSpecialRepeatsChanged(const QString& text);

    /// The rows, in pattern order; deleted ones stay until the next row is added.
    const std::vector<Ref<VibrInstructionPanelItem>>& Items() const { return _listItems; }

private:
    void UpdateForm();
    Task<> UpdateSpecialList();
    Task<> AddItem();
    void OnRecountElement();
    Task<Ref<VibrInstructionPanelItem>> CreateItem(int id);
    void InvokeCallback() const;

    Ref<UIService> _uiService;
    Ref<SceneObject> _specialInfo;
    Ref<SceneObject> _singleInfo;
    Ref<SceneObject> _specialScroll;
    Ref<SceneObject> _specialItemsContainer;
    Ref<Toggle> _specialToggle;
    Ref<Toggle> _singleToggle;
    Ref<TextInput> _vibrationInput;
    Ref<TextInput> _repeatsInput;
    IPanelHost::WriteLine _callback;
    Ref<VibrInstruction> _instruction;
    std::vector<Ref<VibrInstructionPanelItem>> _listItems;
    bool _isUpdating = false;
    bool _inited = false;
};

} // namespace Taleon::Editor

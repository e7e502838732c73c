#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

/// One prize of the wheel slot being edited, captioned by its place among the slot's prizes. The last row has the
/// button that adds a prize; a deleted row only hides and marks itself disabled, and its owner then renumbers.
class FortuneWardrobeSelectItem final : public Component {
public:
    static void Describe(Describer<FortuneWardrobeSelectItem>& d);
    void Init(int id, Action<int> onClick, Action<> onAdd, Action<> onDelete);

    void UpdateId(int id);
    void SetLast(bool isLast);
    /// Highlights the row when it is the one of `itemId`.
    void SelectItem(int itemId);
    void Disable();

    void OnClick();
    void OnAddClick();
    void OnDeleteClick();

    int Id() const { return _id; }
    bool Enabled() const { return _enabled; }

private:
    Ref<IL10nService> _translator;
    Ref<UILabel> _countItemText;
    Ref<Image> _mainList;
    Ref<SceneObject> _addButton;
    int _id = 0;
    Action<int> _onClick;
    Action<> _onAdd;
    Action<> _onDelete;
    bool _enabled = true;
};

} // namespace Taleon::Editor

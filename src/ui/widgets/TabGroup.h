#pragma once

#include "platform/base/Enums.h"
#include "ui/binding/MethodBindings.h"

namespace Taleon {

class TabGroup;

enum class TabSelectionState { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };
ENUM_TABLE(TabSelectionState, NORMAL, HIGHLIGHTED, PRESSED, DISABLED)

/// One tab of a TabGroup. It shows its state through its animator's parameters "Highlighted", "Pressed" and "Disabled",
/// and through its template's `selected`, where it has those. Settings: `content`, shown while it is pressed.
class TabElement final : public Component {
public:
    TabSelectionState SelectionState() const { return _selectionState; }
    void SetSelectionState(TabSelectionState state);
    QString Label() const;
    void SetLabel(const QString& text);

    WeakRef<TabGroup> Group;
    Ref<SceneObject> Content;
    /// After a click has been handled.
    Event<> OnPointerUpEvent;

private:
    void OnAttached() override;
    void Highlight(bool on);

    TabSelectionState _selectionState = TabSelectionState::NORMAL;
};

/// Keeps exactly one of the tabs below it pressed. What is asked of it before its first frame is done then.
class TabGroup final : public Component, public ITabsWidget {
public:
    void ToggleTab(const Ref<SceneObject>& tab);
    void ToggleTabByName(const QString& name);
    void AddTab(const Ref<SceneObject>& tab, bool selected = false);
    void AddTabByIndex(const Ref<SceneObject>& tab, int index);
    void RemoveTab(const QString& name);
    void RemoveAllTabs();

    int FindTabIndex(const Ref<TabElement>& tab) const;
    /// Null outside the list.
    Ref<TabElement> FindTabByIndex(int index) const;
    Ref<SceneObject> Selected() const { return _selected; }
    std::vector<Ref<TabElement>> TabItems() const { return _tabItems; }

    Event<Ref<SceneObject>> OnTabSelected;
    bool Disabled = false;

private:
    void Start() override;
    void AttachTab(const Ref<TabElement>& tab, size_t index);
    Ref<TabElement> FindByName(const QString& name) const;

    std::vector<Ref<TabElement>> _tabItems;
    std::vector<std::pair<Ref<TabElement>, bool>> _deferredAddTabs;
    Ref<SceneObject> _selected;
    Ref<SceneObject> _deferredSelect;
    bool _inited = false;
};

} // namespace Taleon

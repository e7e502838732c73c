/*
 * Runs a row of tabs of which one is chosen and shows its content. A click on a tab goes to its
 * group, whose ToggleTab marks the chosen tab, hides the other contents and then tells the
 * listeners. Until Start has run, added tabs and selections are only stored; Start collects the
 * child tabs, adds the stored ones and makes the first selection.
 */
#include "ui/widgets/TabGroup.h"

#include "core/util/StringExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/scene/TemplateSettings.h"
#include "ui/widgets/Buttons.h"

namespace Taleon {

REGISTER_COMPONENT(TabElement);
REGISTER_COMPONENT(TabGroup);

namespace {

Ref<TabElement> RequireTabElement(const Ref<SceneObject>& tab) {
    const auto element = tab->GetComponent<TabElement>();
    if (!element) {
        throw NullReferenceException("Incorrect tab element");
    }
    return element;
}

} // namespace

void TabElement::OnAttached() {
    Content = ObjectSetting(*this, "content");
    Owner()->SetRaycastTarget(true);
    const QmlObject view = Owner()->View();
    for (const char* changed : {"pressedChanged", "hoveredChanged"}) {
        // Either signal reads both flags, so the highlight stays while the tab is still pressed or
        // hovered.
        view.Connect(changed, this,
                     [this, view] { Highlight(view.Read<bool>("pressed") || view.Read<bool>("hovered")); });
    }
    view.Connect("clicked", this, [this] {
        if (Group) {
            Group->ToggleTab(Owner());
        }
        OnPointerUpEvent();
    });
}

void TabElement::Highlight(bool on) {
    // The chosen tab is PRESSED and is left alone, so hovering over it does not take its mark
    // away.
    if (_selectionState == TabSelectionState::NORMAL || _selectionState == TabSelectionState::HIGHLIGHTED) {
        SetSelectionState(on ? TabSelectionState::HIGHLIGHTED : TabSelectionState::NORMAL);
    }
}

void TabElement::SetSelectionState(TabSelectionState state) {
    const TabSelectionState before = std::exchange(_selectionState, state);
    if (const auto animator = Owner()->GetComponent<Animator>()) {
        // The old flag is cleared before the new one is set; the other way round, setting the same
        // state twice would leave its flag off.
        animator->SetBool(StringExtension::UnderscoreToCamelCase(EnumName(before)), false);
        animator->SetBool(StringExtension::UnderscoreToCamelCase(EnumName(state)), state != TabSelectionState::NORMAL);
    }
    if (Owner()->View().Has("selected")) {
        Owner()->View().Write("selected", state == TabSelectionState::PRESSED);
    }
}

QString TabElement::Label() const {
    return CaptionOf(*this);
}

void TabElement::SetLabel(const QString& text) {
    SetCaptionOf(*this, text);
}

void TabGroup::Start() {
    for (const Ref<TabElement>& tab : Owner()->GetComponentsInChildren<TabElement>()) {
        AttachTab(tab, _tabItems.size());
    }
    // A stored tab that is already among the children is not attached twice, and the last one
    // added as selected wins.
    for (const auto& [tab, selected] : std::exchange(_deferredAddTabs, {})) {
        if (tab && FindTabIndex(tab) < 0) {
            AttachTab(tab, _tabItems.size());
        }
        if (tab && selected) {
            _selected = tab->Owner();
        }
    }
    // Has to be set before ToggleTab, which would otherwise only store the tab again.
    _inited = true;
    if (!_tabItems.empty()) {
        // A tab asked for through an early ToggleTab goes before one added as selected, and the
        // first tab is the fallback.
        ToggleTab(_deferredSelect ? _deferredSelect : _selected ? _selected : _tabItems.front()->Owner());
    }
}

void TabGroup::AttachTab(const Ref<TabElement>& tab, size_t index) {
    // An index equal to the size appends. A negative index from AddTabByIndex arrives as a huge
    // size_t and is refused here too.
    if (index > _tabItems.size()) {
        throw ArgumentOutOfRangeException("Index must be within the bounds of the list.");
    }
    _tabItems.insert(_tabItems.begin() + qsizetype(index), tab);
    tab->Group = this;
}

// Choosing the current tab again repeats the whole run, OnTabSelected included. A null tab matches
// no element, so the contents are hidden and the bound handlers get null.
void TabGroup::ToggleTab(const Ref<SceneObject>& tab) {
    if (!_inited) {
        _deferredSelect = tab;
        return;
    }
    if (Disabled) {
        return;
    }
    // The local copy keeps one choice for the whole call, even if a content or a listener changes
    // _selected meanwhile.
    const Ref<SceneObject> selected = _selected = tab;
    for (const Ref<TabElement>& element : TabItems()) {
        const bool chosen = element->Owner() == selected;
        element->SetSelectionState(chosen ? TabSelectionState::PRESSED : TabSelectionState::NORMAL);
        if (element->Content) {
            element->Content->SetActive(chosen);
        }
    }
    OnTabSelected(selected);
    BoundHandlers(selected ? selected->GetComponent<TabElement>() : nullptr);
}

Ref<TabElement> TabGroup::FindByName(const QString& name) const {
    const auto found =
        std::ranges::find_if(_tabItems, [&](const Ref<TabElement>& tab) { return tab->Owner()->Name() == name; });
    return found == _tabItems.end() ? nullptr : *found;
}

void TabGroup::ToggleTabByName(const QString& name) {
    if (!_inited) {
        // _tabItems is not filled before Start, so an early name is looked up in the scene. Later,
        // a name outside the group is ignored.
        _deferredSelect = SceneObject::Find(name);
    } else if (const auto tab = FindByName(name)) {
        ToggleTab(tab->Owner());
    }
}

void TabGroup::AddTab(const Ref<SceneObject>& tab, bool selected) {
    // Checked before anything is stored, so that a wrong object throws here, at its caller, and
    // not in Start.
    const auto element = RequireTabElement(tab);
    if (!_inited) {
        _deferredAddTabs.emplace_back(element, selected);
        return;
    }
    AttachTab(element, _tabItems.size());
    if (selected) {
        ToggleTab(tab);
    }
}

// Also moves a tab that is already in the group. The index counts without the tab itself: in a, b,
// c, moving a to 2 gives b, c, a, and 3 is out of bounds.
void TabGroup::AddTabByIndex(const Ref<SceneObject>& tab, int index) {
    const auto element = RequireTabElement(tab);
    if (!_inited) {
        throw Exception("Invalid state. Method call after init tab group.");
    }
    std::erase(_tabItems, element);
    AttachTab(element, size_t(index));
}

void TabGroup::RemoveTab(const QString& name) {
    // The local reference still holds the element after it has left the list. The first remaining
    // tab is then selected, whichever was selected before.
    if (const auto tab = FindByName(name)) {
        std::erase(_tabItems, tab);
        tab->Owner()->Destroy();
        if (!_tabItems.empty()) {
            ToggleTab(_tabItems.front()->Owner());
        }
    }
}

void TabGroup::RemoveAllTabs() {
    // The list is emptied before the first Destroy, so code that runs during the loop finds no
    // half-removed tabs in the group.
    for (const Ref<TabElement>& tab : std::exchange(_tabItems, {})) {
        tab->Owner()->Destroy();
    }
    _selected = nullptr;
}

int TabGroup::FindTabIndex(const Ref<TabElement>& tab) const {
    const auto found = std::ranges::find(_tabItems, tab);
    return found == _tabItems.end() ? -1 : int(found - _tabItems.begin());
}

Ref<TabElement> TabGroup::FindTabByIndex(int index) const {
    // An index out of range gives null, including the -1 that FindTabIndex returns for an unknown
    // tab.
    return index >= 0 && index < int(_tabItems.size()) ? _tabItems[index] : nullptr;
}

} // namespace Taleon

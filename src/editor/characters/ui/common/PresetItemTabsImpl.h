/*
 * Turns a click in a grid of catalogue entries into a new preset item. A slot reports its click to
 * the tab panel that made it; the panel's FireCallback hands the chosen entry to the container,
 * which builds an item and raises onSelect with the item type. The preset travels the other way:
 * UpdateWithPreset gives it to the panels, decides from its type which tabs are shown and picks
 * the tab to open, so it must not be null there. Panels are created asynchronously, so the
 * container has to work while some are still absent.
 */
#pragma once

// The members of the preset item tabs, for the source files that instantiate them.

#include "core/scene/SceneObjectExtensions.h"
#include "editor/characters/ui/common/ItemSlot.h"
#include "editor/characters/ui/common/PresetItemTabs.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/view/TaleonResourceOnTimer.h"
#include "platform/scene/Asset.h"
#include "resources/ResourceService.h"

namespace Taleon::Editor {

template <class Kind>
void CatalogueItemSlot<Kind>::Describe(Describer<CatalogueItemSlot>& d) {
    using Self = CatalogueItemSlot;
    d.Inject(&Self::_resourceService);
    d.Bind("Slot", &Self::_slot);
    d.Bind("ItemId", &Self::_itemId);
    d.OnClick("", &Self::OnClick);
    // Created names Init as the receiver of the CreateAsync arguments that follow the parent, so
    // their order in AddSlot has to match.
    d.Created(&Self::Init);
}

template <class Kind>
void CatalogueItemSlot<Kind>::Init(bool used, Ref<Entry> entry, ClickCallback onClick, Ref<Preset> preset) {
    _used = used;
    _entry = std::move(entry);
    _onClick = std::move(onClick);
    _preset = std::move(preset);
}

template <class Kind>
void CatalogueItemSlot<Kind>::Start() {
    _slot->SetCrossVisible(!_entry);
    _slot->SetPremiumVisible(_entry && Kind::Premium(*_entry));
    _slot->SetStrokeVisible(_used);
    if (_entry) {
        _itemId->RenderText(_entry->Id);
        _itemId->Owner()->View().Write("hint", _entry->Id);
        LoadPreview().Forget();
    } else {
        _itemId->RenderText("");
    }
}

template <class Kind>
Task<> CatalogueItemSlot<Kind>::LoadPreview() {
    // A local Ref, so the entry outlives the wait. Afterwards the slot may be gone or the template
    // missing, and the preview is then skipped.
    const Ref<Entry> entry = _entry;
    const Ref<ObjectTemplate> preview = co_await _resourceService->LoadTemplateAsync(entry->ResourceMeta().Path);
    if (!_slot || !preview) {
        co_return;
    }
    const Ref<SceneObject> instance = preview->Instantiate();
    instance->AddComponent<TaleonResourceOnTimer>();
    const float scale = Kind::PreviewScale(*entry->Type);
    instance->SetLocalScale({scale, scale});
    _slot->SetContent(instance);
}

template <class Kind>
Ref<CategorisedDescriptor> CatalogueItemSlot<Kind>::MetaDescriptor() const {
    return _entry;
}

template <class Kind>
void CatalogueItemSlot<Kind>::UpdateUsed(bool used) {
    _used = used;
    _slot->SetStrokeVisible(used);
}

template <class Kind>
void CatalogueItemSlot<Kind>::OnClick() {
    _onClick(Ref<IDialogItemSlot>(this), Kind::ChoosesAnew(_entry, _preset));
}

template <class Kind>
void PresetTabPanel<Kind>::Describe(Describer<PresetTabPanel>& d) {
    d.template Base<CharactersTabPanel>();
}

// The fields are set before StartPanel, since the overrides below answer from the preset, item
// type and character.
template <class Kind>
void PresetTabPanel<Kind>::Init(Ref<Preset> preset, ItemType itemType, Ref<Taleon::Character> character,
                                ItemCallback callback) {
    _itemType = itemType;
    _character = std::move(character);
    _callback = std::move(callback);
    _preset = std::move(preset);
    _currentPath = "";
    SetUpLayout();
    InitContentSize();
    StartPanel();
}

template <class Kind>
void PresetTabPanel<Kind>::UpdatePreset(Ref<Preset> preset) {
    _preset = std::move(preset);
    UpdateSlots();
}

template <class Kind>
std::vector<Ref<CategorisedDescriptor>> PresetTabPanel<Kind>::FindMetaDescriptorItems() const {
    const std::vector<Ref<Entry>> entries = Kind::FindEntries(*_descriptorAccess, *_character, _itemType, _preset);
    // Converted one by one, because a vector of Ref<Entry> is not a vector of the base type's
    // Refs; the order is kept.
    return {entries.begin(), entries.end()};
}

template <class Kind>
Ref<CategorisedDescriptor> PresetTabPanel<Kind>::RequireItem(const QString& id) const {
    return Kind::RequireEntry(*_descriptorAccess, id);
}

template <class Kind>
void PresetTabPanel<Kind>::FireCallback(bool, bool byUser) {
    _callback(SelectedMetaDescriptor.As<Entry>(), byUser);
}

template <class Kind>
Task<Ref<IDialogItemSlot>> PresetTabPanel<Kind>::AddSlot(bool used, Ref<CategorisedDescriptor> descriptor) {
    using Slot = Kind::Slot;
    // isReset carries the slot's ChoosesAnew answer: true when the click picks something other
    // than what the preset holds.
    const auto onClick = Bind(this, [this](Ref<IDialogItemSlot> slot, bool isReset) { OnSlotClick(slot, isReset); });
    const Ref<Slot> slot = co_await _uiService->CreateAsync<Slot>(_itemContainer, used, descriptor.As<Entry>(),
                                                                  typename Slot::ClickCallback(onClick), _preset);
    _slots.push_back(slot);
    co_return slot;
}

template <class Kind>
bool PresetTabPanel<Kind>::PresetContainsItem(const QString& id) const {
    return _preset && _preset->ContainsItem(_itemType, id);
}

template <class Kind>
bool PresetTabPanel<Kind>::PresetHasAnyItem() const {
    return _preset && _preset->ContainsAnyItem(_itemType);
}

// Empty both without a preset and when the preset holds no item of this type.
template <class Kind>
QString PresetTabPanel<Kind>::PresetItemId() const {
    const Ref<typename Kind::Item> item = _preset ? _preset->FindItem(_itemType) : nullptr;
    return item ? item->Id : QString();
}

template <class Kind>
void PresetTabContainer<Kind>::Describe(Describer<PresetTabContainer>& d) {
    d.Inject(&PresetTabContainer::_uiService);
    d.Bind("Tabs", &PresetTabContainer::_tabs);
}

template <class Kind>
QString PresetTabContainer<Kind>::TabName(ItemType type) {
    return UpperCamel(EnumName(type)) + "Tab";
}

// Undoes TabName by cutting the three letters of "Tab": FaceSpecialTab, 14 characters, gives the
// 11 of FaceSpecial, so Kind::Parse has to accept that spelling.
template <class Kind>
auto PresetTabContainer<Kind>::TypeOfTab(const QString& tabName) -> ItemType {
    return Kind::Parse(tabName.left(tabName.size() - 3));
}

template <class Kind>
void PresetTabContainer<Kind>::Init(Ref<Taleon::Character> character, Ref<Preset> preset,
                                    Action<ItemType> onSelectTab) {
    _character = std::move(character);
    _preset = std::move(preset);
    for (const ItemType type : Kind::TabTypes()) {
        _containers[type] = SceneObjectExtension::RequireChildRecursive(Owner(), Kind::ContainerName(type), true);
        _tabItems[type] = SceneObjectExtension::RequireChildRecursive(Owner(), TabName(type), true);
    }
    // Toggled before subscribing, so this doesn't reach OnTabSelected; the tab that suits the
    // preset is chosen in UpdateWithPreset.
    _tabs->ToggleTabByName(TabName(Kind::FIRST_TAB));
    _tabs->OnTabSelected.Subscribe(this, &PresetTabContainer::OnTabSelected);
    for (const ItemType type : Kind::TabTypes()) {
        AddTab(type).Forget();
    }
    UpdateWithPreset(_preset);
    // Stored last, so the tab chosen by UpdateWithPreset above isn't reported to the caller.
    _onSelectTab = std::move(onSelectTab);
}

template <class Kind>
Task<> PresetTabContainer<Kind>::AddTab(ItemType type) {
    using Panel = Kind::Panel;
    const auto callback =
        Bind(this, [this, type](Ref<Entry> entry, bool byUser) { OnItemSelect(type, entry, byUser); });
    // The right side of an assignment is evaluated first, so the map gains its entry after the
    // wait and no reader meets a null panel during it.
    _panels[type] = co_await _uiService->CreateAsync<Panel>(_containers.at(type), _preset, type, _character,
                                                            typename Panel::ItemCallback(callback));
}

template <class Kind>
void PresetTabContainer<Kind>::UpdateWithPreset(Ref<Preset> preset) {
    _preset = std::move(preset);
    for (const auto& [type, panel] : std::map(_panels)) {
        panel->UpdatePreset(_preset);
    }
    for (const ItemType type : Kind::TabTypes()) {
        _tabItems.at(type)->SetActive(Kind::TabShown(_preset->Type, type));
    }
    // Visibility was set just above, so this asks whether the last tab still fits the new preset.
    // If HairTab was chosen and its type is now hidden, StartTab decides; if that gives nothing,
    // the selection stays as it was.
    const bool lastShown = !_lastSelectedTab.isEmpty() && std::ranges::any_of(Kind::TabTypes(), [&](ItemType type) {
        return TabName(type) == _lastSelectedTab && _tabItems.at(type)->IsActiveSelf();
    });
    if (lastShown) {
        SelectTab(_lastSelectedTab);
    } else if (const std::optional<ItemType> start = Kind::StartTab(_preset->Type)) {
        SelectTab(TabName(*start));
    }
}

// The direct call switches the grids and records the tab whether or not the strip reports the
// toggle itself.
template <class Kind>
void PresetTabContainer<Kind>::SelectTab(const QString& tabName) {
    OnTabSelected(tabName);
    _tabs->ToggleTabByName(tabName);
}

template <class Kind>
void PresetTabContainer<Kind>::OnTabSelected(const QString& tabName) {
    const ItemType type = TypeOfTab(tabName);
    if (_onSelectTab) {
        _onSelectTab(type);
    }
    for (const auto& [other, container] : _containers) {
        container->SetActive(other == type);
    }
    // A panel still being created is missing here; its container is shown all the same.
    if (const auto panel = _panels.find(type); panel != _panels.end()) {
        panel->second->OnTabChosen();
    }
    _lastSelectedTab = tabName;
}

// The item is new and is given just the entry's id. A null entry becomes a null item, which tells
// listeners that none was chosen.
template <class Kind>
void PresetTabContainer<Kind>::OnItemSelect(ItemType type, const Ref<Entry>& entry, bool byUser) {
    Ref<Item> item;
    if (entry) {
        item = New<Item>();
        item->Id = entry->Id;
    }
    onSelect(type, item, byUser);
}

} // namespace Taleon::Editor

#include "editor/characters/ui/clothes/ClothesTabs.h"

#include "core/scene/SceneObjectExtensions.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/model/Character.h"
#include "engine/characters/view/TaleonResourceOnTimer.h"
#include "platform/scene/Asset.h"
#include "platform/scene/RectTransform.h"
#include "resources/ResourceService.h"

namespace Taleon::Editor {
namespace {

QString UpperCamel(const QString& memberName) {
    QString camel;
    for (const QString& word : memberName.split(u'_')) {
        camel += word.left(1).toUpper() + word.mid(1).toLower();
    }
    return camel;
}

std::vector<ClothesItemType> TabTypes() {
    std::vector<ClothesItemType> types = ClothesItemTypeUtil::Values();
    std::erase(types, ClothesItemType::BODY);
    return types;
}

} // namespace

void ClothesItemSlot::Describe(Describer<ClothesItemSlot>& d) {
    using Self = ClothesItemSlot;
    d.Template("UI/PersonEditor/pfClothesItemSlot@main");
    d.Inject(&Self::_resourceService);
    d.Bind("Slot", &Self::_slot);
    d.Bind("ItemId", &Self::_itemId);
    d.OnClick("", &Self::OnClick);
    d.Created(&Self::Init);
}

void ClothesItemSlot::Init(bool used, Ref<ClothesItemMetaDescriptor> entry, Action<Ref<IDialogItemSlot>, bool> onClick,
                           Ref<ClothesPreset> preset) {
    _used = used;
    _entry = std::move(entry);
    _onClick = std::move(onClick);
    _preset = std::move(preset);
}

void ClothesItemSlot::Start() {
    _slot->SetCrossVisible(!_entry);
    _slot->SetPremiumVisible(_entry && _entry->Premium);
    _slot->SetStrokeVisible(_used);
    if (_entry) {
        _itemId->RenderText(_entry->Id);
        _itemId->Owner()->View().Write("hint", _entry->Id);
        LoadPreview().Forget();
    }
}

Task<> ClothesItemSlot::LoadPreview() {
    if (!_slot) {
        co_return;
    }
    const Ref<ClothesItemMetaDescriptor> entry = _entry;
    const Ref<ObjectTemplate> preview = co_await _resourceService->LoadTemplateAsync(entry->ResourceMeta().Path);
    if (!_slot || !preview) {
        co_return;
    }
    const Ref<SceneObject> instance = preview->Instantiate();
    instance->AddComponent<TaleonResourceOnTimer>();
    const float scale = ClothesItemTypeExtensions::GetPreviewScale(*entry->Type);
    instance->SetLocalScale({scale, scale});
    _slot->SetContent(instance);
}

Ref<CategorisedDescriptor> ClothesItemSlot::MetaDescriptor() const {
    return _entry;
}

void ClothesItemSlot::UpdateUsed(bool used) {
    _used = used;
    _slot->SetStrokeVisible(used);
}

void ClothesItemSlot::OnClick() {
    const Ref<ClothesItem> worn = _entry && _entry->Type ? _preset->FindItem(*_entry->Type) : nullptr;
    _onClick(Ref<IDialogItemSlot>(this), !worn || worn->Id != _entry->Id);
}

void ClothesTabPanel::Describe(Describer<ClothesTabPanel>& d) {
    d.Template("UI/PersonEditor/pfTabPanel@main");
    d.Base<CharactersTabPanel>();
    d.OnClick("pfUndressButton", &ClothesTabPanel::OnUndressButton);
    d.Created(&ClothesTabPanel::Init);
}

void ClothesTabPanel::Init(Ref<ClothesPreset> preset, ClothesItemType itemType, Ref<Taleon::Character> character,
                           ItemCallback callback) {
    _itemType = itemType;
    _character = std::move(character);
    _callback = std::move(callback);
    _preset = std::move(preset);
    _currentPath = "";
    InitContentSize();
    StartPanel();
}

void ClothesTabPanel::UpdatePreset(Ref<ClothesPreset> preset) {
    _preset = std::move(preset);
    UpdateSlots();
}

void ClothesTabPanel::RefreshSlots(bool isSelectEvent) {
    if (isSelectEvent && !_isInited) {
        return;
    }
    ToRefresh();
}

void ClothesTabPanel::InitSlots() {
    InitSlotsOfType();
}

void ClothesTabPanel::UpdateSlots() {
    UpdateSlotsWith([this](bool hasAny) { return UndressSlot(hasAny); });
}

bool ClothesTabPanel::UndressSlot(bool hasAny) {
    if (!hasAny) {
        Undress(false);
        return true;
    }
    return false;
}

std::vector<Ref<CategorisedDescriptor>> ClothesTabPanel::FindMetaDescriptorItems() const {
    auto entries = _descriptorAccess->FindClothesItems(_character->CharacterType, _itemType, _preset->BodyType);
    std::ranges::stable_partition(entries, [](const auto& entry) { return !entry->Premium; });
    return {entries.begin(), entries.end()};
}

Ref<CategorisedDescriptor> ClothesTabPanel::RequireItem(const QString& id) const {
    return _descriptorAccess->RequireClothesItem(id);
}

void ClothesTabPanel::FireCallback(bool, bool byUser) {
    _callback(SelectedMetaDescriptor.As<ClothesItemMetaDescriptor>(), byUser);
}

Task<Ref<IDialogItemSlot>> ClothesTabPanel::AddSlot(bool used, Ref<CategorisedDescriptor> descriptor) {
    const auto onClick = Bind(this, [this](Ref<IDialogItemSlot> slot, bool isReset) { OnSlotClick(slot, isReset); });
    const Ref<ClothesItemSlot> slot = co_await _uiService->CreateAsync<ClothesItemSlot>(
        _itemContainer, used, descriptor.As<ClothesItemMetaDescriptor>(), onClick, _preset);
    _slots.push_back(slot);
    co_return slot;
}

bool ClothesTabPanel::PresetContainsItem(const QString& id) const {
    return _preset && _preset->ContainsItem(_itemType, id);
}

bool ClothesTabPanel::PresetHasAnyItem() const {
    return _preset && _preset->ContainsAnyItem(_itemType);
}

QString ClothesTabPanel::PresetItemId() const {
    const Ref<ClothesItem> item = _preset ? _preset->FindItem(_itemType) : nullptr;
    return item ? item->Id : QString();
}

void ClothesTabPanel::OnUndressButton() {
    Undress(true);
}

void ClothesTabPanel::Undress(bool byUser) {
    for (const Ref<IDialogItemSlot>& slot : _slots) {
        slot->UpdateUsed(false);
    }
    SelectedMetaDescriptor = nullptr;
    FireCallback(true, byUser);
}

void ClothesTabContainer::Describe(Describer<ClothesTabContainer>& d) {
    d.Inject(&ClothesTabContainer::_uiService);
    d.Bind("Tabs", &ClothesTabContainer::_tabs);
}

QString ClothesTabContainer::TabName(ClothesItemType type) {
    return UpperCamel(EnumName(type)) + "Tab";
}

ClothesItemType ClothesTabContainer::TypeOfTab(const QString& tabName) {
    return ClothesItemTypeUtil::Parse(tabName.left(tabName.size() - 3));
}

void ClothesTabContainer::Init(Ref<Taleon::Character> character, Ref<ClothesPreset> preset,
                               Action<ClothesItemType> onSelectTab) {
    _character = std::move(character);
    _preset = std::move(preset);
    for (const ClothesItemType type : TabTypes()) {
        const QString camel = UpperCamel(EnumName(type));
        _containers[type] = SceneObjectExtension::RequireChildRecursive(Owner(), camel + "Container", true);
        _tabItems[type] = SceneObjectExtension::RequireChildRecursive(Owner(), camel + "Tab", true);
    }
    using enum ClothesPresetType;
    _startTabs = {{CUSTOM_BODY, ClothesItemType::CUSTOM_BODY},
                  {ALL, ClothesItemType::BODY_PROP},
                  {CLOTHES, ClothesItemType::PANTS},
                  {HAT, ClothesItemType::HAT},
                  {BAG, ClothesItemType::BAG},
                  {GLASSES, ClothesItemType::GLASSES},
                  {COULOMB, ClothesItemType::COULOMB},
                  {EARRING, ClothesItemType::EARRING},
                  {BRACELET, ClothesItemType::BRACELET},
                  {RING, ClothesItemType::RING},
                  {TATTOO, ClothesItemType::TATTOO},
                  {DECOR, ClothesItemType::DECOR}};
    _tabs->ToggleTabByName(TabName(ClothesItemType::BODY_PROP));
    _tabs->OnTabSelected.Subscribe(this, &ClothesTabContainer::OnTabSelected);
    for (const ClothesItemType type : TabTypes()) {
        AddTab(type).Forget();
    }
    UpdateWithPreset(_preset);
    _onSelectTab = std::move(onSelectTab);
}

Task<> ClothesTabContainer::AddTab(ClothesItemType type) {
    const auto callback = Bind(this, [this, type](Ref<ClothesItemMetaDescriptor> entry, bool byUser) {
        OnClothesItemSelect(type, entry, byUser);
    });
    _panels[type] = co_await _uiService->CreateAsync<ClothesTabPanel>(_containers.at(type), _preset, type, _character,
                                                                      ClothesTabPanel::ItemCallback(callback));
}

void ClothesTabContainer::UpdateWithPreset(Ref<ClothesPreset> preset) {
    _preset = std::move(preset);
    for (const auto& [type, panel] : std::map(_panels)) {
        panel->UpdatePreset(_preset);
    }
    UpdateTabs(_preset->Type);
}

void ClothesTabContainer::UpdateTabs(ClothesPresetType presetType) {
    const std::vector<ClothesItemType> shown = ClothesPresetTypeExtensions::GetItems(presetType);
    for (const ClothesItemType type : TabTypes()) {
        _tabItems.at(type)->SetActive(std::ranges::count(shown, type) > 0);
    }
    const bool lastShown = !_lastSelectedTab.isEmpty() && std::ranges::any_of(shown, [this](ClothesItemType type) {
        return type != ClothesItemType::BODY && TabName(type) == _lastSelectedTab;
    });
    if (lastShown) {
        SelectTab(_lastSelectedTab);
    } else if (const auto start = _startTabs.find(presetType); start != _startTabs.end()) {
        SelectTab(TabName(start->second));
    }
}

void ClothesTabContainer::SelectTab(const QString& tabName) {
    OnTabSelected(tabName);
    _tabs->ToggleTabByName(tabName);
}

void ClothesTabContainer::OnTabSelected(const QString& tabName) {
    const ClothesItemType type = TypeOfTab(tabName);
    if (_onSelectTab) {
        _onSelectTab(type);
    }
    for (const auto& [other, container] : _containers) {
        container->SetActive(other == type);
    }
    if (const auto panel = _panels.find(type); panel != _panels.end()) {
        panel->second->RefreshSlots(true);
    }
    _lastSelectedTab = tabName;
}

void ClothesTabContainer::OnClothesItemSelect(ClothesItemType type, const Ref<ClothesItemMetaDescriptor>& entry,
                                              bool byUser) {
    Ref<ClothesItem> item;
    if (entry) {
        item = New<ClothesItem>();
        item->Id = entry->Id;
    }
    onSelect(type, item, byUser);
}

} // namespace Taleon::Editor

#include "editor/characters/ui/appearances/AppearanceTabs.h"

#include "core/scene/SceneObjectExtensions.h"
#include "editor/characters/ui/common/ItemSlot.h"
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

std::vector<AppearanceItemType> TabTypes() {
    std::vector<AppearanceItemType> types;
    std::ranges::copy_if(AppearanceItemTypeUtil::Values(), std::back_inserter(types),
                         &AppearanceItemTypeExtensions::IsEditEnabled);
    return types;
}

const std::map<AppearanceItemType, QString> CONTAINERS = {{AppearanceItemType::HAIR, "HairsContainer"},
                                                          {AppearanceItemType::FACE_SPECIAL, "FaceSpecialContainer"},
                                                          {AppearanceItemType::MAKEUP, "MakeupContainer"},
                                                          {AppearanceItemType::CUSTOM_FACE, "CustomFacesContainer"}};

constexpr std::array EMOTION_ORDER = {
    EmotionType::NEUTRAL, EmotionType::HAPPY,   EmotionType::SURPRISE, EmotionType::ANGRY,   EmotionType::CONTEMPT,
    EmotionType::FEAR,    EmotionType::SORROW,  EmotionType::CONFUSE,  EmotionType::DISGUST, EmotionType::CUSTOM1,
    EmotionType::CUSTOM2, EmotionType::CUSTOM3, EmotionType::CUSTOM4};

} // namespace

void AppearanceItemSlot::Describe(Describer<AppearanceItemSlot>& d) {
    using Self = AppearanceItemSlot;
    d.Template("UI/PersonEditor/pfAppearanceItemSlot@main");
    d.Inject(&Self::_resourceService);
    d.Bind("Slot", &Self::_slot);
    d.Bind("ItemId", &Self::_itemId);
    d.OnClick("", &Self::OnClick);
    d.Created(&Self::Init);
}

void AppearanceItemSlot::Init(bool used, Ref<AppearanceItemMetaDescriptor> entry,
                              Action<Ref<IDialogItemSlot>> onClick) {
    _used = used;
    _entry = std::move(entry);
    _onClick = std::move(onClick);
}

void AppearanceItemSlot::Start() {
    _slot->SetCrossVisible(!_entry);
    _slot->SetPremiumVisible(false);
    _slot->SetStrokeVisible(_used);
    if (_entry) {
        _itemId->RenderText(_entry->Id);
        _itemId->Owner()->View().Write("hint", _entry->Id);
        LoadPreview().Forget();
    } else {
        _itemId->RenderText("");
    }
}

Task<> AppearanceItemSlot::LoadPreview() {
    const Ref<AppearanceItemMetaDescriptor> entry = _entry;
    const Ref<ObjectTemplate> preview = co_await _resourceService->LoadTemplateAsync(entry->ResourceMeta().Path);
    if (!_slot || !preview) {
        co_return;
    }
    const Ref<SceneObject> instance = preview->Instantiate();
    instance->AddComponent<TaleonResourceOnTimer>();
    const float scale = AppearanceItemTypeExtensions::GetPreviewScale(*entry->Type);
    instance->SetLocalScale({scale, scale});
    _slot->SetContent(instance);
}

Ref<CategorisedDescriptor> AppearanceItemSlot::MetaDescriptor() const {
    return _entry;
}

void AppearanceItemSlot::UpdateUsed(bool used) {
    _used = used;
    _slot->SetStrokeVisible(used);
}

void AppearanceItemSlot::OnClick() {
    _onClick(Ref<IDialogItemSlot>(this));
}

void AppearanceTabPanel::Describe(Describer<AppearanceTabPanel>& d) {
    d.Template("UI/PersonEditor/pfTabPanel@main");
    d.Base<CharactersTabPanel>();
    d.Created(&AppearanceTabPanel::Init);
}

void AppearanceTabPanel::Init(Ref<AppearancePreset> preset, AppearanceItemType itemType,
                              Ref<Taleon::Character> character, ItemCallback callback) {
    _itemType = itemType;
    _character = std::move(character);
    _callback = std::move(callback);
    _preset = std::move(preset);
    _currentPath = "";
    ContentWidth = 470;
    ContentPosX = 235;
    GridSize = 414;
    InitContentSize();
    const float unit = Owner()->View().Read<float>("unit");
    _categoryContainer->View().Write("cellWidth", 133.5 * unit);
    _categoryContainer->View().Write("columnSpacing", 4 * unit);
    StartPanel();
}

void AppearanceTabPanel::StartPanel() {
    _undressButton->SetActive(false);
    CharactersTabPanel::StartPanel();
}

void AppearanceTabPanel::UpdatePreset(Ref<AppearancePreset> preset) {
    _preset = std::move(preset);
    UpdateSlots();
}

void AppearanceTabPanel::RefreshSlots(bool) {
    ToRefresh();
}

void AppearanceTabPanel::InitSlots() {
    if (AppearanceItemTypeExtensions::IsOptional(_itemType)) {
        TryAddSlot(!PresetHasAnyItem(), nullptr).Forget();
    }
    InitSlotsOfType();
}

void AppearanceTabPanel::UpdateSlots() {
    UpdateSlotsWith([this](bool hasAny) {
        if (AppearanceItemTypeExtensions::IsOptional(_itemType) && !hasAny && !_slots.empty()) {
            _slots.front()->UpdateUsed(true);
            return true;
        }
        return false;
    });
}

std::vector<Ref<CategorisedDescriptor>> AppearanceTabPanel::FindMetaDescriptorItems() const {
    const auto entries = _descriptorAccess->FindAppearanceItems(_character->CharacterType, _itemType);
    return {entries.begin(), entries.end()};
}

Ref<CategorisedDescriptor> AppearanceTabPanel::RequireItem(const QString& id) const {
    return _descriptorAccess->RequireAppearanceItem(id);
}

void AppearanceTabPanel::FireCallback(bool, bool byUser) {
    _callback(SelectedMetaDescriptor.As<AppearanceItemMetaDescriptor>(), byUser);
}

Task<Ref<IDialogItemSlot>> AppearanceTabPanel::AddSlot(bool used, Ref<CategorisedDescriptor> descriptor) {
    const auto onClick = Bind(this, [this](Ref<IDialogItemSlot> slot) { OnSlotClick(slot, true); });
    const Ref<AppearanceItemSlot> slot = co_await _uiService->CreateAsync<AppearanceItemSlot>(
        _itemContainer, used, descriptor.As<AppearanceItemMetaDescriptor>(), Action<Ref<IDialogItemSlot>>(onClick));
    _slots.push_back(slot);
    co_return slot;
}

bool AppearanceTabPanel::PresetContainsItem(const QString& id) const {
    return _preset && _preset->ContainsItem(_itemType, id);
}

bool AppearanceTabPanel::PresetHasAnyItem() const {
    return _preset && _preset->ContainsAnyItem(_itemType);
}

QString AppearanceTabPanel::PresetItemId() const {
    const Ref<AppearanceItem> item = _preset ? _preset->FindItem(_itemType) : nullptr;
    return item ? item->Id : QString();
}

void AppearanceTabContainer::Describe(Describer<AppearanceTabContainer>& d) {
    d.Inject(&AppearanceTabContainer::_uiService);
    d.Bind("Tabs", &AppearanceTabContainer::_tabs);
}

QString AppearanceTabContainer::TabName(AppearanceItemType type) {
    return UpperCamel(EnumName(type)) + "Tab";
}

AppearanceItemType AppearanceTabContainer::TypeOfTab(const QString& tabName) {
    return AppearanceItemTypeUtil::Parse(tabName.left(tabName.size() - 3));
}

void AppearanceTabContainer::Init(Ref<Taleon::Character> character, Ref<AppearancePreset> preset,
                                  Action<AppearanceItemType> onSelectTab) {
    _character = std::move(character);
    _preset = std::move(preset);
    for (const AppearanceItemType type : TabTypes()) {
        _containers[type] = SceneObjectExtension::RequireChildRecursive(Owner(), CONTAINERS.at(type), true);
        _tabItems[type] = SceneObjectExtension::RequireChildRecursive(Owner(), TabName(type), true);
    }
    _tabs->ToggleTabByName(TabName(AppearanceItemType::CUSTOM_FACE));
    _tabs->OnTabSelected.Subscribe(this, &AppearanceTabContainer::OnTabSelected);
    for (const AppearanceItemType type : TabTypes()) {
        AddTab(type).Forget();
    }
    UpdateWithPreset(_preset);
    _onSelectTab = std::move(onSelectTab);
}

Task<> AppearanceTabContainer::AddTab(AppearanceItemType type) {
    const auto callback = Bind(this, [this, type](Ref<AppearanceItemMetaDescriptor> entry, bool byUser) {
        OnAppearanceItemSelect(type, entry, byUser);
    });
    _panels[type] = co_await _uiService->CreateAsync<AppearanceTabPanel>(
        _containers.at(type), _preset, type, _character, AppearanceTabPanel::ItemCallback(callback));
}

void AppearanceTabContainer::UpdateWithPreset(Ref<AppearancePreset> preset) {
    _preset = std::move(preset);
    for (const auto& [type, panel] : std::map(_panels)) {
        panel->UpdatePreset(_preset);
    }
    const std::vector<AppearanceItemType> held = AppearancePresetTypeExtensions::GetItems(_preset->Type);
    for (const AppearanceItemType type : TabTypes()) {
        _tabItems.at(type)->SetActive(std::ranges::count(held, type) > 0 &&
                                      AppearanceItemTypeExtensions::IsCustomFace(type));
    }
    const bool lastShown = !_lastSelectedTab.isEmpty() && std::ranges::any_of(TabTypes(), [&](auto type) {
        return TabName(type) == _lastSelectedTab && _tabItems.at(type)->IsActiveSelf();
    });
    if (lastShown) {
        SelectTab(_lastSelectedTab);
        return;
    }
    switch (_preset->Type) {
    case AppearancePresetType::HAIR: SelectTab(TabName(AppearanceItemType::HAIR)); break;
    case AppearancePresetType::FACE_SPECIAL: SelectTab(TabName(AppearanceItemType::FACE_SPECIAL)); break;
    default: SelectTab(TabName(AppearanceItemType::CUSTOM_FACE)); break;
    }
}

void AppearanceTabContainer::SelectTab(const QString& tabName) {
    OnTabSelected(tabName);
    _tabs->ToggleTabByName(tabName);
}

void AppearanceTabContainer::OnTabSelected(const QString& tabName) {
    const AppearanceItemType type = TypeOfTab(tabName);
    if (_onSelectTab) {
        _onSelectTab(type);
    }
    for (const auto& [other, container] : _containers) {
        container->SetActive(other == type);
    }
    if (const auto panel = _panels.find(type); panel != _panels.end()) {
        panel->second->UpdateSelectedItems();
    }
    _lastSelectedTab = tabName;
}

void AppearanceTabContainer::OnAppearanceItemSelect(AppearanceItemType type,
                                                    const Ref<AppearanceItemMetaDescriptor>& entry, bool byUser) {
    Ref<AppearanceItem> item;
    if (entry) {
        item = New<AppearanceItem>();
        item->Id = entry->Id;
    }
    onSelect(type, item, byUser);
}

void EmotionButton::Describe(Describer<EmotionButton>& d) {
    using Self = EmotionButton;
    d.Template("UI/PersonEditor/pfEmotionButton@main");
    d.Bind("Stroke", &Self::_stroke);
    d.Bind("Text", &Self::_text);
    d.OnClick("", &Self::OnClick);
    d.Created(&Self::Init);
}

void EmotionButton::Init(EmotionType emotion, Action<EmotionType> onClick) {
    _emotion = emotion;
    _onClick = std::move(onClick);
    _text->RenderText(EmotionTypeUtils::GetSmile(emotion));
}

bool EmotionButton::StrokeVisible() const {
    return _stroke->IsActiveSelf();
}

void EmotionButton::SetStrokeVisible(bool visible) {
    _stroke->SetActive(visible);
}

void EmotionButton::OnClick() {
    if (_onClick) {
        _onClick(_emotion);
    }
}

void EmotionsPanel::Describe(Describer<EmotionsPanel>& d) {
    d.Template("UI/PersonEditor/pfEmotionsPanel@main");
    d.Inject(&EmotionsPanel::_uiService);
    d.Created(&EmotionsPanel::Init);
}

Task<> EmotionsPanel::Init() {
    for (const EmotionType emotion : EMOTION_ORDER) {
        const Ref<EmotionButton> button = co_await _uiService->CreateAsync<EmotionButton>(
            Owner(), emotion, Action<EmotionType>(Bind(this, &EmotionsPanel::OnButtonClick)));
        _buttons[emotion] = button;
        button->SetStrokeVisible(emotion == EmotionType::NEUTRAL);
    }
}

void EmotionsPanel::OnButtonClick(EmotionType emotion) {
    for (const auto& [each, button] : _buttons) {
        button->SetStrokeVisible(each == emotion);
    }
    OnEmotionChanged(EmotionTypeExtensions::ConvertToView(emotion));
}

} // namespace Taleon::Editor

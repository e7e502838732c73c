#pragma once

#include "editor/characters/ui/common/CharactersTabPanel.h"
#include "engine/characters/model/Presets.h"
#include "ui/forms/Elements.h"

namespace Taleon {
struct ClothesItemMetaDescriptor;
} // namespace Taleon

namespace Taleon::Editor {

class ItemSlot;

/// One catalogue item in a grid of the clothes editor, with its preview and its id.
class ClothesItemSlot final : public IDialogItemSlot {
public:
    static void Describe(Describer<ClothesItemSlot>& d);
    void Init(bool used, Ref<ClothesItemMetaDescriptor> entry, Action<Ref<IDialogItemSlot>, bool> onClick,
              Ref<ClothesPreset> preset);

    Ref<CategorisedDescriptor> MetaDescriptor() const override;
    void UpdateUsed(bool used) override;

private:
    void Start() override;
    Task<> LoadPreview();
    void OnClick();

    Ref<ResourceService> _resourceService;
    Ref<ItemSlot> _slot;
    Ref<UILabel> _itemId;
    bool _used = false;
    Ref<ClothesItemMetaDescriptor> _entry;
    Action<Ref<IDialogItemSlot>, bool> _onClick;
    Ref<ClothesPreset> _preset;
};

/// The grid of one clothes item type.
class ClothesTabPanel final : public CharactersTabPanel {
public:
    /// With the chosen entry, or null for none; `byUser` is false for the panel's own marking.
    using ItemCallback = Action<Ref<ClothesItemMetaDescriptor>, bool>;

    static void Describe(Describer<ClothesTabPanel>& d);
    void Init(Ref<ClothesPreset> preset, ClothesItemType itemType, Ref<Taleon::Character> character,
              ItemCallback callback);
    void UpdatePreset(Ref<ClothesPreset> preset);

    void RefreshSlots(bool isSelectEvent) override;

private:
    void InitSlots() override;
    void UpdateSlots() override;
    std::vector<Ref<CategorisedDescriptor>> FindMetaDescriptorItems() const override;
    Ref<CategorisedDescriptor> RequireItem(const QString& id) const override;
    void FireCallback(bool isReset, bool byUser) override;
    Task<Ref<IDialogItemSlot>> AddSlot(bool used, Ref<CategorisedDescriptor> descriptor) override;
    bool HasPreset() const override { return bool(_preset); }
    bool PresetContainsItem(const QString& id) const override;
    bool PresetHasAnyItem() const override;
    QString PresetItemId() const override;

    bool UndressSlot(bool hasAny);
    void OnUndressButton();
    void Undress(bool byUser);

    Ref<ClothesPreset> _preset;
    ClothesItemType _itemType = ClothesItemType::BODY;
    ItemCallback _callback;
};

/// The tab strip of the clothes editor and a grid for each item type; a choice becomes a new item.
class ClothesTabContainer final : public Component {
public:
    static constexpr auto PATH = "ClothesTabContainer";

    static void Describe(Describer<ClothesTabContainer>& d);
    void Init(Ref<Taleon::Character> character, Ref<ClothesPreset> preset, Action<ClothesItemType> onSelectTab);
    void UpdateWithPreset(Ref<ClothesPreset> preset);

    static QString TabName(ClothesItemType type);
    static ClothesItemType TypeOfTab(const QString& tabName);

    /// The type, the new item or null, and whether the user chose it.
    Event<ClothesItemType, Ref<ClothesItem>, bool> onSelect;

private:
    Task<> AddTab(ClothesItemType type);
    void UpdateTabs(ClothesPresetType presetType);
    void SelectTab(const QString& tabName);
    void OnTabSelected(const QString& tabName);
    void OnClothesItemSelect(ClothesItemType type, const Ref<ClothesItemMetaDescriptor>& entry, bool byUser);

    Ref<UIService> _uiService;
    Ref<Elements::TabGroup> _tabs;
    std::map<ClothesItemType, Ref<SceneObject>> _containers;
    std::map<ClothesItemType, Ref<SceneObject>> _tabItems;
    std::map<ClothesPresetType, ClothesItemType> _startTabs;
    std::map<ClothesItemType, Ref<ClothesTabPanel>> _panels;
    Ref<Taleon::Character> _character;
    Ref<ClothesPreset> _preset;
    Action<ClothesItemType> _onSelectTab;
    QString _lastSelectedTab;
};

} // namespace Taleon::Editor

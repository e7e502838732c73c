#pragma once

#include "editor/characters/ui/common/CharactersTabPanel.h"
#include "ui/forms/Elements.h"

namespace Taleon {
class ObjectTemplate;
} // namespace Taleon

namespace Taleon::Editor {

class ItemSlot;

/// "HAIR" as "Hair", "FACE_SPECIAL" as "FaceSpecial": how the tab objects of an item type are named.
QString UpperCamel(const QString& memberName);

// A `Kind` tells the templates below whose items they show: its types `Entry`, `Preset`, `Item`, `ItemType`, `Slot`
// and `Panel`, the tab that is toggled first, and how to find, preview, name and show the items of each type.

/// One catalogue item in a grid of a preset's items, with its preview and its id; without an entry it stands for
/// "none". `Kind` says whose items they are (see `AppearanceItemKind`).
template <class Kind>
class CatalogueItemSlot : public IDialogItemSlot {
public:
    using Entry = Kind::Entry;
    using Preset = Kind::Preset;
    /// With the slot, and whether the click chooses anything but the item the preset holds.
    using ClickCallback = Action<Ref<IDialogItemSlot>, bool>;

    static void Describe(Describer<CatalogueItemSlot>& d);
    void Init(bool used, Ref<Entry> entry, ClickCallback onClick, Ref<Preset> preset);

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
    Ref<Entry> _entry;
    ClickCallback _onClick;
    Ref<Preset> _preset;
};

/// The grid of one item type of a preset.
template <class Kind>
class PresetTabPanel : public CharactersTabPanel {
public:
    using Entry = Kind::Entry;
    using Preset = Kind::Preset;
    using ItemType = Kind::ItemType;
    /// With the chosen entry, or null for none; `byUser` is false for the panel's own marking.
    using ItemCallback = Action<Ref<Entry>, bool>;

    static void Describe(Describer<PresetTabPanel>& d);
    void Init(Ref<Preset> preset, ItemType itemType, Ref<Taleon::Character> character, ItemCallback callback);
    void UpdatePreset(Ref<Preset> preset);
    /// Its tab has been chosen.
    virtual void OnTabChosen() = 0;

protected:
    /// Sizes the grid, before the panel starts.
    virtual void SetUpLayout() {}
    std::vector<Ref<CategorisedDescriptor>> FindMetaDescriptorItems() const override;
    Ref<CategorisedDescriptor> RequireItem(const QString& id) const override;
    void FireCallback(bool isReset, bool byUser) override;
    Task<Ref<IDialogItemSlot>> AddSlot(bool used, Ref<CategorisedDescriptor> descriptor) override;
    bool HasPreset() const override { return bool(_preset); }
    bool PresetContainsItem(const QString& id) const override;
    bool PresetHasAnyItem() const override;
    QString PresetItemId() const override;

    Ref<Preset> _preset;
    ItemType _itemType{};
    ItemCallback _callback;
};

/// The tab strip of a preset editor and a grid for each item type that it edits; a choice becomes a new item. Only
/// the tabs of the types that the preset's type holds are shown.
template <class Kind>
class PresetTabContainer : public Component {
public:
    using Preset = Kind::Preset;
    using Item = Kind::Item;
    using ItemType = Kind::ItemType;
    using Entry = Kind::Entry;

    static void Describe(Describer<PresetTabContainer>& d);
    void Init(Ref<Taleon::Character> character, Ref<Preset> preset, Action<ItemType> onSelectTab);
    void UpdateWithPreset(Ref<Preset> preset);

    static QString TabName(ItemType type);
    static ItemType TypeOfTab(const QString& tabName);

    /// The type, the new item or null, and whether the user chose it.
    Event<ItemType, Ref<Item>, bool> onSelect;

private:
    Task<> AddTab(ItemType type);
    void SelectTab(const QString& tabName);
    void OnTabSelected(const QString& tabName);
    void OnItemSelect(ItemType type, const Ref<Entry>& entry, bool byUser);

    Ref<UIService> _uiService;
    Ref<Elements::TabGroup> _tabs;
    std::map<ItemType, Ref<SceneObject>> _containers;
    std::map<ItemType, Ref<SceneObject>> _tabItems;
    std::map<ItemType, Ref<typename Kind::Panel>> _panels;
    Ref<Taleon::Character> _character;
    Ref<Preset> _preset;
    Action<ItemType> _onSelectTab;
    QString _lastSelectedTab;
};

} // namespace Taleon::Editor

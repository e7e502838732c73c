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

/// Whose items the templates below show: the catalogue entry, the preset, its item and item type, and the kind's own
/// slot and grid. A kind's source file defines these members for its arguments before it instantiates the templates,
/// and nothing else calls them.
template <class EntryT, class PresetT, class ItemT, class ItemTypeT, class SlotT, class PanelT>
struct PresetItemKind {
    using Entry = EntryT;
    using Preset = PresetT;
    using Item = ItemT;
    using ItemType = ItemTypeT;
    using Slot = SlotT;
    using Panel = PanelT;
    using PresetType = decltype(Preset::Type);

    /// The tab that is toggled first.
    static const ItemType FIRST_TAB;

    /// The types that have a tab, in the strip's order.
    static std::vector<ItemType> TabTypes();
    static ItemType Parse(const QString& text);
    /// The object that holds the grid of a type.
    static QString ContainerName(ItemType type);
    /// Whether a preset of `presetType` shows the tab of `type`.
    static bool TabShown(PresetType presetType, ItemType type);
    /// The tab chosen for a preset of `presetType` when the last one chosen is hidden, if any.
    static std::optional<ItemType> StartTab(PresetType presetType);
    /// The catalogue entries of one type that the preset can wear, in the grid's order.
    static std::vector<Ref<Entry>> FindEntries(const CharacterDescriptorAccess& access,
                                               const Taleon::Character& character, ItemType type,
                                               const Ref<Preset>& preset);
    static Ref<Entry> RequireEntry(const CharacterDescriptorAccess& access, const QString& id);
    static float PreviewScale(ItemType type);
    /// Whether the entry's slot is marked as paid.
    static bool Premium(const Entry& entry);
    /// Whether a click on the entry's slot chooses anything but what the preset holds.
    static bool ChoosesAnew(const Ref<Entry>& entry, const Ref<Preset>& preset);
};

/// One catalogue item in a grid of a preset's items, with its preview and its id; without an entry it stands for
/// "none". `Kind` says whose items they are (a `PresetItemKind`).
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

/*
 * Supplies the clothes-specific answers that the shared preset tabs ask for: which tabs exist,
 * which are shown and opened first for a preset type, and which catalogue entries fill a grid. The
 * specialisations of ClothesItemKind come first, then the shared templates are instantiated with
 * them. The panel class adds undressing, which clears the grid's marks and selection and reports
 * this through the same callback as a choice. That report says whether the user caused it, which
 * the clothes dialog needs to know.
 */
#include "editor/characters/ui/clothes/ClothesTabs.h"

#include "editor/characters/ui/common/PresetItemTabsImpl.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/descriptor/CharacterDescriptors.h"

namespace Taleon::Editor {

template <>
const ClothesItemType ClothesItemKind::FIRST_TAB = ClothesItemType::BODY_PROP;

template <>
std::vector<ClothesItemType> ClothesItemKind::TabTypes() {
    std::vector<ClothesItemType> types = ClothesItemTypeUtil::Values();
    // BODY is an item type without a tab of its own, so no grid is made for it.
    std::erase(types, ClothesItemType::BODY);
    return types;
}

template <>
ClothesItemType ClothesItemKind::Parse(const QString& text) {
    return ClothesItemTypeUtil::Parse(text);
}

template <>
QString ClothesItemKind::ContainerName(ItemType type) {
    // The name is derived from the enumerator, for example BODY_PROP to BodyPropContainer, so
    // renaming an enumerator also changes the scene object that is looked for.
    return UpperCamel(EnumName(type)) + "Container";
}

template <>
bool ClothesItemKind::TabShown(ClothesPresetType presetType, ItemType type) {
    // A tab is shown when the preset type lists its item type among its items, so one preset type
    // can show several tabs.
    return std::ranges::count(ClothesPresetTypeExtensions::GetItems(presetType), type) > 0;
}

template <>
std::optional<ClothesItemType> ClothesItemKind::StartTab(ClothesPresetType presetType) {
    using enum ClothesPresetType;
    // The keys are preset types and the values item types, two separate enums that share names
    // such as HAT. CLOTHES opens on PANTS, since it has no item type of the same name here. The
    // map is built once, on the first call.
    static const std::map<ClothesPresetType, ClothesItemType> START_TABS = {{CUSTOM_BODY, ItemType::CUSTOM_BODY},
                                                                            {ALL, ItemType::BODY_PROP},
                                                                            {CLOTHES, ItemType::PANTS},
                                                                            {HAT, ItemType::HAT},
                                                                            {BAG, ItemType::BAG},
                                                                            {GLASSES, ItemType::GLASSES},
                                                                            {COULOMB, ItemType::COULOMB},
                                                                            {EARRING, ItemType::EARRING},
                                                                            {BRACELET, ItemType::BRACELET},
                                                                            {RING, ItemType::RING},
                                                                            {TATTOO, ItemType::TATTOO},
                                                                            {DECOR, ItemType::DECOR}};
    if (const auto start = START_TABS.find(presetType); start != START_TABS.end()) {
        return start->second;
    }
    // A preset type without an entry has no start tab of its own, and the caller has to cope with
    // the empty answer.
    return std::nullopt;
}

/// The entries for the preset's body, the free ones first.
template <>
std::vector<Ref<ClothesItemMetaDescriptor>> ClothesItemKind::FindEntries(const CharacterDescriptorAccess& access,
                                                                         const Taleon::Character& character,
                                                                         ItemType type, const Ref<Preset>& preset) {
    auto entries = access.FindClothesItems(character.CharacterType, type, preset->BodyType);
    // The partition is stable, so the catalogue's order survives within each half: premium A, free
    // B, premium C, free D becomes B, D, A, C. A plain partition could shuffle the entries.
    std::ranges::stable_partition(entries, [](const auto& entry) { return !entry->Premium; });
    return entries;
}

template <>
Ref<ClothesItemMetaDescriptor> ClothesItemKind::RequireEntry(const CharacterDescriptorAccess& access,
                                                             const QString& id) {
    return access.RequireClothesItem(id);
}

template <>
float ClothesItemKind::PreviewScale(ItemType type) {
    return ClothesItemTypeExtensions::GetPreviewScale(type);
}

template <>
bool ClothesItemKind::Premium(const Entry& entry) {
    return entry.Premium;
}

/// Unless the entry is the item that the preset wears.
template <>
bool ClothesItemKind::ChoosesAnew(const Ref<Entry>& entry, const Ref<Preset>& preset) {
    // Nothing counts as worn when the entry is null, has no type, or the preset has no item of
    // that type; the answer is then true. If the preset wears a hat with id "h1", the entry "h1"
    // gives false and "h2" gives true. Ids are compared because entry and worn item are different
    // objects.
    const Ref<ClothesItem> worn = entry && entry->Type ? preset->FindItem(*entry->Type) : nullptr;
    return !worn || worn->Id != entry->Id;
}

// These must stay below the specialisations: instantiating a template that uses a member before
// its specialisation is declared is an error in C++.
template class CatalogueItemSlot<ClothesItemKind>;
template class PresetTabPanel<ClothesItemKind>;
template class PresetTabContainer<ClothesItemKind>;

void ClothesItemSlot::Describe(Describer<ClothesItemSlot>& d) {
    d.Template("UI/PersonEditor/pfClothesItemSlot@main");
    d.Base<CatalogueItemSlot<ClothesItemKind>>();
}

void ClothesTabPanel::Describe(Describer<ClothesTabPanel>& d) {
    d.Template("UI/PersonEditor/pfTabPanel@main");
    d.Base<PresetTabPanel<ClothesItemKind>>();
    d.OnClick("pfUndressButton", &ClothesTabPanel::OnUndressButton);
    d.Created(&ClothesTabPanel::Init);
}

void ClothesTabPanel::RefreshSlots(bool isSelectEvent) {
    // Choosing a tab does not build a grid that has not been initialised yet. A call with false
    // skips this check and always rebuilds.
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
    // Called with whether the grid has any entry to offer. With none, the type is taken off
    // without counting as the user's doing, and true reports that this happened; otherwise the
    // preset is left alone.
    if (!hasAny) {
        Undress(false);
        return true;
    }
    return false;
}

void ClothesTabPanel::OnUndressButton() {
    Undress(true);
}

void ClothesTabPanel::Undress(bool byUser) {
    for (const Ref<IDialogItemSlot>& slot : _slots) {
        slot->UpdateUsed(false);
    }
    // Cleared before the callback, so that whoever is told finds nothing selected. The marks on
    // the slots are removed first for the same reason.
    SelectedMetaDescriptor = nullptr;
    FireCallback(true, byUser);
}

void ClothesTabContainer::Describe(Describer<ClothesTabContainer>& d) {
    d.Base<PresetTabContainer<ClothesItemKind>>();
}

} // namespace Taleon::Editor

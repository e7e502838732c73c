#pragma once

#include "editor/characters/ui/common/PresetItemTabs.h"
#include "engine/characters/model/Presets.h"

namespace Taleon {
struct ClothesItemMetaDescriptor;
} // namespace Taleon

namespace Taleon::Editor {

class ClothesItemSlot;
class ClothesTabPanel;

/// The clothes side of the preset item tabs.
using ClothesItemKind = PresetItemKind<ClothesItemMetaDescriptor, ClothesPreset, ClothesItem, ClothesItemType,
                                       ClothesItemSlot, ClothesTabPanel>;

/// One catalogue item in a grid of the clothes editor, with its preview and its id.
class ClothesItemSlot final : public CatalogueItemSlot<ClothesItemKind> {
public:
    static void Describe(Describer<ClothesItemSlot>& d);
};

/// The grid of one clothes item type; its undress button takes the type off.
class ClothesTabPanel final : public PresetTabPanel<ClothesItemKind> {
public:
    static void Describe(Describer<ClothesTabPanel>& d);

    void RefreshSlots(bool isSelectEvent) override;
    void OnTabChosen() override { RefreshSlots(true); }

private:
    void InitSlots() override;
    void UpdateSlots() override;

    bool UndressSlot(bool hasAny);
    void OnUndressButton();
    void Undress(bool byUser);
};

/// The tab strip of the clothes editor and a grid for each item type; a choice becomes a new item.
class ClothesTabContainer final : public PresetTabContainer<ClothesItemKind> {
public:
    static constexpr auto PATH = "ClothesTabContainer";

    static void Describe(Describer<ClothesTabContainer>& d);
};

} // namespace Taleon::Editor

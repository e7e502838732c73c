#pragma once

#include "engine/state/Inventory.h"
#include "ui/Controller.h"

namespace Taleon {

class InventoryItemPanel;
class StoryContext;

/// The shelf behind one tab of the wardrobe: an actor's items of some categories, in their stored order.
class InventoryTabPanel final : public Component {
public:
    static void Describe(Describer<InventoryTabPanel>& d);

    /// Cleared when the actor's look changes, which every cell shows.
    bool ItemsRendered = false;

    void Init(std::vector<InventoryItemType> categories, Action<Ref<InventoryItem>> onItemClick);
    /// Builds the cells unless they are up to date, and leaves none selected.
    Task<> Render(QString actor);
    void UpdateItemSlots();

private:
    Task<> CreateItemPanel(Ref<InventoryItem> item, QString actor);
    /// Null selects none.
    void Select(const Ref<InventoryItem>& item);

    Ref<UIService> _uiService;
    Ref<StoryContext> _storyContext;
    Ref<SceneObject> _panelContainer;
    Ref<SceneObject> _emptyText;
    std::vector<InventoryItemType> _categories;
    Action<Ref<InventoryItem>> _onItemClick;
    std::vector<Ref<InventoryItemPanel>> _panels;
};

} // namespace Taleon

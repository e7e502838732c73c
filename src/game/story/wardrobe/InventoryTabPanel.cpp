/*
 * Fills one shelf with a cell for each item and passes clicks on to the owner. Render does the
 * building, and ItemsRendered tells it whether the present cells can stay; the owner clears that
 * flag to force a rebuild.
 */
#include "game/story/wardrobe/InventoryTabPanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/wardrobe/InventoryItemPanel.h"

namespace Taleon {

void InventoryTabPanel::Describe(Describer<InventoryTabPanel>& d) {
    d.Template("UI/Dialog/Stage/Inventory/pfInventoryTabPanelNew@embededsync");
    d.Inject(&InventoryTabPanel::_uiService, &InventoryTabPanel::_storyContext);
    d.Bind("PanelContainer", &InventoryTabPanel::_panelContainer);
    d.Bind("EmptyText", &InventoryTabPanel::_emptyText);
    d.Created(&InventoryTabPanel::Init);
}

void InventoryTabPanel::Init(std::vector<InventoryItemType> categories, Action<Ref<InventoryItem>> onItemClick) {
    _categories = std::move(categories);
    _onItemClick = std::move(onItemClick);
}

Task<> InventoryTabPanel::Render(QString actor) {
    Select(nullptr);
    // Set before the first wait, so a second Render during the build returns here and does not add
    // the cells twice.
    if (std::exchange(ItemsRendered, true)) {
        co_return;
    }
    _panels.clear();
    SceneObjectExtension::RemoveChildren(_panelContainer);
    for (const InventoryItemType category : _categories) {
        const InventoryItems items = _storyContext->InventoryService()->GetItemsByCategory(actor, category);
        for (const Ref<InventoryItem>& item : items) {
            // Awaited one by one, which keeps the cells in the order of the categories and of the
            // items within them.
            co_await CreateItemPanel(item, actor);
        }
    }
    _emptyText->SetActive(_panels.empty());
}

Task<> InventoryTabPanel::CreateItemPanel(Ref<InventoryItem> item, QString actor) {
    const Action<> onClick = [this, item] {
        // Marks the cell before the owner hears of the click.
        Select(item);
        _onItemClick(item);
    };
    const auto cell = co_await _uiService->CreateAsync<InventoryItemPanel>(_panelContainer, item, actor, onClick);
    cell->Owner()->SetName(item->Key);
    _panels.push_back(cell);
}

void InventoryTabPanel::Select(const Ref<InventoryItem>& item) {
    for (const auto& cell : _panels) {
        // Compares keys, so one pass marks the new cell and clears the old one; a null item clears
        // them all.
        cell->SetSelected(item && cell->Item()->Key == item->Key);
    }
}

void InventoryTabPanel::UpdateItemSlots() {
    for (const auto& cell : _panels) {
        cell->UpdateUsed();
    }
}

} // namespace Taleon

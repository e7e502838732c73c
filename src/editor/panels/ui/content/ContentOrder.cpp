/*
 * Turns the state of the filter bar into an order of items and applies it to their tiles.
 * OrderContent sorts positions instead of items, FilterContent drops the hidden ones from that
 * order, and ShowFiltered uses the result to switch and move the tiles. Because positions are
 * passed along, items and tiles must run in parallel.
 */
#include "editor/panels/ui/content/ContentOrder.h"

#include "editor/panels/ui/content/TagsPanel.h"

#include <numeric>

namespace Taleon::Editor {

std::vector<std::size_t> OrderContent(const std::vector<const ContentViewModel*>& items, bool byDate) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // With the dates older, none, newer, sorting by date gives the positions 2, 0, 1.
    std::ranges::stable_sort(order, [&items, byDate](std::size_t a, std::size_t b) {
        // A null date is the oldest of all, so undated items come last.
        return byDate ? items[b]->Date < items[a]->Date : QString::localeAwareCompare(items[a]->Id, items[b]->Id) < 0;
    });
    return order;
}

std::vector<std::size_t> FilterContent(const std::vector<const ContentViewModel*>& items, const TagsPanel& filter) {
    std::vector<std::size_t> shown;
    for (const std::size_t index : OrderContent(items, filter.SortByDate())) {
        if (items[index]->Visible(filter.CurrentSearch(), filter.SelectedTags())) {
            shown.push_back(index);
        }
    }
    return shown;
}

void ShowFiltered(const std::vector<Ref<SceneObject>>& tiles, const std::vector<const ContentViewModel*>& items,
                  const TagsPanel& filter) {
    // All tiles are hidden first, so only those let through need handling below. For the positions
    // 3, 0 tile 3 becomes the first sibling and tile 0 the second; going upwards leaves tiles
    // already placed where they are.
    for (const Ref<SceneObject>& tile : tiles) {
        tile->SetActive(false);
    }
    int position = 0;
    for (const std::size_t index : FilterContent(items, filter)) {
        tiles[index]->SetActive(true);
        tiles[index]->SetSiblingIndex(position++);
    }
}

} // namespace Taleon::Editor

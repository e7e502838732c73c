#pragma once

#include "editor/script/model/ContentPreview.h"

namespace Taleon::Editor {

class TagsPanel;

/// The pickers' one rule of order: newest first (undated last) when sorting by date, else by id in the current
/// locale's order; equal keys keep the order they came in. Gives positions into `items`.
std::vector<std::size_t> OrderContent(const std::vector<const ContentViewModel*>& items, bool byDate);

/// The positions of the items that the filter bar lets through, in the bar's order.
std::vector<std::size_t> FilterContent(const std::vector<const ContentViewModel*>& items, const TagsPanel& filter);

/// Shows the tiles whose items the filter bar lets through, in the bar's order, and hides the others; `items[i]` is
/// the item of `tiles[i]`.
void ShowFiltered(const std::vector<Ref<SceneObject>>& tiles, const std::vector<const ContentViewModel*>& items,
                  const TagsPanel& filter);

/// The same for a picker's tile controllers; `contentOf` gives a tile's item.
template <class Tile, class ContentOf>
void ShowFiltered(const std::vector<Ref<Tile>>& tiles, const TagsPanel& filter, ContentOf contentOf) {
    std::vector<Ref<SceneObject>> objects;
    std::vector<const ContentViewModel*> items;
    for (const Ref<Tile>& tile : tiles) {
        objects.push_back(tile->Owner());
        items.push_back(contentOf(*tile));
    }
    ShowFiltered(objects, items, filter);
}

} // namespace Taleon::Editor

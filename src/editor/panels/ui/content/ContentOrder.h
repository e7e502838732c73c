#pragma once

#include "editor/script/model/ContentPreview.h"

namespace Taleon::Editor {

class TagsPanel;

/// The pickers' one rule of order: newest first (undated last) when sorting by date, else by id in the current
/// locale's order; equal keys keep the order they came in. Gives positions into `items`.
std::vector<std::size_t> OrderContent(const std::vector<const ContentViewModel*>& items, bool byDate);

/// The positions of the items that the filter bar lets through, in the bar's order.
std::vector<std::size_t> FilterContent(const std::vector<const ContentViewModel*>& items, const TagsPanel& filter);

} // namespace Taleon::Editor

/*
 * Keeps the ordered list of entries, each a view model with its size, position and change marks,
 * and works out where they lie and which are in view. Sizes start from the template or the
 * settings and may later be replaced through UpdateSize. Changes set _dirty; RecalculateLayout
 * does nothing without it, and the owner calls ClearDirty once the panels have caught up. After a
 * change, positions, content size and visibility are stale until RecalculateLayout has run.
 */
#include "ui/pooled/PooledScrollPanelLayout.h"

#include "core/logging/LoggerFactory.h"
#include "ui/pooled/PooledScrollCacheManager.h"

namespace Taleon {

namespace {

constexpr float MIN_PANEL_SIZE = 10;

const auto LOG = LoggerFactory::GetLogger("PooledScrollPanelLayout");

// A template side of 4 with a setting of 60 gives 60; with a setting of 0 it gives 10 and a
// warning.
float UsableSide(const QString& name, float fromTemplate, float fallback) {
    if (fromTemplate < MIN_PANEL_SIZE && fallback < MIN_PANEL_SIZE) {
        LOG->Warn(QString("Panel has too low %1=%2 and no %1 in PooledScrollViewModel").arg(name).arg(fromTemplate));
    }
    return fromTemplate >= MIN_PANEL_SIZE ? fromTemplate : std::max(fallback, MIN_PANEL_SIZE);
}

} // namespace

PooledScrollPanelLayout::PooledScrollPanelLayout(PooledScrollViewModel settings, Ref<PooledScrollCacheManager> cache)
    : _settings(settings), _cache(std::move(cache)) {}

Vector2 PooledScrollPanelLayout::GetPanelInitialSize(const Item& item) const {
    if (_cache->Loading()) {
        return {};
    }
    const IPooledScrollItemViewModel& model = *item;
    const Vector2 size = _cache->GetInitialSize(typeid(model));
    return {UsableSide("width", size.X, _settings.InitialWidth), UsableSide("height", size.Y, _settings.InitialHeight)};
}

void PooledScrollPanelLayout::UpdateItems(const std::vector<Item>& items) {
    // Entries are reused by index: from 5 items to 3 the last two go, and from 3 to 5 two are
    // added.
    _items.resize(std::min(_items.size(), items.size()));
    for (size_t index = 0; index < items.size(); ++index) {
        index < _items.size() ? ReplaceItem(int(index), items[index]) : AddItem(items[index]);
    }
    _dirty = true;
}

void PooledScrollPanelLayout::AddItem(const Item& item) {
    _items.push_back(New<PooledScrollPanelLayoutItem>(item, GetPanelInitialSize(item)));
    _dirty = true;
}

void PooledScrollPanelLayout::RemoveItem(const Item& item) {
    if (const Entry entry = FindItem(item)) {
        std::erase(_items, entry);
        _dirty = true;
    } else {
        LOG->Warn("No item with model found to remove. itemId=" + item->ItemId());
    }
}

void PooledScrollPanelLayout::ReplaceItem(int index, const Item& item) {
    if (index < 0 || index >= int(_items.size())) {
        LOG->Warn(QString("Try to replace item out of range. index=%1 size=%2 itemId=%3")
                      .arg(index)
                      .arg(_items.size())
                      .arg(item->ItemId()));
        return;
    }
    PooledScrollPanelLayoutItem& entry = *_items[index];
    // The entry is overwritten in place, so shown panels and a scroll target that refer to it keep
    // their hold. A change mark not yet handled is kept: if A becomes B and then B again before
    // the next frame, the panel must still be changed.
    entry = {item, GetPanelInitialSize(item), entry.Position, entry.NeedChangePanelType || entry.ItemViewModel != item};
    _dirty = true;
}

void PooledScrollPanelLayout::RefreshItem(const Item& item) {
    if (const Entry entry = FindItem(item)) {
        entry->NeedRefresh = _dirty = true;
    } else {
        LOG->Warn("No item with model found to refresh. itemId=" + item->ItemId());
    }
}

void PooledScrollPanelLayout::RefreshAllItems() {
    for (const Entry& entry : _items) {
        entry->NeedRefresh = true;
    }
    _dirty = true;
}

void PooledScrollPanelLayout::UpdateSizesToInitial() {
    for (const Entry& entry : _items) {
        UpdateSize(entry, GetPanelInitialSize(entry->ItemViewModel));
    }
}

void PooledScrollPanelLayout::UpdateSize(const Entry& entry, Vector2 size) {
    // Tiny differences are stored but not laid out again, so rounding in measured sizes does not
    // cause a new layout each frame.
    if ((std::exchange(entry->Size, size) - size).Magnitude() > 0.03F) {
        _dirty = true;
    }
}

void PooledScrollPanelLayout::RecalculateLayout() {
    Vector2 next(_settings.LeftPanelPadding, _settings.TopPanelPadding);
    for (size_t index = 0; _dirty && index < _items.size(); ++index) {
        PooledScrollPanelLayoutItem& entry = *_items[index];
        entry.Position = next;
        // The last item of a row sets how far down the next row begins. Two columns of 100 by 40,
        // with paddings left 10, top 20, horizontal 5 and vertical 8, give (10, 20), (115, 20) and
        // (10, 68). With ColumnCount 0 all items share one row.
        if (_settings.ColumnCount > 0 && (index + 1) % _settings.ColumnCount == 0) {
            next = {_settings.LeftPanelPadding, next.Y + entry.Size.Y + _settings.VerticalItemPadding};
        } else {
            next.X += entry.Size.X + _settings.HorizontalItemPadding;
        }
    }
}

Vector2 PooledScrollPanelLayout::GetContentSize() const {
    const Vector2 padding(_settings.RightPanelPadding, _settings.BottomPanelPadding);
    return _items.empty() ? Vector2() : _items.back()->Position + _items.back()->Size + padding;
}

std::vector<PooledScrollPanelLayout::Entry> PooledScrollPanelLayout::ReceiveVisibleItems(float fromTop,
                                                                                         float viewHeight) const {
    std::vector<Entry> visible;
    std::ranges::copy_if(_items, std::back_inserter(visible), [&](const Entry& entry) {
        // Both edges count: with fromTop 100 and a view of 300, an item that ends at 100 or begins
        // at 400 is visible.
        return entry->Position.Y + entry->Size.Y >= fromTop && entry->Position.Y <= fromTop + viewHeight;
    });
    return visible;
}

float PooledScrollPanelLayout::GetScrollOffsetForItem(const Entry& entry, float viewHeight) const {
    // The content's end limits the offset: an item at 500 with top padding 20, content of 700 and
    // a view of 300 give 400, not 480. Content shorter than the view gives 0.
    return std::max(std::min(entry->Position.Y - _settings.TopPanelPadding, GetContentSize().Y - viewHeight), 0.0F);
}

PooledScrollPanelLayout::Entry PooledScrollPanelLayout::FindItem(const Item& item) const {
    // Compares references, so a model counts as found only if it is the same object; of duplicates
    // the first is taken.
    const auto found = std::ranges::find_if(_items, [&](const Entry& entry) { return entry->ItemViewModel == item; });
    return found == _items.end() ? nullptr : *found;
}

void PooledScrollPanelLayout::ClearDirty() {
    // Marks on entries out of view are cleared as well, which loses nothing: a panel newly given
    // to an entry is configured and refreshed in any case.
    if (std::exchange(_dirty, false)) {
        for (const Entry& entry : _items) {
            entry->NeedChangePanelType = entry->NeedReinitialize = entry->NeedRefresh = false;
        }
    }
}

} // namespace Taleon

#pragma once

#include "ui/pooled/PooledScrollItems.h"

namespace Taleon {

class PooledScrollCacheManager;

/// A PooledScroll's layout settings. In a template: the properties of its Attach element, in lower camel case.
struct PooledScrollViewModel {
    int ColumnCount = 1;
    bool DynamicItemSize = true;
    float TopPanelPadding = 0;
    float BottomPanelPadding = 0;
    float LeftPanelPadding = 0;
    float RightPanelPadding = 0;
    float HorizontalItemPadding = 4;
    float VerticalItemPadding = 4;
    /// For a panel template that has no size of its own.
    float InitialWidth = 0;
    float InitialHeight = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(ColumnCount), FIELD(DynamicItemSize), FIELD(TopPanelPadding), FIELD(BottomPanelPadding),
               FIELD(LeftPanelPadding), FIELD(RightPanelPadding), FIELD(HorizontalItemPadding),
               FIELD(VerticalItemPadding), FIELD(InitialWidth), FIELD(InitialHeight));
};

struct PooledScrollPanelLayoutItem {
    Ref<IPooledScrollItemViewModel> ItemViewModel;
    Vector2 Size;
    /// From the content's top left corner, y down.
    Vector2 Position{-1000, -1000};
    bool NeedChangePanelType = true;
    bool NeedReinitialize = true;
    bool NeedRefresh = true;
};

/// Where each item of a PooledScroll is, in rows from the top. A call that cannot be followed logs a warning.
class PooledScrollPanelLayout {
public:
    using Item = Ref<IPooledScrollItemViewModel>;
    using Entry = Ref<PooledScrollPanelLayoutItem>;

    PooledScrollPanelLayout(PooledScrollViewModel settings, Ref<PooledScrollCacheManager> cache);

    void UpdateItems(const std::vector<Item>& items);
    void AddItem(const Item& item);
    void RemoveItem(const Item& item);
    void ReplaceItem(int index, const Item& item);
    void RefreshItem(const Item& item);
    void RefreshAllItems();
    void UpdateSizesToInitial();
    void UpdateSize(const Entry& entry, Vector2 size);

    void RecalculateLayout();
    Vector2 GetContentSize() const;
    std::vector<Entry> ReceiveVisibleItems(float fromTop, float viewHeight) const;
    /// The offset that brings the entry to the top, as far as the content allows.
    float GetScrollOffsetForItem(const Entry& entry, float viewHeight) const;
    Entry FindItem(const Item& item) const;
    const std::vector<Entry>& Entries() const { return _items; }
    const PooledScrollViewModel& Settings() const { return _settings; }

    bool Dirty() const { return _dirty; }
    void ClearDirty();

private:
    Vector2 GetPanelInitialSize(const Item& item) const;

    PooledScrollViewModel _settings;
    Ref<PooledScrollCacheManager> _cache;
    std::vector<Entry> _items;
    bool _dirty = false;
};

} // namespace Taleon

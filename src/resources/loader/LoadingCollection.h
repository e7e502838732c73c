#pragma once

#include "resources/loader/LoadingItem.h"

namespace Taleon {

/// The items of a `MassLoader`, in the order in which they were added. Copies share the items.
class LoadingCollection {
public:
    using List = std::vector<Ref<LoadingItem>>;

    void Add(Ref<LoadingItem> item) { _items.push_back(std::move(item)); }
    void Cancel() const;

    const List& Items() const { return _items; }
    /// The first that has not been started; null when there is none.
    Ref<LoadingItem> GetNextItem() const;
    bool IsFinished() const { return Where(&LoadingItem::Finished).size() == _items.size(); }
    bool IsCompleted() const { return GetCompletedItems().size() == _items.size(); }
    List GetCompletedItems() const { return Where(&LoadingItem::Completed); }
    List GetFaultItems() const { return Where(&LoadingItem::Fault); }
    List GetCancelledItems() const { return Where(&LoadingItem::Cancelled); }
    List GetInProgressItems() const { return Where(&LoadingItem::InProgress); }

    /// Null when there is no such item, or it is of another kind.
    template <class T>
    Ref<T> GetItem(const QString& itemId) const {
        for (const Ref<LoadingItem>& item : _items) {
            if (item->ItemId() == itemId) {
                return item.As<T>();
            }
        }
        return nullptr;
    }

    /// The ids, joined by commas.
    static QString IdsOf(const List& items);

private:
    List Where(bool (LoadingItem::*test)() const) const;

    List _items;
};

/// A mass load failed; `Items` says what became of each item.
class LoaderError : public Exception {
public:
    LoaderError(LoadingCollection items, const QString& message) : Exception(message), Items(std::move(items)) {}

    QString ToString() const;

    LoadingCollection Items;
};

} // namespace Taleon

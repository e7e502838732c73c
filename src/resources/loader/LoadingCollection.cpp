/*
 * Selects items by state for MassLoader, using LoadingItem's own tests, so that no second record
 * of their state has to be kept.
 */
#include "resources/loader/LoadingCollection.h"

namespace Taleon {

void LoadingCollection::Cancel() const {
    for (const Ref<LoadingItem>& item : _items) {
        item->Cancel();
    }
}

Ref<LoadingItem> LoadingCollection::GetNextItem() const {
    // A cancelled item no longer tests as Created, so nothing is handed out after Cancel.
    const List created = Where(&LoadingItem::Created);
    return created.empty() ? nullptr : created.front();
}

QString LoadingCollection::IdsOf(const List& items) {
    QStringList ids;
    for (const Ref<LoadingItem>& item : items) {
        ids << item->ItemId();
    }
    return ids.join(',');
}

LoadingCollection::List LoadingCollection::Where(bool (LoadingItem::*test)() const) const {
    // Erasing from a copy keeps the order of adding and leaves _items whole.
    List matches = _items;
    std::erase_if(matches, [test](const Ref<LoadingItem>& item) { return !std::invoke(test, *item); });
    return matches;
}

QString LoaderError::ToString() const {
    return "LoaderError with fault items '" + LoadingCollection::IdsOf(Items.GetFaultItems()) + "]' and error='" +
           Message() + "'";
}

} // namespace Taleon

/*
 * Keeps the items of each actor in lists by category: the hero's directly in the inventory, the
 * others' in a wardrobe per actor. Plain reads go through FindCategories, which creates nothing,
 * while changes go through GetOrCreateCategory, which makes what is missing.
 */
#include "engine/state/Inventory.h"

#include "engine/state/RecordJson.h"
#include "engine/state/StoredKeys.h"

namespace Taleon {
namespace {

Ref<InventoryItem> FindByKey(const InventoryItems& items, const QString& key) {
    const auto found = std::ranges::find_if(items, [&key](const auto& item) { return item->Key == key; });
    return found == items.end() ? nullptr : *found;
}

// An appended item has only its key and category set.
Ref<InventoryItem> FindOrAppend(InventoryItems& items, const QString& key, InventoryItemType category) {
    const Ref<InventoryItem> found = FindByKey(items, key);
    return found ? found : items.emplace_back(New<InventoryItem>(InventoryItem{.Key = key, .Type = category}));
}

void AppendKeys(QStringList& keys, const InventoryCategories& categories) {
    for (const auto& [category, items] : categories) {
        for (const Ref<InventoryItem>& item : items) {
            keys.append(item->Key);
        }
    }
}

} // namespace

JsonValue InventoryItem::ToJson() const {
    JsonValue json = WithoutNullTexts(*this);
    // Set over the plain fields: the type goes out as its name, and premium is computed at this
    // moment.
    json["type"] = JsonRules::ToValue(EnumName(Type));
    json["premium"] = Premium();
    return json;
}

const InventoryCategories* Inventory::FindCategories(const QString& actor) const {
    if (actor == HERO) {
        return &Items;
    }
    // The returned pointer outlives this local reference because the actor's entry holds the
    // wardrobe, too. An unknown actor gives null.
    const Ref<Wardrobe> wardrobe = StoredKeys::Get(Actors, actor);
    return wardrobe ? &wardrobe->Items : nullptr;
}

bool Inventory::HasItems(const QString& actor) const {
    const InventoryCategories* categories = FindCategories(actor);
    return categories && !categories->IsEmpty();
}

// The list is a copy, but its items are shared: changing one changes the inventory.
InventoryItems Inventory::GetItemsByCategory(const QString& actor, InventoryItemType category) const {
    const InventoryCategories* categories = FindCategories(actor);
    return categories ? categories->Get(category) : InventoryItems();
}

InventoryItems& Inventory::GetOrCreateCategory(const QString& actor, InventoryItemType category) {
    return (actor == HERO ? Items : GetOrCreateWardrobe(actor)->Items)[category];
}

const Ref<Wardrobe>& Inventory::GetOrCreateWardrobe(const QString& actor) {
    Ref<Wardrobe>& wardrobe = Actors[StoredKeys::KeyOf(Actors, actor)];
    // A new actor's entry starts as null and is filled at once, since other methods read every
    // wardrobe in `Actors` without a check.
    if (!wardrobe) {
        wardrobe = New<Wardrobe>();
    }
    return wardrobe;
}

QStringList Inventory::GetAllItemKeys() const {
    QStringList keys;
    AppendKeys(keys, Items);
    for (const auto& [actor, wardrobe] : Actors) {
        AppendKeys(keys, wardrobe->Items);
    }
    return keys;
}

// Not const, because asking about an unknown actor or category creates it, empty.
bool Inventory::HasItem(const QString& actor, const QString& key, InventoryItemType type) {
    return static_cast<bool>(FindByKey(GetOrCreateCategory(actor, type), key));
}

// The hero goes first, then the first unlocked wardrobe in map order. The name is empty when all
// are locked.
QString Inventory::GetEnableWardrobeName() const {
    if (!Locked) {
        return HERO;
    }
    const auto open = std::ranges::find_if(Actors, [](const auto& entry) { return !entry.second->Locked; });
    return open == Actors.end() ? QString() : open->first;
}

void Inventory::AddItem(const QString& actor, const Ref<InventoryItem>& item) {
    InventoryItems& items = GetOrCreateCategory(actor, item->Type);
    const Ref<InventoryItem> existing = FindByKey(items, item->Key);
    if (!existing) {
        items.push_back(item);
    } else if (existing->Product.isEmpty() && !item->Product.isEmpty()) {
        existing->Product = item->Product;
        existing->Purchased = item->Purchased;
        existing->Price = item->Price;
    }
}

void Inventory::UpdateItem(const QString& actor, InventoryItemType category, const QString& key, bool used) {
    UpdateItem(category, key, used, GetOrCreateCategory(actor, category));
}

// At most one item of the category is worn afterwards; with `used` false, none is, whichever key
// was given.
void Inventory::UpdateItem(InventoryItemType category, const QString& key, bool used, InventoryItems& items) {
    const Ref<InventoryItem> target = FindOrAppend(items, key, category);
    const bool isBought = used && target->Premium();
    for (const Ref<InventoryItem>& item : items) {
        item->Used = used && item == target;
        // A purchase is never taken back here, and it covers the whole product: when premium items
        // a and b share one, putting on a marks both as purchased.
        item->Purchased = item->Purchased || (isBought && item->Product == target->Product);
    }
}

void Inventory::ReplaceItem(const QString& actor, InventoryItemType category, const QString& key) {
    ReplaceItem(category, key, GetOrCreateCategory(actor, category));
}

void Inventory::ReplaceItem(InventoryItemType category, const QString& key, InventoryItems& items) {
    const QString wornKey = key; // `key` may belong to an item that is about to go.
    // Worn items are removed, not just taken off. This has to come before the new one is marked,
    // or it would go as well. If the key's own item was worn, a fresh one replaces it.
    std::erase_if(items, [](const Ref<InventoryItem>& item) { return item->Used; });
    FindOrAppend(items, wornKey, category)->Used = true;
}

} // namespace Taleon

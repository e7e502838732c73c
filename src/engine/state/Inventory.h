#pragma once

#include "engine/characters/model/InventoryItemType.h"
#include "platform/json/Json.h"

namespace Taleon {

/// A clothes or appearance preset that an actor owns or can buy.
struct InventoryItem {
    QString Key;     ///< The preset's name; unique within a category.
    QString Product; ///< Empty for a free item.
    int Price = 0;
    bool Used = false; ///< Being worn.
    InventoryItemType Type = InventoryItemType::CLOTHES;
    bool Purchased = false;
    bool UsedOffer = false; ///< It was shown at a book offer's price.

    bool Premium() const { return Price > 0; }

    JsonValue ToJson() const;
    static constexpr auto FIELDS =
        Fields(FIELD(Key), FIELD(Product), FIELD(Price), FIELD(Used), FIELD(Type), FIELD(Purchased), FIELD(UsedOffer));
};

using InventoryItems = std::vector<Ref<InventoryItem>>;
using InventoryCategories = OrderedMap<InventoryItemType, InventoryItems>;

/// The items of an actor other than the hero.
struct Wardrobe {
    bool Enabled = false; ///< The script has opened it.
    bool Locked = false;
    InventoryCategories Items;

    static constexpr auto FIELDS = Fields(FIELD(Enabled), FIELD(Locked), FIELD(Items));
};

/// What the hero and the other actors of one book own and wear, and the locks on their wardrobes.
struct Inventory {
    static constexpr QLatin1String HERO{"hero"};

    bool GeneralLocked = false; ///< Closes every wardrobe.
    bool Locked = false;        ///< Closes the hero's.
    InventoryCategories Items;  ///< The hero's.
    OrderedMap<QString, Ref<Wardrobe>> Actors;

    /// A category without items counts, too.
    bool HasItems(const QString& actor) const;
    InventoryItems GetItemsByCategory(const QString& actor, InventoryItemType category) const;
    /// The stored list; valid until the actor gets another category.
    InventoryItems& GetOrCreateCategory(const QString& actor, InventoryItemType category);
    const Ref<Wardrobe>& GetOrCreateWardrobe(const QString& actor);
    /// The hero's keys, then each actor's; duplicates are kept.
    QStringList GetAllItemKeys() const;
    /// Creates the category on the way.
    bool HasItem(const QString& actor, const QString& key, InventoryItemType type);
    /// The first wardrobe that is not locked, the hero's before the others; empty when there is none.
    QString GetEnableWardrobeName() const;

    /// A key that is there already only takes over the product, if it had none.
    void AddItem(const QString& actor, const Ref<InventoryItem>& item);
    /// Takes the whole category off, then puts `key` on if `used`. Wearing a paid item marks its product as bought.
    void UpdateItem(const QString& actor, InventoryItemType category, const QString& key, bool used);
    static void UpdateItem(InventoryItemType category, const QString& key, bool used, InventoryItems& items);
    /// Wears `key` and throws away what was worn before.
    void ReplaceItem(const QString& actor, InventoryItemType category, const QString& key);
    static void ReplaceItem(InventoryItemType category, const QString& key, InventoryItems& items);

    static constexpr auto FIELDS = Fields(FIELD(GeneralLocked), FIELD(Locked), FIELD(Items), FIELD(Actors));

private:
    const InventoryCategories* FindCategories(const QString& actor) const;
};

} // namespace Taleon

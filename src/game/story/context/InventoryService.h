#pragma once

#include "core/ioc/Injection.h"
#include "engine/characters/model/Character.h"
#include "engine/state/Inventory.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

class ProductService;
class StoryAwardService;
class StoryContext;
struct ProductsGroup;
struct StoryParams;

/// Makes every change to what the actors of the open book own and wear.
/// An actor without a character, and a key that names none of its presets, are passed over.
class InventoryService final : public Component {
public:
    static void Describe(Injections<InventoryService>& d);

    /// With `isBeyondStory` no change is marked for the autosave: the caller sends the state itself.
    void Init(int bookId, Ref<Inventory> inventory, Ref<StoryParams> storyParams, Ref<ProductsGroup> productsGroup,
              bool isBeyondStory);
    /// Gives a wardrobe that the script has just opened its first items.
    void TryAddActorInventory(const QString& actorName);

    bool IsLocked() const { return _inventory->GeneralLocked; }
    bool HasWardrobe(const QString& actor) const;
    /// The hero, then each actor whose wardrobe the script has opened, to whether it is unlocked.
    OrderedMap<QString, bool> GetActorWardrobes() const;
    bool HasEnabledWardrobes() const;
    /// Brings each item's `Purchased` up to date on the way.
    InventoryItems GetItemsByCategory(const QString& actor, InventoryItemType type) const;
    bool IsItemPayed(const QString& productName) const;

    /// What the character wears.
    ClothesPresets GetClothes(const Character& character) const;
    AppearancePresets GetAppearance(const Character& character) const;
    /// The character's presets that any wardrobe names.
    ClothesPresets GetClothesItems(const Character& character) const;
    AppearancePresets GetAppearanceItems(const Character& character) const;

    void Lock(const QString& actor) { SetLocked(actor, true); }
    void Unlock(const QString& actor) { SetLocked(actor, false); }
    void GeneralLock() { SetGeneralLocked(true); }
    void GeneralUnlock() { SetGeneralLocked(false); }

    void PutOn(const QString& actor, InventoryItemType category, const QString& key) {
        UpdateItem(actor, category, key, true);
    }
    void UpdateItem(const QString& actor, InventoryItemType category, const QString& key, bool isUsed);
    /// Throws away what was worn before.
    void PutOnWithReplace(const QString& actor, InventoryItemType category, const QString& key);
    void PutOnAccessory(const QString& actor, const QString& key);
    /// Without `isAppearance` the key is filed as clothes and as appearance, wherever it names a preset.
    void AddItem(const QString& actor, const QString& key, const QString& product, int price,
                 std::optional<bool> isAppearance, bool isCheckAward = false);

private:
    void Awake() override;
    void MarkDirty() const;
    void SetLocked(const QString& actor, bool locked);
    void SetGeneralLocked(bool locked);
    Ref<Character> LookUp(const QString& actor) const;
    QStringList WornKeys(const QString& actor, const std::vector<InventoryItemType>& categories) const;
    void FillActorsInventory();
    /// False, and no change, when the character has items already.
    bool FillInventory(const Character& character);
    Task<> CheckTakedWardrobeAwards();

    Ref<ProductService> _productService;
    Ref<StoryAwardService> _storyAwardService;
    IoCProvider<StoryContext> _storyContext;
    Ref<StoryParams> _storyParams;
    Ref<ProductsGroup> _productsGroup;
    Ref<Inventory> _inventory;
    int _bookId = 0;
    bool _isBeyondStory = false;
};

} // namespace Taleon

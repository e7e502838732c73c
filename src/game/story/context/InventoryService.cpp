/*
 * Fills the wardrobes of one book's actors, files new items in them, puts items on, locks
 * wardrobes and answers what is worn. The inventory holds items by key while the presets belong to
 * the characters, so reading goes from used items to keys and then to presets of that name, and
 * writing goes from a preset's type to an item category. Init has to run first, since the other
 * methods work on the inventory and the parameters it sets. Saving goes through MarkDirty, which
 * does nothing when Init was told that the book is beyond the story.
 */
#include "game/story/context/InventoryService.h"

#include "core/ioc/AppContext.h"
#include "engine/state/ProductsGroup.h"
#include "engine/state/StoredKeys.h"
#include "game/store/diamondshop/ProductService.h"
#include "game/story/award/StoryAwardService.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/ActorNames.h"
#include "game/story/model/StoryParams.h"

namespace Taleon {

namespace {

/// A null preset has none.
std::optional<InventoryItemType> CategoryOf(const Ref<ClothesPreset>& preset) {
    return preset ? InventoryItemTypeUtil::FromClothes(preset->Type) : std::nullopt;
}

// Having both overloads lets the generic lambda in FillInventory treat clothes and appearances
// alike. The result can also be empty for a preset that exists, so callers test it before use.
std::optional<InventoryItemType> CategoryOf(const Ref<AppearancePreset>& preset) {
    return preset ? InventoryItemTypeUtil::FromAppearance(preset->Type) : std::nullopt;
}

/// In the order of the keys. With `firstOnly`, a key gives one preset at most.
template <class Preset>
std::vector<Ref<Preset>> PresetsNamed(const QStringList& keys, const std::vector<Ref<Preset>>& presets,
                                      bool firstOnly) {
    // The presets are scanned anew for each key. Keys b, a over presets a1, b, a2 (both a's named
    // alike) give b, a1, a2, or b, a1 with `firstOnly`. An unknown key adds nothing, and a
    // repeated key adds its presets again.
    std::vector<Ref<Preset>> named;
    for (const QString& key : keys) {
        for (const Ref<Preset>& preset : presets) {
            if (preset->Name != key) {
                continue;
            }
            named.push_back(preset);
            if (firstOnly) {
                break;
            }
        }
    }
    return named;
}

// The projection picks the field to compare, so one search serves both a name and the Hero flag.
// The first match wins, and no match gives null.
template <class Key, class Projection>
Ref<Character> FindCharacter(const StoryParams& params, const Key& key, Projection projection) {
    const auto found = std::ranges::find(params.Characters, key, projection);
    return found == params.Characters.end() ? nullptr : *found;
}

} // namespace

void InventoryService::Describe(Injections<InventoryService>& d) {
    d.Inject(&InventoryService::_productService, &InventoryService::_storyAwardService,
             &InventoryService::_storyContext);
}

void InventoryService::Awake() {
    AppContext::Inject(*this);
}

void InventoryService::Init(int bookId, Ref<Inventory> inventory, Ref<StoryParams> storyParams,
                            Ref<ProductsGroup> productsGroup, bool isBeyondStory) {
    _bookId = bookId;
    _inventory = std::move(inventory);
    _storyParams = std::move(storyParams);
    _productsGroup = std::move(productsGroup);
    _isBeyondStory = isBeyondStory;
    // Defaults go in before the awards are looked at: an award filed first would count as an item,
    // and FillInventory would then skip the defaults.
    FillActorsInventory();
    // The task is not awaited, so a caller of Init can't count on the awards being filed when it
    // returns.
    CheckTakedWardrobeAwards();
}

void InventoryService::TryAddActorInventory(const QString& actorName) {
    const Ref<Character> character = FindCharacter(*_storyParams, actorName, &Character::Name);
    // The awards are checked again only after a real fill, because an earlier check passes over an
    // actor that had no wardrobe yet.
    if (character && FillInventory(*character)) {
        CheckTakedWardrobeAwards();
    }
}

bool InventoryService::HasWardrobe(const QString& actor) const {
    return StoredKeys::Contains(_inventory->Actors, actor);
}

OrderedMap<QString, bool> InventoryService::GetActorWardrobes() const {
    // The hero's lock is kept on the inventory itself, so the hero is entered from there, and an
    // entry for it among Actors is skipped below to keep it from overriding this one.
    OrderedMap<QString, bool> wardrobes{{ActorNames::HERO, !_inventory->Locked}};
    for (const auto& [key, wardrobe] : _inventory->Actors) {
        if (wardrobe->Enabled && key != ActorNames::HERO) {
            wardrobes.Set(_storyContext->StoryStateService()->ActorOfKey(key), !wardrobe->Locked);
        }
    }
    return wardrobes;
}

bool InventoryService::HasEnabledWardrobes() const {
    // The general lock overrules the single wardrobes. Without it, one unlocked wardrobe is
    // enough, and the hero's counts too.
    return !IsLocked() &&
           std::ranges::any_of(GetActorWardrobes(), [](const auto& wardrobe) { return wardrobe.second; });
}

InventoryItems InventoryService::GetItemsByCategory(const QString& actor, InventoryItemType type) const {
    InventoryItems items = _inventory->GetItemsByCategory(actor, type);
    for (const Ref<InventoryItem>& item : items) {
        // The flag is only ever raised here: an item marked as purchased stays so even if the
        // product service doesn't list its product.
        item->Purchased = item->Purchased || IsItemPayed(item->Product);
    }
    return items;
}

bool InventoryService::IsItemPayed(const QString& productName) const {
    return _productService->Contains(_bookId, productName);
}

// The order of the categories decides the order of the keys, and through PresetsNamed that of the
// presets. It matters to callers that layer them, where a later preset replaces an earlier one of
// its type.
QStringList InventoryService::WornKeys(const QString& actor, const std::vector<InventoryItemType>& categories) const {
    QStringList keys;
    for (const InventoryItemType category : categories) {
        for (const Ref<InventoryItem>& item : GetItemsByCategory(actor, category)) {
            if (item->Used) {
                keys.append(item->Key);
            }
        }
    }
    return keys;
}

ClothesPresets InventoryService::GetClothes(const Character& character) const {
    return PresetsNamed(WornKeys(character.Name, InventoryItemTypeUtil::GetClothesTypes()), character.Clothes, true);
}

AppearancePresets InventoryService::GetAppearance(const Character& character) const {
    return PresetsNamed(WornKeys(character.Name, InventoryItemTypeUtil::GetAppearanceTypes()), character.Appearances,
                        true);
}

ClothesPresets InventoryService::GetClothesItems(const Character& character) const {
    // Without `firstOnly`, all presets of the character that share a name come back, whereas
    // GetClothes settles for the first one.
    return PresetsNamed(_inventory->GetAllItemKeys(), character.Clothes, false);
}

AppearancePresets InventoryService::GetAppearanceItems(const Character& character) const {
    return PresetsNamed(_inventory->GetAllItemKeys(), character.Appearances, false);
}

void InventoryService::SetLocked(const QString& actor, bool locked) {
    // The hero is handled on the inventory, any other actor on its wardrobe. If that is missing or
    // not enabled, nothing changes and nothing is marked for saving.
    if (actor == ActorNames::HERO) {
        _inventory->Locked = locked;
        MarkDirty();
    } else if (const Ref<Wardrobe> wardrobe = StoredKeys::Get(_inventory->Actors, actor);
               wardrobe && wardrobe->Enabled) {
        wardrobe->Locked = locked;
        MarkDirty();
    }
}

void InventoryService::SetGeneralLocked(bool locked) {
    _inventory->GeneralLocked = locked;
    MarkDirty();
}

void InventoryService::UpdateItem(const QString& actor, InventoryItemType category, const QString& key, bool isUsed) {
    _inventory->UpdateItem(actor, category, key, isUsed);
    MarkDirty();
}

void InventoryService::PutOnWithReplace(const QString& actor, InventoryItemType category, const QString& key) {
    _inventory->ReplaceItem(actor, category, key);
    MarkDirty();
}

void InventoryService::PutOnAccessory(const QString& actor, const QString& key) {
    const Ref<Character> character = LookUp(actor);
    if (!character) {
        return;
    }
    // The category follows from the preset's own type, so the caller needs only the key. A key
    // that names no clothes puts nothing on.
    if (const auto category = CategoryOf(character->FindClothes(key))) {
        PutOn(actor, *category, key);
    }
    MarkDirty();
}

void InventoryService::AddItem(const QString& actor, const QString& key, const QString& product, int price,
                               std::optional<bool> isAppearance, bool isCheckAward) {
    const Ref<Character> character = LookUp(actor);
    if (!character) {
        return;
    }
    const auto file = [&](std::optional<InventoryItemType> category) {
        if (category) {
            _inventory->AddItem(character->Name, New<InventoryItem>(InventoryItem{.Key = key,
                                                                                  .Product = product,
                                                                                  .Price = price,
                                                                                  .Type = *category,
                                                                                  .Purchased = IsItemPayed(product)}));
        }
    };
    // `isAppearance` has three states. False files clothes only, true files appearance only, and
    // an empty optional differs from both values, so both branches run. A key that names a preset
    // of each kind is then filed twice, once in each category.
    if (isAppearance != true) {
        file(CategoryOf(character->FindClothes(key)));
    }
    if (isAppearance != false) {
        file(CategoryOf(character->FindAppearance(key)));
    }
    if (!isCheckAward) {
        MarkDirty();
    } else if (!_isBeyondStory) {
        // The server knows of an award already: nothing to save, but the story holds it now.
        _storyContext->StoryStateService()->State()->Changed();
    }
}

void InventoryService::MarkDirty() const {
    if (!_isBeyondStory) {
        _storyContext->StoryStateService()->MarkDirty();
    }
}

// GetCharacter creates a state for a character that has none, so even this lookup can add to the
// story state. A voice, an empty name and an unknown name give null.
Ref<Character> InventoryService::LookUp(const QString& actor) const {
    const Ref<StoryCharacter> found = _storyContext->CharacterService()->GetCharacter(actor);
    return found ? found->Character : nullptr;
}

void InventoryService::FillActorsInventory() {
    if (const Ref<Character> hero = FindCharacter(*_storyParams, true, &Character::Hero)) {
        FillInventory(*hero);
    }
    // Stored keys can differ from actor names, hence the translation before the search. An actor
    // that the story parameters don't know is left as it is.
    for (const QString& key : _inventory->Actors.Keys()) {
        const QString actor = _storyContext->StoryStateService()->ActorOfKey(key);
        if (const Ref<Character> character = FindCharacter(*_storyParams, actor, &Character::Name)) {
            FillInventory(*character);
        }
    }
}

bool InventoryService::FillInventory(const Character& character) {
    // This guard protects what the player has put on: the defaults are only for a character
    // without items.
    if (_inventory->HasItems(character.Name)) {
        return false;
    }
    const Ref<StoryCharacterService> characters = _storyContext->CharacterService();
    // GetRaceType reads the story state of the character service, so that service has to be
    // initialised before this method runs. With no such service the defaults for NONE are taken.
    const RaceType race = characters ? characters->GetRaceType() : RaceType::NONE;
    const auto putOn = [&](const auto& presets) {
        for (const auto& preset : presets) {
            if (const auto category = CategoryOf(preset); category && !preset->IsEmpty()) {
                PutOn(character.Name, *category, preset->Name);
            }
        }
    };
    putOn(character.GetDefaultClothes(race));
    putOn(character.GetDefaultAppearances(race));
    MarkDirty();
    // True means that the fill ran, even if no preset qualified, so TryAddActorInventory goes on
    // to the awards.
    return true;
}

Task<> InventoryService::CheckTakedWardrobeAwards() {
    if (!_productsGroup || _productsGroup->Products.IsEmpty()) {
        co_return;
    }
    const auto awards = co_await _storyAwardService->CheckTakedWardrobeAwards(*_productsGroup, _bookId);
    if (awards.empty()) {
        co_return;
    }
    // A product that was won counts as bought once the products are loaded again.
    co_await _productService->ReInit();
    // The component can be destroyed while the coroutine waits, and AddItem below works on its
    // members.
    if (IsDestroyed()) {
        co_return;
    }
    // AddItem asks the product service whether the item is paid for, so this loop must follow the
    // reload. An award for an actor without a wardrobe is passed over now and picked up by
    // TryAddActorInventory once the wardrobe has been filled.
    for (const WardrobeAwardProductInfo& award : awards) {
        if (award.ActorName == ActorNames::HERO || HasWardrobe(award.ActorName)) {
            AddItem(award.ActorName, award.ProductItem, award.ProductId, award.ProductPrice, award.AppearanceType,
                    true);
        }
    }
}

} // namespace Taleon

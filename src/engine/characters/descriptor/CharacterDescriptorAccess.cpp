/*
 * Names the catalogue files for a loader and answers look-ups from the injected registry. The
 * loader has to run first, because the look-ups go through `RequireCollection`, which throws for a
 * missing catalogue. Nothing is cached here: a look-up asks the registry afresh, either by id or
 * by filtering a list of the whole catalogue.
 */
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"

#include "resources/descriptors/DescriptorLoader.h"

namespace Taleon {

void CharacterDescriptorAccess::Describe(Injections<CharacterDescriptorAccess>& d) {
    d.Inject(&CharacterDescriptorAccess::_registry);
}

// Male and female entries go under one collection name, so a look-up by id does not need the
// character type, while the `Find` methods have to filter by it.
void CharacterDescriptorAccess::ConfigureLoader(DescriptorLoader& loader) const {
    constexpr auto CLOTHES_PATH = "clothesItems.clothesItem";
    loader.AddCollection<AppearanceItemMetaDescriptor>(APPEARANCES, "character/male/appearancesNew.xml");
    loader.AddCollection<AppearanceItemMetaDescriptor>(APPEARANCES, "character/female/appearancesNew.xml");
    loader.AddCollection<CustomCharacterMetaDescriptor>(CUSTOM_CHARACTERS, "character/customNew.xml");
    loader.AddCollection<ClothesItemMetaDescriptor>(CLOTHES, "character/male/clothesNew.xml", CLOTHES_PATH);
    loader.AddCollection<ClothesItemMetaDescriptor>(CLOTHES, "character/female/clothesNew.xml", CLOTHES_PATH);
}

// One loaded catalogue is enough for true, so a look-up in another one can still throw.
bool CharacterDescriptorAccess::IsLoaded() const {
    return _registry->ContainsCollection(APPEARANCES) || _registry->ContainsCollection(CLOTHES) ||
           _registry->ContainsCollection(CUSTOM_CHARACTERS);
}

Ref<AppearanceItemMetaDescriptor> CharacterDescriptorAccess::GetAppearanceItem(const QString& id) const {
    return _registry->RequireCollection<AppearanceItemMetaDescriptor>(APPEARANCES)->Get(id);
}

Ref<AppearanceItemMetaDescriptor> CharacterDescriptorAccess::RequireAppearanceItem(const QString& id) const {
    return _registry->RequireCollection<AppearanceItemMetaDescriptor>(APPEARANCES)->Require(id);
}

Ref<ClothesItemMetaDescriptor> CharacterDescriptorAccess::GetClothesItem(const QString& id) const {
    return _registry->RequireCollection<ClothesItemMetaDescriptor>(CLOTHES)->Get(id);
}

Ref<ClothesItemMetaDescriptor> CharacterDescriptorAccess::RequireClothesItem(const QString& id) const {
    return _registry->RequireCollection<ClothesItemMetaDescriptor>(CLOTHES)->Require(id);
}

Ref<CustomCharacterMetaDescriptor> CharacterDescriptorAccess::GetCustomCharacter(const QString& id) const {
    return _registry->RequireCollection<CustomCharacterMetaDescriptor>(CUSTOM_CHARACTERS)->Get(id);
}

std::vector<Ref<AppearanceItemMetaDescriptor>>
CharacterDescriptorAccess::FindAppearanceItems(CharacterType characterType, AppearanceItemType itemType) const {
    // This list is a local copy, so erasing from it leaves the catalogue as it is.
    auto items = _registry->RequireCollection<AppearanceItemMetaDescriptor>(APPEARANCES)->ToList();
    // `Type` is optional, and an empty optional differs from every value, so an entry without a
    // type is in no result.
    std::erase_if(items,
                  [=](const auto& item) { return item->CharacterType != characterType || item->Type != itemType; });
    return items;
}

std::vector<Ref<ClothesItemMetaDescriptor>> CharacterDescriptorAccess::FindClothesItems(CharacterType characterType,
                                                                                        ClothesItemType itemType,
                                                                                        BodyType bodyType) const {
    auto items = _registry->RequireCollection<ClothesItemMetaDescriptor>(CLOTHES)->ToList();
    // The body type is optional as well: an entry that has none is left out whatever `bodyType` is
    // asked for.
    std::erase_if(items, [=](const auto& item) {
        return item->CharacterType != characterType || item->Type != itemType || item->BodyType != bodyType;
    });
    return items;
}

std::vector<Ref<CustomCharacterMetaDescriptor>> CharacterDescriptorAccess::GetCustomCharacters() const {
    return _registry->RequireCollection<CustomCharacterMetaDescriptor>(CUSTOM_CHARACTERS)->ToList();
}

} // namespace Taleon

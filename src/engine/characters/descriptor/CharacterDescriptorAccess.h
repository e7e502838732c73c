#pragma once

#include "core/ioc/Injection.h"
#include "engine/characters/descriptor/CharacterDescriptors.h"

namespace Taleon {

class DescriptorLoader;
class DescriptorRegistry;

/// Look-ups in the character catalogues. All of them throw while their catalogue has not been loaded.
class CharacterDescriptorAccess : public Object {
public:
    static constexpr auto APPEARANCES = "appearances";
    static constexpr auto CLOTHES = "clothes";
    static constexpr auto CUSTOM_CHARACTERS = "customCharacters";

    static void Describe(Injections<CharacterDescriptorAccess>& d);

    /// Adds the catalogue files; the caller runs the loader.
    void ConfigureLoader(DescriptorLoader& loader) const;
    bool IsLoaded() const;

    /// For an unknown id, `Get` gives null and `Require` throws.
    Ref<AppearanceItemMetaDescriptor> GetAppearanceItem(const QString& id) const;
    Ref<AppearanceItemMetaDescriptor> RequireAppearanceItem(const QString& id) const;
    Ref<ClothesItemMetaDescriptor> GetClothesItem(const QString& id) const;
    Ref<ClothesItemMetaDescriptor> RequireClothesItem(const QString& id) const;
    Ref<CustomCharacterMetaDescriptor> GetCustomCharacter(const QString& id) const;

    /// These keep the order of the catalogue.
    std::vector<Ref<AppearanceItemMetaDescriptor>> FindAppearanceItems(CharacterType characterType,
                                                                       AppearanceItemType itemType) const;
    std::vector<Ref<ClothesItemMetaDescriptor>> FindClothesItems(CharacterType characterType, ClothesItemType itemType,
                                                                 BodyType bodyType) const;
    std::vector<Ref<CustomCharacterMetaDescriptor>> GetCustomCharacters() const;

private:
    Ref<DescriptorRegistry> _registry;
};

} // namespace Taleon

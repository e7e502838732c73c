#pragma once

#include "engine/characters/model/CharacterEnums.h"
#include "engine/characters/model/ViewItemTypes.h"
#include "resources/descriptors/IConfigDescriptor.h"

namespace Taleon {

/// An entry of a character catalogue. The editor groups entries by their category.
struct CategorisedDescriptor : IConfigDescriptor {
    QString Category;

    void Configure(const Configuration& config) override;
};

/// A custom character: one whole template, and the names of the appearances in it.
struct CustomCharacterMetaDescriptor final : CategorisedDescriptor {
    QString Resource;
    QStringList Appearances;

    void Configure(const Configuration& config) override;
};

/// One template of an item, and the layer that it is drawn as.
template <class LayerType>
struct ResourceMetaDescriptor {
    QString Path; ///< "asset@pack"; null when the catalogue gives none.
    std::optional<LayerType> Type;
    QString Face;

    QString Bundle() const { return Path.section(u'@', 1, 1); }
};

using AppearanceResourceMetaDescriptor = ResourceMetaDescriptor<AppearanceViewItemType>;
using ClothesResourceMetaDescriptor = ResourceMetaDescriptor<ClothesViewItemType>;

/// What the entries for appearance and for clothes share.
template <class ItemType, class LayerType>
struct ItemMetaDescriptor : CategorisedDescriptor {
    Taleon::CharacterType CharacterType = Taleon::CharacterType::MALE;
    std::optional<ItemType> Type;
    std::vector<ResourceMetaDescriptor<LayerType>> Resources;

    /// The first resource; throws when there is none.
    const ResourceMetaDescriptor<LayerType>& ResourceMeta() const {
        if (Resources.empty()) {
            throw IndexOutOfRangeException("catalogue entry " + Id + " has no resources");
        }
        return Resources.front();
    }
};

struct AppearanceItemMetaDescriptor final : ItemMetaDescriptor<AppearanceItemType, AppearanceViewItemType> {
    void Configure(const Configuration& config) override;
};

struct ClothesItemMetaDescriptor final : ItemMetaDescriptor<ClothesItemType, ClothesViewItemType> {
    bool Premium = false;
    bool HideHair = false; ///< For a hat: no hair shows under it at all.
    std::optional<Taleon::BodyType> BodyType;

    void Configure(const Configuration& config) override;
};

} // namespace Taleon

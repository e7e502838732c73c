/*
 * Turns the configuration of catalogue entries into descriptors. Each entry first has the base
 * read its id and category, then reads its own fields. Appearance and clothes share `ReadItem` and
 * afterwards drop resources, each by its own rule.
 */
#include "engine/characters/descriptor/CharacterDescriptors.h"

namespace Taleon {
namespace {

const QString RESOURCE = QStringLiteral("resource");
const QString TYPE = QStringLiteral("type");

/// "resource" is either one path, drawn as the layer that the entry's own type names, or a list of elements.
template <class ItemType, class LayerType>
void ReadItem(ItemMetaDescriptor<ItemType, LayerType>& item, const Configuration& config) {
    item.CharacterType = config.GetEnum<CharacterType>("characterType");
    item.Type = config.TryGetEnum<ItemType>(TYPE);
    // An element that is neither text nor a tree is skipped. A plain path leaves `Face` null.
    for (const ConfigValue& resource : config.GetList(RESOURCE)) {
        if (const QString* path = resource.AsText()) {
            item.Resources.push_back({*path, config.TryGetEnum<LayerType>(TYPE)});
        } else if (const Ref<Configuration> element = resource.AsTree()) {
            item.Resources.push_back(
                {element->GetString("path"), element->TryGetEnum<LayerType>(TYPE), element->GetString("face")});
        }
    }
}

} // namespace

void CategorisedDescriptor::Configure(const Configuration& config) {
    Id = config.GetString("id");
    Category = config.GetString("category");
}

void CustomCharacterMetaDescriptor::Configure(const Configuration& config) {
    CategorisedDescriptor::Configure(config);
    Resource = config.GetString(RESOURCE);
    const QString names = config.GetString("appearances");
    // Splitting an empty text would give one empty name instead of none. Names are not trimmed:
    // "a, b" gives "a" and " b".
    Appearances = names.isEmpty() ? QStringList() : names.split(u',');
}

void AppearanceItemMetaDescriptor::Configure(const Configuration& config) {
    CategorisedDescriptor::Configure(config);
    ReadItem(*this, config);
    // A resource without a layer type is dropped. This may leave the list empty, and then
    // `ResourceMeta` throws.
    std::erase_if(Resources, [](const auto& resource) { return !resource.Type; });
}

void ClothesItemMetaDescriptor::Configure(const Configuration& config) {
    CategorisedDescriptor::Configure(config);
    Premium = config.GetBoolean("premium");
    HideHair = config.GetBoolean("hideHair");
    BodyType = config.TryGetEnum<Taleon::BodyType>("bodyType");
    ReadItem(*this, config);
    // Has to follow `ReadItem`, which fills the list. A single path counts only with a body type;
    // a list of elements is kept without one.
    if (!BodyType && config.GetValue(RESOURCE).AsText()) {
        Resources.clear();
    }
}

} // namespace Taleon

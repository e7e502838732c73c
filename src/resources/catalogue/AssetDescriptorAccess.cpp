/*
 * Tells a loader which asset, banner and property files go into which collection of the registry,
 * and answers lookups from those collections. The lookups and MergePropTranslation require their
 * collections, so the loader has to have run first. The merge then gives the properties their
 * titles. Nothing is cached here: the registry holds all the state.
 */
#include "resources/catalogue/AssetDescriptorAccess.h"

#include "resources/descriptors/DescriptorLoader.h"

namespace Taleon {

void AssetDescriptorAccess::Describe(Injections<AssetDescriptorAccess>& d) {
    d.Inject(&AssetDescriptorAccess::_registry);
}

void AssetDescriptorAccess::ConfigureLoader(const Ref<DescriptorLoader>& loader, Lang lang) const {
    // Of an id that stands in two files, the earlier one counts.
    for (const QString file :
         {"item", "background", "backgroundAnim", "backgroundSlimAnim", "uniBackground", "music", "sound", "ambient",
          "instagram", "effect", "endEpisode", "prerender", "vidBackgrounds"}) {
        loader->AddCollection<AssetMetaDescriptor>(ASSETS, "assets/" + file + ".xml", true);
    }
    loader->AddCollection<AssetMetaDescriptor>(BANNERS, "assets/gameNewsBanners.xml", true);
    // Properties already in the registry are kept, whatever `lang` is. To change the language,
    // call ConfigurePropertyLoader directly, which clears them first.
    if (!_registry->ContainsCollection(PROPERTIES)) {
        ConfigurePropertyLoader(loader, lang);
    }
}

void AssetDescriptorAccess::ConfigurePropertyLoader(const Ref<DescriptorLoader>& loader, Lang lang) const {
    const QString configPath = "properties.property";
    const QString translationFile = "assets/properties/propTranslate" + EnumName(lang) + ".xml";
    // Both collections go together, since the merge writes titles of one language into the
    // property descriptors themselves.
    _registry->ClearCollection(PROPERTIES);
    _registry->ClearCollection(PROPERTIES_TRANSLATION);
    loader->AddCollection<PropertyMetaDescriptor>(PROPERTIES, "assets/properties/properties.xml", configPath, true);
    loader->AddCollection<PropertyTranslationMetaDescriptor>(PROPERTIES_TRANSLATION, translationFile, configPath, true);
}

void AssetDescriptorAccess::MergePropTranslation() const {
    const auto translations = _registry->RequireCollection<PropertyTranslationMetaDescriptor>(PROPERTIES_TRANSLATION);
    for (const Ref<PropertyMetaDescriptor>& property : *GetAllProperties()) {
        // Translations are looked up by the property's Name, not by its id. Every title is set
        // anew, so a property with no translation falls back to its Name and keeps no title from
        // an earlier merge.
        const auto translation = translations->Get(property->Name);
        property->Title = translation ? translation->Title : property->Name;
    }
}

bool AssetDescriptorAccess::IsLoaded() const {
    // Banners and translations are not looked at, so true does not promise that they are there.
    return _registry->ContainsCollection(ASSETS) && _registry->ContainsCollection(PROPERTIES);
}

Ref<AssetMetaDescriptor> AssetDescriptorAccess::GetAsset(const QString& id) const {
    // An asset hides a property of the same id.
    if (auto asset = _registry->RequireCollection<AssetMetaDescriptor>(ASSETS)->Get(id)) {
        return asset;
    }
    return GetPropertyAsset(id);
}

std::vector<Ref<AssetMetaDescriptor>> AssetDescriptorAccess::GetByType(AssetType type) const {
    // Properties have a collection of their own and are returned whole, without a look at their
    // Type.
    if (type == AssetType::PROPERTIES) {
        const auto properties = GetAllProperties()->ToList();
        return {properties.begin(), properties.end()};
    }
    auto assets =
        _registry->RequireCollection<AssetMetaDescriptor>(type == AssetType::GAMENEWS ? BANNERS : ASSETS)->ToList();
    // This thins out a local list, and the registry's collection keeps its members. Banners are
    // filtered too: one whose Type is not GAMENEWS is dropped.
    std::erase_if(assets, [type](const Ref<AssetMetaDescriptor>& asset) { return asset->Type != type; });
    return assets;
}

Ref<DescriptorCollection<PropertyMetaDescriptor>> AssetDescriptorAccess::GetAllProperties() const {
    return _registry->RequireCollection<PropertyMetaDescriptor>(PROPERTIES);
}

Ref<PropertyMetaDescriptor> AssetDescriptorAccess::GetPropertyAsset(const QString& assetId) const {
    return GetAllProperties()->Get(assetId);
}

// Names are not the collection's key, so this walks through it and takes the first exact match,
// case included. GetPropertyAsset is the lookup by id.
Ref<PropertyMetaDescriptor> AssetDescriptorAccess::GetPropertyByName(const QString& name) const {
    for (const Ref<PropertyMetaDescriptor>& property : *GetAllProperties()) {
        if (property->Name == name) {
            return property;
        }
    }
    return nullptr;
}

Ref<PropertyMetaDescriptor> AssetDescriptorAccess::GetDefaultProperty() const {
    const auto properties = GetAllProperties();
    // The default is whichever property comes first in the collection. The size is checked because
    // begin() of an empty collection must not be dereferenced.
    return properties->Size() > 0 ? *properties->begin() : nullptr;
}

OrderedMap<QString, QString> AssetDescriptorAccess::GetAllPropertiesAsDictionary() const {
    QStringList names;
    for (const Ref<PropertyMetaDescriptor>& property : *GetAllProperties()) {
        names << property->Name;
    }
    // The map keeps the order of insertion, so the sort has to come before it is filled. Ignoring
    // case gives "apple", "Banana", "cherry", where a plain sort would put "Banana" first.
    names.sort(Qt::CaseInsensitive);
    OrderedMap<QString, QString> dictionary;
    for (const QString& name : names) {
        dictionary.Add(name, name);
    }
    return dictionary;
}

} // namespace Taleon

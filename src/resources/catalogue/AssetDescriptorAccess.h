#pragma once

#include "core/ioc/Injection.h"
#include "core/l10n/Lang.h"
#include "platform/scene/Component.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "resources/descriptors/DescriptorCollection.h"

namespace Taleon {

class DescriptorLoader;
class DescriptorRegistry;

/// The asset catalogue: what each asset id and each story property is.
/// A look-up gives null for an unknown id, and throws while the collection that it reads is not loaded.
class AssetDescriptorAccess : public Component {
public:
    static constexpr auto ASSETS = "assets";
    static constexpr auto BANNERS = "banners";
    static constexpr auto PROPERTIES = "properties";
    static constexpr auto PROPERTIES_TRANSLATION = "propertiesTranslation";

    static void Describe(Injections<AssetDescriptorAccess>& d);

    /// Adds the catalogue's files; those of the properties only when they are not loaded yet.
    void ConfigureLoader(const Ref<DescriptorLoader>& loader, Lang lang) const;
    /// Drops the properties and adds their files again.
    void ConfigurePropertyLoader(const Ref<DescriptorLoader>& loader, Lang lang) const;
    /// Gives each property its translated title. Call it after every load.
    void MergePropTranslation() const;
    bool IsLoaded() const;

    /// Finds the icons of properties too.
    Ref<AssetMetaDescriptor> GetAsset(const QString& id) const;
    bool Contains(const QString& id) const { return bool(GetAsset(id)); }
    std::vector<Ref<AssetMetaDescriptor>> GetByType(AssetType type) const;

    Ref<DescriptorCollection<PropertyMetaDescriptor>> GetAllProperties() const;
    Ref<PropertyMetaDescriptor> GetPropertyAsset(const QString& assetId) const;
    Ref<PropertyMetaDescriptor> GetPropertyByName(const QString& name) const;
    Ref<PropertyMetaDescriptor> GetDefaultProperty() const;
    bool HasProperty(const QString& name) const { return bool(GetPropertyByName(name)); }
    /// Each name to itself, in ascending order.
    OrderedMap<QString, QString> GetAllPropertiesAsDictionary() const;

private:
    Ref<DescriptorRegistry> _registry;
};

} // namespace Taleon

/*
 * Turns a versions file into descriptors keyed by bundle id, from which hashes, checksums and
 * sizes are then looked up. Parse builds the collection and has each assetBundle element fill its
 * own descriptor.
 */
#include "resources/bundles/BundleVersionsDescriptor.h"

#include "core/config/XmlExtension.h"

namespace Taleon {

void BundleDescriptor::Configure(const pugi::xml_node& element) {
    const std::optional<QString> name = XmlExtension::FindAttribute(element, "name");
    if (!name) {
        throw FormatException("An assetBundle element has no name");
    }
    Id = IdOf(*name);
    Hash = XmlExtension::GetStringAttribute(element, "hash");
    // The cast keeps the low 32 bits, so a checksum written as -1 becomes 4294967295.
    Crc = quint32(XmlExtension::GetLongAttribute(element, "crc"));
    Size = XmlExtension::GetFloatAttribute(element, "size");
}

void BundleDescriptor::Configure(const Configuration& config) {
    Id = IdOf(config.RequireString("name"));
    Hash = config.GetString("hash");
    Crc = quint32(config.GetLong("crc"));
    Size = config.GetFloat("size");
}

Ref<BundleVersionsDescriptor> BundleVersionsDescriptor::Parse(const QByteArray& xml) {
    auto versions = New<BundleVersionsDescriptor>();
    versions->Configure(XmlExtension::Parse(xml));
    return versions;
}

void BundleVersionsDescriptor::Configure(const pugi::xml_node& document) {
    for (const pugi::xpath_node& found : document.select_nodes("//assetBundle")) {
        const auto descriptor = New<BundleDescriptor>();
        descriptor->Configure(found.node());
        // Names that differ only after their first dot share one entry: "hero.a.bundle" and
        // "hero.b.bundle" both have the id "hero".
        _descriptors.Set(descriptor->Id, descriptor);
    }
}

float BundleVersionsDescriptor::GetDownloadSize(const QString& bundle) const {
    const Ref<BundleDescriptor> descriptor = GetDescriptor(bundle);
    // An unlisted bundle counts as 0 bytes, so a sum over many bundles needs no check of its own.
    return descriptor ? descriptor->Size : 0;
}

} // namespace Taleon

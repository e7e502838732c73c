/*
 * Holds the part of the registry that needs no descriptor class. The typed `RequireCollection`
 * builds on `Stored`, so an unknown name fails here and a wrong class fails there.
 */
#include "resources/descriptors/DescriptorRegistry.h"

namespace Taleon {

bool DescriptorRegistry::ContainsCollection(const QString& collectionName) const {
    return _collections.contains(collectionName);
}

void DescriptorRegistry::ClearCollection(const QString& collectionName) {
    // Without this step a reload would merge, and ids already present would keep their old
    // descriptors.
    _collections.remove(collectionName);
}

void DescriptorRegistry::Clear() {
    _descriptors.clear();
    _collections.clear();
}

Ref<DescriptorCollectionBase> DescriptorRegistry::Stored(const QString& collectionName) const {
    if (!ContainsCollection(collectionName)) {
        throw KeyNotFoundException("Collection with name=" + collectionName + " not found.");
    }
    return _collections.value(collectionName);
}

void DescriptorRegistry::FailRepeated(const IDescriptor& descriptor) {
    throw ArgumentException("descriptor " + ShortTypeName(TypeNameOf(typeid(descriptor))) + " already added");
}

} // namespace Taleon

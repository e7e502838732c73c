/*
 * Raises the errors of `Require` and `Put`: `KeyNotFoundException` for a missing id,
 * `ArgumentException` for one that is already taken.
 */
#include "resources/descriptors/DescriptorCollection.h"

namespace Taleon {

void DescriptorCollectionBase::FailMissing(const QString& id) const {
    throw KeyNotFoundException("Descriptor with id=" + id + " of collection=" + _name + " not found");
}

void DescriptorCollectionBase::FailRepeated(const QString& id) const {
    throw ArgumentException("Descriptor with id=" + id + " in collection=" + _name + " already exists");
}

} // namespace Taleon

/*
 * Fills catalogue entries from their configuration sub-trees and forms the name under which a
 * resource is loaded.
 */
#include "resources/catalogue/AssetMetaDescriptor.h"

namespace Taleon {

void AssetMetaDescriptor::Configure(const Configuration& config) {
    Type = config.GetEnum<AssetType>("type");
    Id = config.GetString("id");
    Path = config.GetString("path");
    Bundles = config.GetStringAsList("bundles");
    Tags = config.GetStringAsList("tag");
    Tags.removeAll(QString());
    // The first of equal tags stays in its place: a, b, a gives a, b.
    Tags.removeDuplicates();
    // A text in another layout gives a null date, not an exception.
    Date = QDate::fromString(config.GetString("date"), "dd.MM.yyyy");
    IsAnimated =
        Type == AssetType::BACKGROUNDANIM || Type == AssetType::BACKGROUNDSLIMANIM || Type == AssetType::UNIBACK;
}

QString AssetMetaDescriptor::Bundle() const {
    if (Bundles.isEmpty()) {
        throw IndexOutOfRangeException("The asset '" + Id + "' names no bundle");
    }
    return Bundles.first();
}

QString AssetMetaDescriptor::ResourcePath() const {
    // Path "a/b" with the bundles x and y gives "a/b@x".
    return Path + '@' + Bundle();
}

void PropertyMetaDescriptor::Configure(const Configuration& config) {
    AssetMetaDescriptor::Configure(config);
    Name = config.GetString("name");
    // Shown until a translation replaces it.
    Title = Name;
}

void PropertyTranslationMetaDescriptor::Configure(const Configuration& config) {
    Id = config.GetString("name");
    Title = config.GetString("title");
}

} // namespace Taleon

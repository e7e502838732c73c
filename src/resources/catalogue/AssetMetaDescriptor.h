#pragma once

#include "resources/catalogue/AssetType.h"
#include "resources/descriptors/IConfigDescriptor.h"

namespace Taleon {

/// One entry of the asset catalogue: what an asset id is, and where to find it.
class AssetMetaDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;

    /// The first of `Bundles`; throws when there is none.
    QString Bundle() const;
    /// The name by which the resource service loads the asset.
    QString ResourcePath() const;

    QString Path;
    AssetType Type = AssetType::BACKGROUND;
    QStringList Bundles;
    /// Null when the entry has no date, or none that can be read.
    QDate Date;
    /// In the catalogue's order, each once.
    QStringList Tags;
    bool IsAnimated = false;
};

/// A story property. Its id and resource path are those of its icon.
class PropertyMetaDescriptor : public AssetMetaDescriptor {
public:
    void Configure(const Configuration& config) override;

    /// What chapter scripts call it.
    QString Name;
    QString Title;
};

/// A property's title in one language. Its id is the property's name.
class PropertyTranslationMetaDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;

    QString Title;
};

} // namespace Taleon

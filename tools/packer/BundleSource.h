#pragma once

#include "Cache.h"
#include "Support.h"

namespace Taleon::Packer {

/// One folder of `content/bundles`: its asset files and their options.
class BundleSource {
public:
    /// Every bundle among the files of `content/bundles`, by name.
    static std::vector<BundleSource> FindAll(const FileMap& files);

    const QString& Name() const { return _name; }
    bool IsPackaged() const { return _packaged; }
    const FileMap& Assets() const { return _assets; }

    /// The options of all patterns that match one of `Assets()`.
    Json OptionsOf(const QString& asset) const;

    /// The bytes of the bundle file.
    QByteArray Build(const Cache& cache) const;

private:
    BundleSource(const QString& name, const FileMap& files);

    QByteArray Pack(const Cache& cache) const;
    void CheckSprites(const QString& asset, const Json& node) const;

    QString _name;
    bool _packaged = false;
    FileMap _assets;
    Json _rules = Json::object();
};

} // namespace Taleon::Packer

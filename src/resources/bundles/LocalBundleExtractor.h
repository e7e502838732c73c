#pragma once

namespace Taleon {

class BootstrapContext;

/// Unpacks the bundles that ship with the application into the bundle folder, and records their builds.
class LocalBundleExtractor {
public:
    static constexpr auto VERSIONS = "asset_bundles_versions.xml";
    static constexpr auto BUNDLES_TAR = "bundles.tar";
    /// The start-up context's key for the ids of the unpacked bundles.
    static constexpr auto LOCAL_ASSETS = "localAssets";

    explicit LocalBundleExtractor(QString bundlesDir) : _bundlesDir(std::move(bundlesDir)) {}

    /// Rewrites every packaged bundle, whatever is on the device. `context` may be null. Throws for a damaged package.
    void Extract(BootstrapContext* context) const;

private:
    QString _bundlesDir;
};

} // namespace Taleon

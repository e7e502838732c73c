/*
 * Reads the packaged versions file and tar, unpacks the tar into the bundle folder, and notes each
 * entry's id in the context's set and its hash in the record. The record is loaded first, so
 * entries for bundles outside the tar survive the save at the end.
 */
#include "resources/bundles/LocalBundleExtractor.h"

#include "core/bootstrap/BootstrapContext.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/ArchiveUtils.h"
#include "core/util/FileUtils.h"
#include "platform/device/Application.h"
#include "resources/bundles/BundleVersions.h"

#include <QBuffer>

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("LocalBundleExtractor");

std::optional<QByteArray> ReadPackaged(const QString& name) {
    return FileUtils::LoadBinary(Application::PackagedAssetsPath() + '/' + name);
}

} // namespace

void LocalBundleExtractor::Extract(BootstrapContext* context) const {
    const Ref<NameSet> localBundles = context ? context->GetOrCreate<NameSet>(LOCAL_ASSETS) : New<NameSet>();
    try {
        FileUtils::CreateDirectory(_bundlesDir);
    } catch (const IOException& error) {
        LOG->Warn("LocalBundleExtractor.Extract: message=" + error.Message());
    }

    BundleVersions record = BundleVersions::Load();
    const std::optional<QByteArray> versionsXml = ReadPackaged(VERSIONS);
    // Without a versions file the descriptor is empty: bundles are still unpacked and their ids
    // collected, but Override changes no hash.
    const auto versions = versionsXml ? BundleVersionsDescriptor::Parse(*versionsXml) : New<BundleVersionsDescriptor>();
    std::optional<QByteArray> tar = ReadPackaged(BUNDLES_TAR);
    if (!tar) {
        LOG->Warn("missing local bundles tar");
        return;
    }

    // The buffer reads the array in place, so `tar` has to outlive it.
    QBuffer stream(&*tar);
    stream.open(QIODevice::ReadOnly);
    ArchiveUtils::ExtractTar(stream, _bundlesDir, [&](const QString& entry) {
        const QString bundleId = BundleDescriptor::IdOf(entry);
        localBundles->insert(bundleId);
        record.Override(bundleId, *versions);
    });
    // Saved once, after the whole tar. If unpacking throws, the record on the device stays as it
    // was.
    record.Save();
}

} // namespace Taleon

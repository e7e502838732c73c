/*
 * Keeps bundle hashes as one flat JSON object, from bundle id to hash, in the persistent data
 * folder. Load hands out an independent copy; changes to it stay in memory until Save writes the
 * whole map back. Two copies held at the same time therefore do not see each other's changes, and
 * a caller should load, change and save without another writer in between.
 */
#include "resources/bundles/BundleVersions.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/JsonUtils.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("BundleVersions");

} // namespace

BundleVersions BundleVersions::Load() {
    BundleVersions record;
    if (!QFile::exists(GetPath())) {
        return record;
    }
    try {
        const QString json = QString::fromUtf8(Files::ReadAll(GetPath()));
        if (auto hashes = JsonUtils::FromJson<std::optional<OrderedMap<QString, QString>>>(json)) {
            record._hashes = std::move(*hashes);
            return record;
        }
    } catch (const IOException& error) {
        LOG->Error("BundleVersions.Load: " + error.Message());
    }
    // Reached when the read threw or the text gave no map. With the file gone, the next Load
    // returns early with an empty record.
    QFile::remove(GetPath());
    return record;
}

QString BundleVersions::GetPath() {
    return Application::PersistentDataPath() + "/bundleVersions.json";
}

void BundleVersions::Save() const {
    // Not through the usual rules for maps: they would lower an id's leading capitals, and it would never be found
    // again.
    JsonValue object = JsonValue::object();
    for (const auto& [bundleId, hash] : _hashes) {
        object[bundleId.toStdString()] = hash.toStdString();
    }
    const QByteArray json = JsonRules::Dump(object).toUtf8();
    // A start that fetched nothing saves the record that it read: the file is left alone, and no write waits for the
    // disk.
    if (QFile file(GetPath()); file.open(QIODevice::ReadOnly) && file.size() == json.size() && file.readAll() == json) {
        return;
    }
    // The file opened for the comparison lives only as long as the if statement above, so it is
    // closed before it is written.
    if (HasFreeSpace(json)) {
        Files::WriteAll(GetPath(), json);
    }
}

void BundleVersions::Override(const QString& bundleId, const BundleVersionsDescriptor& versions) {
    // An unlisted bundle keeps the hash it had, if any.
    if (const Ref<BundleDescriptor> descriptor = versions.GetDescriptor(bundleId)) {
        _hashes.Set(bundleId, descriptor->Hash);
    }
}

bool BundleVersions::Matches(const QString& bundleId, const BundleVersionsDescriptor& versions) const {
    const Ref<BundleDescriptor> descriptor = versions.GetDescriptor(bundleId);
    if (!descriptor) {
        return false;
    }
    // An empty id can be listed: a name such as ".bundle" has nothing before its first dot.
    if (bundleId.isEmpty()) {
        LOG->Warn("BundleVersions.Matches: bundleId is null or empty");
        return false;
    }
    // A null QString equals an empty one, so without the first test a bundle with no entry would
    // match a descriptor that has no hash.
    return !descriptor->Hash.isEmpty() && GetVersion(bundleId) == descriptor->Hash;
}

QSet<QString> BundleVersions::Bundles() const {
    const std::vector<QString> ids = _hashes.Keys();
    return {ids.begin(), ids.end()};
}

bool BundleVersions::HasFreeSpace(const QByteArray& json) {
    const qint64 freeSpace = Files::FreeSpace(Application::PersistentDataPath());
    if (freeSpace >= json.size()) {
        return true;
    }
    LOG->Warn(
        QString("BundleVersions.Save: not enough memory jsonSize:%1, freeSpace:%2").arg(json.size()).arg(freeSpace));
    return false;
}

} // namespace Taleon

#pragma once

#include "resources/bundles/BundleVersionsDescriptor.h"

namespace Taleon {

/// A snapshot of the record of which build each bundle file on this device holds. The last one saved wins.
class BundleVersions {
public:
    /// Never fails: a record that cannot be read is deleted and counts as empty.
    static BundleVersions Load();
    static QString GetPath();

    /// Only warns when the storage is full.
    void Save() const;

    /// Records the hash that `versions` gives for the bundle, if it lists it.
    void Override(const QString& bundleId, const BundleVersionsDescriptor& versions);
    void Remove(const QString& bundleId) { _hashes.Remove(bundleId); }

    /// A null string when there is no entry.
    QString GetVersion(const QString& bundleId) const { return _hashes.Get(bundleId); }
    bool Exists(const QString& bundleId) const { return _hashes.Contains(bundleId); }
    bool Matches(const QString& bundleId, const BundleVersionsDescriptor& versions) const;
    bool Empty() const { return _hashes.IsEmpty(); }
    QSet<QString> Bundles() const;

private:
    static bool HasFreeSpace(const QByteArray& json);

    OrderedMap<QString, QString> _hashes;
};

} // namespace Taleon

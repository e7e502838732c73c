#pragma once

#include "platform/async/Task.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

/// What the bundle loader needs of the application's configuration. It may be left unbound.
class IManifestConfig {
public:
    virtual ~IManifestConfig() = default;

    /// Appended to the versions file's URL, so that no cache answers with an old one.
    virtual QString ManifestRandomParam() const = 0;
};

/// What the bundle loader needs of the metrics client. It may be left unbound.
class IBundleMetrics {
public:
    virtual ~IBundleMetrics() = default;

    virtual void SendError(const QString& type, const QString& message, const OrderedMap<QString, QString>& fields) = 0;
    /// A point whose one field is "value".
    virtual void SendPoint(const QString& name, int value) = 0;
};

/// Fetches a bundle of the bundle folder again once its file has proved damaged. It may be left unbound.
class IBundleRefetch {
public:
    virtual ~IBundleRefetch() = default;

    /// True when a sound file is in place again; false when none came, or the bundle was fetched once already.
    virtual Task<bool> Refetch(QString bundle) = 0;
};

} // namespace Taleon

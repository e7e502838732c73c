#include "Cache.h"

#include "Support.h"

#include <QDir>
#include <QTemporaryDir>
#include <sys/file.h>

namespace Taleon::Packer {
namespace {

/// Raise this when the packer makes something else of the same sources.
constexpr auto RECIPE_VERSION = "1 ";

} // namespace

Cache::Cache(const QString& root) : _root(QDir(root).absolutePath()) {
    if (!QDir().mkpath(_root)) {
        Fail("cannot create the cache folder " + _root);
    }
}

QString Cache::Get(const QString& key, const std::function<void(const QString&)>& produce) const {
    const QString folder = _root + '/' + Hash((RECIPE_VERSION + key).toUtf8());
    if (QFileInfo::exists(folder)) {
        return folder;
    }

    // Whoever comes second waits for the result instead of making it again.
    QFile lock(folder + ".lock");
    if (lock.open(QIODevice::WriteOnly)) {
        flock(lock.handle(), LOCK_EX);
    }
    if (!QFileInfo::exists(folder)) {
        const QTemporaryDir draft(folder + "-XXXXXX");
        if (!draft.isValid()) {
            Fail("cannot write to " + _root + ": " + draft.errorString());
        }
        produce(draft.path());
        if (!QDir().rename(draft.path(), folder) && !QFileInfo::exists(folder)) {
            Fail("cannot create " + folder);
        }
    }
    lock.remove();
    return folder;
}

} // namespace Taleon::Packer

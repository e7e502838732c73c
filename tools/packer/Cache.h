#pragma once

#include <QString>
#include <functional>

namespace Taleon::Packer {

/// Folders of results, each named by a hash of what it was made from. Threads and processes may share one cache.
class Cache {
public:
    explicit Cache(const QString& root);

    /// The folder for `key`. When there is none yet, `produce` fills the empty folder that it is given.
    QString Get(const QString& key, const std::function<void(const QString& folder)>& produce) const;

private:
    QString _root;
};

} // namespace Taleon::Packer

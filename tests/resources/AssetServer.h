#pragma once

#include <QTemporaryDir>

namespace Taleon {

/// A loopback server over content that a test writes and packs with the real packer.
class AssetServer {
public:
    /// Gives the status to answer with, `SERVE` or `CUT_OFF`. Runs on a thread of the server.
    using Fault = std::function<int(const QString& path)>;
    static constexpr int SERVE = 0;
    static constexpr int CUT_OFF = -1;

    AssetServer();
    ~AssetServer();

    /// Adds a content source.
    void Write(const QString& path, const QByteArray& bytes) const;
    /// What the packer printed; empty when it succeeded.
    QString Pack() const;
    QString Served(const QString& path) const { return _folder.filePath("served/" + path); }
    QString Source(const QString& path) const { return _folder.filePath("content/" + path); }
    QString Packaged() const { return _folder.filePath("packaged"); }

    /// A path that starts with "/dead" always fails.
    QString Url(const QString& path = {}) const;
    void SetFault(Fault fault);
    /// The requests since the last call that contain `part`, with their queries.
    QStringList TakeRequests(const QString& part = {});
    int MostAtOnce() const;

private:
    struct State;

    QTemporaryDir _folder;
    std::unique_ptr<State> _state;
};

} // namespace Taleon

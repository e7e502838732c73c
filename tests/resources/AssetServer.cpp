/*
 * Runs an HTTP server on a thread of its own that answers from the served folder, which Pack fills
 * from the sources that Write adds. Each request passes through Admit, which logs it, counts how
 * many run at once and picks the answer: the file, an error status or a body that breaks off.
 * Tests change the fault and read the log from their own thread, so that state is shared under one
 * mutex.
 */
#include "resources/AssetServer.h"

#include "core/util/FileUtils.h"
#include "support/Paths.h"
#include <QProcess>
#include <httplib.h>
#include <thread>

namespace Taleon {

// Mutex guards OnRequest, Requests, Running and MostAtOnce. Port is set before the thread starts
// and does not change afterwards.
struct AssetServer::State {
    httplib::Server Server;
    std::thread Thread;
    int Port = 0;
    std::mutex Mutex;
    Fault OnRequest;
    QStringList Requests;
    int Running = 0;
    int MostAtOnce = 0;

    int Admit(const httplib::Request& request) {
        const QString path = QString::fromStdString(request.path);
        std::unique_lock lock(Mutex);
        Requests << QString::fromStdString(request.target);
        MostAtOnce = std::max(MostAtOnce, ++Running);
        const Fault fault = OnRequest;
        // The fault runs without the lock, because it may sleep. Holding the lock would make
        // requests wait for each other, and MostAtOnce would not rise above 1. The copy taken
        // above stays valid if SetFault replaces the original meanwhile.
        lock.unlock();
        const int status = path.startsWith("/dead") ? 503 : fault ? fault(path) : SERVE;
        lock.lock();
        --Running;
        return status;
    }
};

AssetServer::AssetServer() : _state(std::make_unique<State>()) {
    // Closes each connection after one request, so an idle client does not keep a server thread
    // busy.
    _state->Server.set_keep_alive_max_count(1);
    _state->Server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const int status = _state->Admit(request);
        const std::optional<QByteArray> file =
            FileUtils::LoadBinary(Served(QString::fromStdString(request.matches[1])));
        // A positive status wins over the file, and a missing file gives 404 even when the fault
        // asked for CUT_OFF.
        if (status > 0 || !file) {
            response.status = status > 0 ? status : 404;
        } else if (status == CUT_OFF) {
            // Announces the full length, sends half and then aborts: of 100 promised bytes the
            // client gets 50. The file is captured by value because the provider runs after this
            // handler has returned.
            response.set_content_provider(size_t(file->size()), "application/octet-stream",
                                          [file](size_t, size_t size, httplib::DataSink& sink) {
                                              sink.write(file->constData(), size / 2);
                                              return false;
                                          });
        } else {
            response.set_content(file->toStdString(), "application/octet-stream");
        }
    });
    // The system picks a free port. Binding before the thread starts means that Url knows the port
    // as soon as the constructor is done.
    _state->Port = _state->Server.bind_to_any_port("127.0.0.1");
    _state->Thread = std::thread([this] { _state->Server.listen_after_bind(); });
    while (!_state->Server.is_running()) {
        std::this_thread::yield();
    }
}

AssetServer::~AssetServer() {
    _state->Server.stop();
    // The thread uses the state until listening ends, so it must be joined before the members are
    // destroyed.
    _state->Thread.join();
}

void AssetServer::Write(const QString& path, const QByteArray& bytes) const {
    FileUtils::SaveFile(Source(path), bytes);
}

QString AssetServer::Pack() const {
    QProcess packer;
    packer.start(BuildPath("bin/taleon-pack"), {"--source", Source({}), "--served", Served({}), "--packaged",
                                                Packaged(), "--cache", _folder.filePath("cache")});
    if (!packer.waitForFinished(-1)) {
        return packer.errorString();
    }
    return packer.exitCode() == 0 ? QString() : "failed: " + packer.readAllStandardError();
}

QString AssetServer::Url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(_state->Port) + path;
}

void AssetServer::SetFault(Fault fault) {
    const std::lock_guard lock(_state->Mutex);
    _state->OnRequest = std::move(fault);
}

QStringList AssetServer::TakeRequests(const QString& part) {
    const std::lock_guard lock(_state->Mutex);
    // Empties the whole log, so requests that do not contain part are dropped too and a later call
    // cannot find them.
    return std::exchange(_state->Requests, {}).filter(part);
}

int AssetServer::MostAtOnce() const {
    const std::lock_guard lock(_state->Mutex);
    return _state->MostAtOnce;
}

} // namespace Taleon

/*
 * Holds the packer's common tools for files, hashes, child processes and threads. Failures travel
 * as exceptions, and ParallelFor carries them from its workers back to the caller. File listings
 * are sorted maps, which is what makes Below a simple range scan and the hash of a listing
 * repeatable. One count of spare cores is shared by all loops, nested ones included.
 */
#include "Support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>

namespace Taleon::Packer {
namespace {

// Hex digits kept of a SHA-256, 128 of its 256 bits.
constexpr int HASH_DIGITS = 32;

/// Cores that no `ParallelFor` is using. Shared, so that nested loops do not multiply the threads.
std::atomic<int> spareCores = QThread::idealThreadCount() - 1;

bool TakeSpareCore() {
    // fetch_sub returns the count before the subtraction: 1 means that the last spare core is now
    // ours, while 0 means there was none, and the count, now -1, is put back.
    if (spareCores.fetch_sub(1) > 0) {
        return true;
    }
    ++spareCores;
    return false;
}

} // namespace

void Fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail("cannot read " + path + ": " + file.errorString());
    }
    return file.readAll();
}

Json ReadJson(const QString& path) {
    try {
        return Json::parse(ReadFile(path).toStdString());
    } catch (const Json::exception& error) {
        Fail(path + ": " + error.what());
    }
}

QByteArray ToBytes(const Json& json) {
    return QByteArray::fromStdString(json.dump());
}

QString TextOf(const Json& json) {
    return QString::fromStdString(json.get<std::string>());
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    // Sizes are compared first, so the old file is read only when they match.
    if (info.exists() && info.size() == bytes.size() && ReadFile(path) == bytes) {
        return;
    }
    QDir().mkpath(info.path());
    // QSaveFile writes to a temporary file and replaces the real one on commit, so a failed write
    // leaves the old content in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Fail("cannot write " + path + ": " + file.errorString());
    }
}

namespace {

/// What is packed is published, so a link may only point at another file of the same folder.
void RefuseLinkOut(const QDir& root, const QFileInfo& file) {
    const QString target = file.canonicalFilePath();
    // The slash at the end keeps a sibling such as content-old from passing as part of content.
    const QString inside = root.canonicalPath() + '/';
    if (!target.startsWith(inside)) {
        Fail(root.relativeFilePath(file.filePath()) + ": a symbolic link that leaves " + root.path() + " (to " +
             file.symLinkTarget() + ")");
    }
}

} // namespace

FileMap ListFiles(const QString& folder) {
    FileMap files;
    const QDir root(folder);
    for (QDirIterator it(root.absolutePath(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        // Linked directories are not entered, so only links to files need the check. It comes
        // before the name filter and thus covers READMEs too.
        if (it.fileInfo().isSymLink()) {
            RefuseLinkOut(root, it.fileInfo());
        }
        if (it.fileName() != "README.md" && !path.endsWith(".pyc")) {
            files[root.relativeFilePath(path)] = path;
        }
    }
    return files;
}

FileMap Below(const FileMap& files, const QString& folder) {
    const QString prefix = folder + '/';
    FileMap result;
    // Names with the same prefix are neighbours in the sorted map, so the scan stops at the first
    // other one. For bundles, bundles/a/b.png becomes a/b.png, and bundles.txt does not match.
    for (auto it = files.lower_bound(prefix); it != files.end() && it->first.startsWith(prefix); ++it) {
        result[it->first.mid(prefix.size())] = it->second;
    }
    return result;
}

QString Hash(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(HASH_DIGITS));
}

QString Hash(const FileMap& files) {
    QString listing;
    for (const auto& [name, path] : files) {
        // Names count as well as contents, so a rename changes the hash; the place on disk does
        // not.
        listing += name + ' ' + Hash(ReadFile(path)) + '\n';
    }
    return Hash(listing.toUtf8());
}

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    // -1 waits without a time limit; false here also covers a program that could not be started.
    if (!process.waitForFinished(-1)) {
        Fail("cannot run " + program + ": " + process.errorString());
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        Fail(program + ' ' + arguments.join(' ') + " failed:\n" + QString::fromUtf8(process.readAllStandardError()));
    }
    return process.readAllStandardOutput();
}

// The calling thread works too, so the loop advances even with no spare core, and a `count` of 0
// or 1 starts no thread.
void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::exception_ptr failure;
    const auto runNext = [&] {
        const size_t index = next++;
        if (index >= count) {
            return false;
        }
        try {
            job(index);
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (!failure) {
                failure = std::current_exception();
            }
            // Stops further indexes from being handed out; jobs already running still finish.
            next = count;
        }
        return true;
    };
    std::vector<std::thread> workers;
    do {
        // Starts at next + 1 because the caller takes `next` itself: 4 jobs and 3 spare cores give
        // 3 workers. Checked again after each of the caller's jobs, to use cores that other loops
        // have given back.
        for (size_t waiting = next + 1; waiting < count && TakeSpareCore(); ++waiting) {
            workers.emplace_back([&] {
                while (runNext()) {
                }
                ++spareCores;
            });
        }
    } while (runNext());
    for (std::thread& worker : workers) {
        worker.join();
    }
    // All workers have been joined, so `failure` can be read without the lock.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Taleon::Packer

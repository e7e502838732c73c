/*
 * Finds resource files through one hash from lower-case file name to path, shared by the whole
 * process. The hash is made at the first lookup or listing, and made anew when a later lookup
 * registers files that were waiting. Find, List and AddOnDemand take the index's lock; the helpers
 * that are given the index rely on their caller holding it.
 */
#include "platform/storage/Embedded.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QMutex>
#include <QRegularExpression>
#include <QResource>

namespace Taleon {

namespace {

struct OnDemand {
    QString File;
    QRegularExpression Names;
};

struct Index {
    QMutex Lock;
    std::optional<QHash<QString, QString>> PathsByFileName;
    std::vector<OnDemand> Waiting;
};

// Made at first use, so that AddOnDemand also works from the initialiser of another static object.
Index& TheIndex() {
    static Index index;
    return index;
}

QHash<QString, QString> MakeIndex() {
    QHash<QString, QString> index;
    for (QDirIterator files(":/taleon", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        const QString name = files.fileName().toLower();
        // A feature's own file wins over a namesake in a QML module.
        if (!index.contains(name) || !path.startsWith(":/taleon/Taleon/")) {
            index.insert(name, path);
        }
    }
    return index;
}

/// Registers the waiting files that one of `stems` is asked from; answers whether there were any.
bool RegisterWanted(Index& index, const QStringList& stems) {
    const auto wanted = [&](const OnDemand& waiting) {
        return std::ranges::any_of(stems, [&](const QString& stem) { return waiting.Names.match(stem).hasMatch(); });
    };
    // The predicate is negated because partition returns the second group: the wanted files end up
    // together at the tail, where one erase removes them.
    const auto found = std::ranges::partition(index.Waiting, [&](const OnDemand& waiting) { return !wanted(waiting); });
    if (found.empty()) {
        return false;
    }
    for (const OnDemand& waiting : found) {
        QResource::registerResource(QCoreApplication::applicationDirPath() + '/' + waiting.File);
    }
    index.Waiting.erase(found.begin(), found.end());
    return true;
}

// List passes no stems. Then no name can match, and a listing leaves the waiting files
// unregistered.
const QHash<QString, QString>& PathsByFileName(Index& index, const QStringList& stems = {}) {
    if (!index.PathsByFileName || RegisterWanted(index, stems)) {
        index.PathsByFileName = MakeIndex();
    }
    return *index.PathsByFileName;
}

} // namespace

std::optional<QString> Embedded::Find(const QString& name, const QStringList& extensions) {
    const QString fileName = name.section('@', 0, 0).section('/', -1).toLower();
    // With "Menu/Star.PNG@2x" the stems are "star.png" and "star", so for "png" the keys tried are
    // "star.png.png" and then "star.png". The whole name goes first so that "level.1" finds
    // "level.1.json" before "level.json". Without a dot, left(-1) returns the whole text and both
    // stems are the same.
    const QStringList stems{fileName, fileName.left(fileName.lastIndexOf('.'))};
    Index& index = TheIndex();
    const QMutexLocker locked(&index.Lock);
    const QHash<QString, QString>& paths = PathsByFileName(index, stems);
    for (const QString& stem : stems) {
        for (const QString& extension : extensions) {
            if (const auto found = paths.find(stem + '.' + extension); found != paths.end()) {
                // Copied out while the lock is held: a rebuild on another thread replaces the
                // hash.
                return *found;
            }
        }
    }
    return std::nullopt;
}

QStringList Embedded::List(const QString& extension) {
    Index& index = TheIndex();
    const QMutexLocker locked(&index.Lock);
    QStringList paths = PathsByFileName(index).values().filter(QRegularExpression("\\." + extension + "$"));
    // A hash gives its values in no dependable order.
    paths.sort();
    return paths;
}

void Embedded::AddOnDemand(const QString& file, const QRegularExpression& names) {
    Index& index = TheIndex();
    const QMutexLocker locked(&index.Lock);
    // The program's folder is not asked for here but at registration, as Qt knows it only once the
    // application object exists.
    index.Waiting.push_back({file, names});
}

} // namespace Taleon

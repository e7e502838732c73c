#include "platform/storage/Embedded.h"

#include <QDirIterator>

namespace Taleon {

namespace {

const QHash<QString, QString>& PathsByFileName() {
    static const auto INDEX = [] {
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
    }();
    return INDEX;
}

} // namespace

std::optional<QString> Embedded::Find(const QString& name, const QStringList& extensions) {
    const QString fileName = name.section('@', 0, 0).section('/', -1).toLower();
    for (const QString& stem : {fileName, fileName.left(fileName.lastIndexOf('.'))}) {
        for (const QString& extension : extensions) {
            if (const auto found = PathsByFileName().find(stem + '.' + extension); found != PathsByFileName().end()) {
                return *found;
            }
        }
    }
    return std::nullopt;
}

QStringList Embedded::List(const QString& extension) {
    QStringList paths = PathsByFileName().values().filter(QRegularExpression("\\." + extension + "$"));
    paths.sort();
    return paths;
}

} // namespace Taleon

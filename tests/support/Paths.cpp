#include "support/Paths.h"

#include <QCoreApplication>

namespace Taleon {

// Found at run time: a path compiled in would keep checkouts from sharing ccache.
QString BuildPath(const QString& relative) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + relative);
}

QString SourcePath(const QString& relative) {
    return BuildPath("../../" + relative);
}

} // namespace Taleon

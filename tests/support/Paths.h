#pragma once

#include <QString>

namespace Taleon {

/// A file or folder of the build that the running test belongs to: "bin/taleon-standin", "content".
QString BuildPath(const QString& relative);

/// A file or folder of the checkout: "content/books".
QString SourcePath(const QString& relative);

} // namespace Taleon

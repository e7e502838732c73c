#pragma once

#include <QStringList>
#include <optional>

namespace Taleon {

/// The files compiled into the program: templates, pictures, configuration and texts.
namespace Embedded {

/// The path (":/taleon/...") of the file that a resource name means. Only the name's last segment counts, with or
/// without its extension and ignoring case; `extensions` ("qml") says which kinds will do.
std::optional<QString> Find(const QString& name, const QStringList& extensions);

/// The paths of all files of one kind.
QStringList List(const QString& extension);

} // namespace Embedded

} // namespace Taleon

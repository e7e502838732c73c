#pragma once

#include <QStringList>
#include <optional>

class QRegularExpression;

namespace Taleon {

/// The files compiled into the program: templates, pictures, configuration and texts.
namespace Embedded {

/// The path (":/taleon/...") of the file that a resource name means. Only the name's last segment counts, with or
/// without its extension and ignoring case; `extensions` ("qml") says which kinds will do.
std::optional<QString> Find(const QString& name, const QStringList& extensions);

/// The paths of all files of one kind.
QStringList List(const QString& extension);

/// A resource file beside the program (`file`, its name there) whose files are found as the compiled-in ones, but
/// only once a name that `names` matches is asked for: until then nothing of it is read or mapped. Callable before the
/// application exists.
void AddOnDemand(const QString& file, const QRegularExpression& names);

} // namespace Embedded

} // namespace Taleon

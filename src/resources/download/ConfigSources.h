#pragma once

#include "platform/async/Task.h"

#include <QString>

namespace Taleon {

class AssetLoader;
class Configuration;

/// Where the game's and the editor's start-up find a configuration: the file built into the program, and the
/// server's, downloaded once.
namespace ConfigSources {

/// The built-in configuration at `path` (without its ".xml"), or null when the program holds none. Throws
/// FormatException for a file that is no configuration.
Ref<Configuration> BuiltIn(const QString& path);

/// The local time in 100-nanosecond steps since the year 1 began, so that no cache answers a request twice.
qint64 LocalTicks();

/// Downloads the configuration at `url` as it stands: no parameter of the loader's own, a byte-order mark dropped,
/// and the first failed try after the loader's retries fails the task. `onRetry` hears whether it is retrying.
Task<Ref<Configuration>> Download(Ref<AssetLoader> loader, QString url, Action<bool> onRetry);

} // namespace ConfigSources

} // namespace Taleon

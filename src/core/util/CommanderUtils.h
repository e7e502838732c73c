#pragma once

#include "platform/async/Task.h"

namespace Taleon {

/// Runs outside programs for the desktop editor. No shell is involved, so arguments need no quoting.
namespace CommanderUtils {

/// How often a detached run's log file is read while it grows.
constexpr int DETACHED_POLL_MS = 50;

struct Command {
    QString Program;
    QStringList Arguments;
    /// When set, the standard error joins the standard output, and every line is also copied to this file.
    QString LogFile;

    /// Gets "[INFO] " and a line of the standard output, and at last "Process finished!".
    Action<QString> OnMessage;
    /// Gets "[WARN] " and a line of the standard error, or an output line that contains "error:".
    Action<QString> OnError;
    /// Gets the process id.
    Action<qint64> OnStart;
    /// The process outlives this program: its merged output goes straight into `LogFile`, which is read as it grows,
    /// so only lines that contain "error:" are errors.
    bool Detached = false;
    /// "NAME=value" entries added to this program's environment.
    QStringList Environment;
};

/// Completes when the process has exited, whatever its exit code; fails when it cannot start.
/// On a phone it only reports "Not support platform!". Callbacks run on the main thread.
Task<> StartCommand(Command command);

/// Whether a process of that id exists and has not exited; false when it cannot be told.
bool IsProcessRunning(qint64 processId);
/// Completes once no process of that id runs, testing every `DETACHED_POLL_MS` of game time.
Task<> WaitForExit(qint64 processId);

} // namespace CommanderUtils

namespace OpenFileUtils {

/// Opens a file or folder with the system's default handler, or calls `onFail` when there is none at the path. False
/// when nothing is at the path or the desktop has no program that opens it.
bool TryOpen(const QString& path, bool relativeToApplication = true, const Action<>& onFail = {});

} // namespace OpenFileUtils
} // namespace Taleon

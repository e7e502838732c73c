#include "core/util/CommanderUtils.h"

#include "core/util/FileUtils.h"
#include "platform/async/Background.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Failures.h"
#include "platform/device/Application.h"

#include <QCoreApplication>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace Taleon {
namespace CommanderUtils {
namespace {

enum class OutputDataType { MESSAGE, ERROR };

template <class T>
void Notify(const Action<T>& callback, const std::type_identity_t<T>& value) {
    if (callback) {
        Failures::Guard([&] { callback(value); });
    }
}

void UpdateOutputData(const QString& line, OutputDataType type, const Command& command) {
    if (line.isEmpty()) {
        return;
    }
    if (type == OutputDataType::ERROR || line.contains("error:", Qt::CaseInsensitive)) {
        Notify(command.OnError, "[WARN] " + line);
    } else {
        Notify(command.OnMessage, "[INFO] " + line);
    }
}

void AppendToLog(const QString& logFile, const QByteArray& line) {
    if (QFile log(logFile); !logFile.isEmpty() && log.open(QIODevice::Append)) {
        log.write(line);
    }
}

const QRegularExpression LINE_END(R"([\r\n]+\z)");

QProcessEnvironment EnvironmentOf(const Command& command) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : command.Environment) {
        const qsizetype split = entry.indexOf('=');
        environment.insert(entry.left(split), split < 0 ? QString() : entry.mid(split + 1));
    }
    return environment;
}

/// Game time, not outstanding work: a test that steps the clock is not held while a detached run goes on.
Task<> Pause() {
    return Delay(float(DETACHED_POLL_MS) / 1000);
}

/// Hands over the complete lines of what the log file has gained since `offset`.
void ReadNewLines(const Command& command, qint64& offset, QByteArray& pending) {
    if (QFile log(command.LogFile); log.open(QIODevice::ReadOnly) && log.size() > offset && log.seek(offset)) {
        const QByteArray bytes = log.readAll();
        offset += bytes.size();
        pending += bytes;
    }
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
        UpdateOutputData(QString::fromUtf8(pending.left(end)).remove(LINE_END), OutputDataType::MESSAGE, command);
        pending.remove(0, end + 1);
    }
}

/// The process writes its own log; the lines are read until it has exited, and a last unfinished one then.
Task<> FollowDetached(Command command, qint64 processId) {
    qint64 offset = 0;
    QByteArray pending;
    for (bool running = true; running;) {
        running = IsProcessRunning(processId);
        ReadNewLines(command, offset, pending);
        if (running) {
            co_await Pause();
        }
    }
    UpdateOutputData(QString::fromUtf8(pending).remove(LINE_END), OutputDataType::MESSAGE, command);
    Notify(command.OnMessage, "Process finished!");
}

Task<> StartDetached(const Command& command) {
    FileUtils::SaveFile(command.LogFile, QByteArray());
    QProcess process;
    process.setProgram(command.Program);
    process.setArguments(command.Arguments);
    process.setProcessEnvironment(EnvironmentOf(command));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(command.LogFile, QIODevice::Append);
    process.setStandardErrorFile(command.LogFile, QIODevice::Append);
    qint64 processId = 0;
    if (!process.startDetached(&processId)) {
        throw IOException("Cannot start " + command.Program + ": " + process.errorString());
    }
    Notify(command.OnStart, processId);
    return FollowDetached(command, processId);
}

/// An unfinished line waits for its end while the process runs.
void ReadLines(QProcess& process, const Command& command) {
    for (const auto channel : {QProcess::StandardOutput, QProcess::StandardError}) {
        process.setReadChannel(channel);
        const auto type = channel == QProcess::StandardError ? OutputDataType::ERROR : OutputDataType::MESSAGE;
        while (process.canReadLine() || (process.state() == QProcess::NotRunning && process.bytesAvailable() > 0)) {
            const QByteArray line = process.readLine();
            AppendToLog(command.LogFile, line);
            UpdateOutputData(QString::fromLocal8Bit(line).remove(LINE_END), type, command);
        }
    }
}

} // namespace

Task<> StartCommand(Command command) {
    if (Application::IsMobilePlatform()) {
        Notify(command.OnError, "Not support platform!");
        return {};
    }

    if (command.Detached) {
        try {
            if (command.LogFile.isEmpty()) {
                throw ArgumentException("A detached command needs a log file");
            }
            return StartDetached(command);
        } catch (...) {
            return Task<>::FromException(std::current_exception());
        }
    }
    if (!command.LogFile.isEmpty()) {
        FileUtils::SaveFile(command.LogFile, QByteArray());
    }

    // It deletes itself when it has ended.
    auto* process = new QProcess;
    if (!command.LogFile.isEmpty()) {
        process->setProcessChannelMode(QProcess::MergedChannels);
    }
    const TaskSource<> exited;
    QObject::connect(process, &QProcess::readyReadStandardOutput, [=] { ReadLines(*process, command); });
    QObject::connect(process, &QProcess::readyReadStandardError, [=] { ReadLines(*process, command); });
    QObject::connect(process, &QProcess::started, [=] { Notify(command.OnStart, process->processId()); });
    QObject::connect(process, &QProcess::finished, [=, running = std::make_shared<Background::Activity>()] {
        ReadLines(*process, command);
        process->deleteLater();
        Notify(command.OnMessage, "Process finished!");
        exited.TrySetResult();
    });
    QObject::connect(process, &QProcess::errorOccurred, [=](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            process->deleteLater();
            exited.TrySetException(IOException("Cannot start " + command.Program + ": " + process->errorString()));
        }
    });
    process->setProcessEnvironment(EnvironmentOf(command));
    process->start(command.Program, command.Arguments);
    return exited.GetTask();
}

bool IsProcessRunning(qint64 processId) {
    if (processId <= 0) {
        return false;
    }
#ifdef Q_OS_LINUX
    // An exited child that nobody has reaped yet still has an entry, in state Z.
    QFile stat("/proc/" + QString::number(processId) + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = stat.readAll();
    const qsizetype nameEnd = text.lastIndexOf(')');
    const char state = nameEnd >= 0 && nameEnd + 2 < text.size() ? text.at(nameEnd + 2) : '?';
    return state != 'Z' && state != 'X';
#elif defined(Q_OS_UNIX)
    return ::kill(pid_t(processId), 0) == 0 || errno == EPERM;
#else
    return false;
#endif
}

Task<> WaitForExit(qint64 processId) {
    while (IsProcessRunning(processId)) {
        co_await Pause();
    }
}

} // namespace CommanderUtils

bool OpenFileUtils::TryOpen(const QString& path, bool relativeToApplication, const Action<>& onFail) {
    const QString fullPath = relativeToApplication ? QDir(QCoreApplication::applicationDirPath()).filePath(path) : path;
    if (QFileInfo::exists(fullPath)) {
        return Application::OpenUrl(QUrl::fromLocalFile(QFileInfo(fullPath).absoluteFilePath()).toString());
    }
    if (onFail) {
        onFail();
    }
    return false;
}

} // namespace Taleon

#include "core/util/CommanderUtils.h"

#include "core/util/FileUtils.h"
#include "platform/async/Background.h"
#include "platform/base/Failures.h"
#include "platform/device/Application.h"

#include <QCoreApplication>
#include <QProcess>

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

/// An unfinished line waits for its end while the process runs.
void ReadLines(QProcess& process, const Command& command) {
    static const QRegularExpression LINE_END(R"([\r\n]+\z)");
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
    process->start(command.Program, command.Arguments);
    return exited.GetTask();
}

} // namespace CommanderUtils

void OpenFileUtils::TryOpen(const QString& path, bool relativeToApplication, const Action<>& onFail) {
    const QString fullPath = relativeToApplication ? QDir(QCoreApplication::applicationDirPath()).filePath(path) : path;
    if (QFileInfo::exists(fullPath)) {
        Application::OpenUrl(QUrl::fromLocalFile(QFileInfo(fullPath).absoluteFilePath()).toString());
    } else if (onFail) {
        onFail();
    }
}

} // namespace Taleon

#pragma once

#include "platform/async/Task.h"
#include "platform/base/Event.h"

#include <QStringList>

#include <mutex>
#include <optional>

namespace Taleon::CommanderUtils {
struct Command;
}

namespace Taleon::Editor {

enum class TranslationGptProcessType { GLOSSARY, EPISODE, RESTORED };

struct SystemProcessInfo {
    SystemProcessInfo(qint64 processId, QString processLogPath) : LogPath(std::move(processLogPath)), PID(processId) {}

    QString LogPath;
    qint64 PID = 0;
};

/// One run of the outside translation tool. It starts the run, keeps its live log and state, and keeps its line in
/// the process cache file, which is what brings unremoved runs back after the editor restarts. A glossary run
/// starts the episode runs that follow it. All but the live log belongs to the main thread.
class TranslationGptProcess : public Object {
public:
    static constexpr auto SYSTEM_PROCESS_INFO = "[{0}] [{1}] [{2}]";
    static constexpr int LOG_MAX_LINES = 256;
    static constexpr auto LOG_TAG = "<mspace=mspace=8>";

    /// The tool's folder; the service sets it.
    static inline QString TranslationGptToolPath;
    /// Checks a glossary that a "terms" run has written; the service sets it.
    static inline std::function<Task<>(QString glossaryPath)> GlossaryCheckingService;

    static QString ProcessCachePath();
    static QString ProcessCacheLog();

    ~TranslationGptProcess() override = default;

    /// The records that the cache file lists, in its order; lines that do not parse are skipped and kept.
    static QList<Ref<TranslationGptProcess>> FindRestoredProcesses();
    /// A new log file name, without its extension.
    QString GetUniqueProcessName() const;
    static void CacheDirectoryInit();
    static bool IsExistSystemProcess(qint64 processId);

    void Start();
    void AddAfterProcess(Ref<TranslationGptProcess> process);
    /// Starts the follow-ups once, and only after this run has finished.
    void StartAfter();
    /// Removes a finished record; false for one that runs or has gone.
    bool TryRemove();
    void Remove();
    void Finish(bool isSuccess, bool toDelete);
    /// Opens the log of a finished run with the desktop's program; where none takes it, `onNotOpened` gets its path.
    void TryOpenLogFile(const Action<QString>& onNotOpened = {}) const;
    void WriteLog(const QString& line);
    void SaveProcessInfo(std::optional<qint64> processId, const QString& logFileName);
    virtual void RemoveProcessInfo();

    QString LogText() const;
    const QList<Ref<TranslationGptProcess>>& AfterProcesses() const { return _processes; }
    const std::optional<SystemProcessInfo>& ProcessInfo() const { return _systemProcessInfo; }
    QString OutputLogFile() const { return _outputLogFile; }
    virtual QString OutputLogPath() const;
    bool IsRemoved() const { return _toRemove; }

    Event<Ref<TranslationGptProcess>> OnDelete;
    Event<bool> OnFinish;
    Event<> OnAfterStart;

    QString Name;
    QString Lang;
    TranslationGptProcessType Type = TranslationGptProcessType::EPISODE;
    bool IsFinished = false;
    bool IsSuccess = false;
    bool IsAfterStarting = false;
    bool IsVisible = false;

protected:
    TranslationGptProcess(QString name, QString lang, std::optional<QString> log);

    virtual Task<> StartAsync() = 0;
    /// Runs the tool with this record's callbacks; true when no error line came. A run that cannot start writes why
    /// into the log and counts as failed.
    Task<bool> RunCommand(CommanderUtils::Command command);
    void AppendLog(const QString& text);
    QString ProcessInfoLine() const;
    void EndRun(bool isSuccess);

    QList<Ref<TranslationGptProcess>> _processes;
    std::optional<SystemProcessInfo> _systemProcessInfo;
    int _logLinesCount = 0;
    bool _toRemove = false;
    QString _outputLogFile;

private:
    mutable std::mutex _logLock;
    QString _log;
};

/// Translates one episode's XLIFF file with a glossary and a context.
class TranslationGptProcessEpisode final : public TranslationGptProcess {
public:
    TranslationGptProcessEpisode(QString name, QString lang, std::optional<QString> log, QString glossaryPath,
                                 QString episodePath, QString translationContext);

    const QString& EpisodePath() const { return _episodePath; }
    const QString& GlossaryPath() const { return _glossaryPath; }

private:
    Task<> StartAsync() override;

    QString _translationContext;
    QString _glossaryPath;
    QString _episodePath;
};

/// Builds a book's glossary from its episodes' XLIFF files, checks it, and records its digest when it succeeded.
class TranslationGptProcessGlossary final : public TranslationGptProcess {
public:
    TranslationGptProcessGlossary(QString name, QString lang, std::optional<QString> log, QString glossaryPath,
                                  QStringList episodePaths, bool isAutoTranslation);

    /// Puts the glossary file's digest on the "-1_" line of its check file; nothing when either is missing.
    void UpdateGlossaryCheckData() const;
    Task<> AutoCheckingGlossary() const;
    const QStringList& EpisodePaths() const { return _episodePaths; }

    bool IsAutoTranslation = false;
    QString GlossaryPath;

private:
    Task<> StartAsync() override;

    QStringList _episodePaths;
};

/// A run found in the process cache file after a restart: it is watched until its process exits, and then shows the
/// end of its log file.
class TranslationGptProcessRestored final : public TranslationGptProcess {
public:
    TranslationGptProcessRestored(QString name, qint64 systemProcessId, QString outputDataFilePath);

    void RemoveProcessInfo() override;
    QString OutputLogPath() const override;

    qint64 PID = 0;

private:
    Task<> StartAsync() override;
};

} // namespace Taleon::Editor

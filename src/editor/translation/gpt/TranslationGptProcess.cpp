/*
 * Runs the outside translation tool as records that start, log, finish and are removed. Starting a
 * record picks its log file name and launches the coroutine of its kind, which runs the tool, or
 * watches a process from an earlier session, and then marks the record finished and raises the
 * finish event. The process cache file ties sessions together: a started run appends a line with
 * its process id, name and log file, removal takes that line out, and a restart reads the
 * remaining lines back as restored records. One global lock guards that file, and a lock in each
 * record guards its live log. Follow-up runs start only after their parent has finished.
 */
#include "editor/translation/gpt/TranslationGptProcess.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/CommanderUtils.h"
#include "core/util/FileUtils.h"
#include "core/util/HashUtils.h"
#include "editor/translation/gpt/TranslationGptCommands.h"
#include "platform/device/Application.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("TranslationGptProcess");

constexpr auto EPISODE_HEADER =
    "    ============================ Перевод текущего эпизода ============================";
constexpr auto GLOSSARY_HEADER =
    "    =============================== Создание глоссария ===============================";
constexpr auto NO_EPISODES = "[ERROR] Эпизоды не обнаружены!";

/// Serialises every append to and rewrite of the process cache file.
std::mutex SAVE_LOCKER;

QString Combine(const QString& folder, const QString& name) {
    return folder + QDir::separator() + name;
}

/// The file's lines without their ends; a byte-order mark is skipped. Empty when there is no file.
QStringList ReadLines(const QString& path) {
    const std::optional<QByteArray> bytes = FileUtils::LoadBinary(path);
    if (!bytes) {
        return {};
    }
    QString text = QString::fromUtf8(*bytes);
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    QStringList lines = text.split('\n');
    // Text that ends in a line feed splits into one empty piece too many: "a\nb\n" gives "a", "b"
    // and "". Dropping it keeps a read followed by a write from adding a blank line each time.
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    return lines;
}

// Ends each line with a single LF, so a file read with CR LF ends comes back with LF. An empty
// list writes an empty file.
void WriteLines(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line + '\n';
    }
    FileUtils::SaveFile(path, text.toUtf8());
}

} // namespace

QString TranslationGptProcess::ProcessCachePath() {
    return Combine(Application::PersistentDataPath(), "ProcessCache");
}

QString TranslationGptProcess::ProcessCacheLog() {
    return Combine(ProcessCachePath(), "ProcessCacheLog.log");
}

// A log that is not given starts as LOG_TAG, while one given as empty text stays empty. The run
// coroutines tell the two apart when they decide whether to write a header.
TranslationGptProcess::TranslationGptProcess(QString name, QString lang, std::optional<QString> log)
    : Name(std::move(name)), Lang(std::move(lang)), _log(log.value_or(LOG_TAG)) {}

QList<Ref<TranslationGptProcess>> TranslationGptProcess::FindRestoredProcesses() {
    QList<Ref<TranslationGptProcess>> restored;
    if (!QFile::exists(ProcessCacheLog())) {
        return restored;
    }
    QStringList lines;
    {
        const std::lock_guard lock(SAVE_LOCKER);
        lines = ReadLines(ProcessCacheLog());
    }
    for (const QString& line : lines) {
        // "[4711] [Book] [a.log]" splits into "[4711", "Book" and "a.log]", so only the outer
        // brackets are left to strip. The line needs a numeric id and at least three parts to give
        // a record. The records are returned unstarted.
        const QStringList parts = line.split("] [");
        bool isNumber = false;
        const qint64 processId = parts.isEmpty() ? 0 : QString(parts[0]).remove('[').toLongLong(&isNumber);
        if (parts.size() > 2 && isNumber) {
            restored << Ref<TranslationGptProcess>(
                New<TranslationGptProcessRestored>(parts[1], processId, QString(parts[2]).remove(']')));
        }
    }
    return restored;
}

QString TranslationGptProcess::GetUniqueProcessName() const {
    // The random number keeps runs of the same name apart even when they begin in the same
    // millisecond.
    const QString seed = QString::number(QDateTime::currentMSecsSinceEpoch()) +
                         QString::number(QRandomGenerator::global()->bounded(2147483647)) + Name;
    return "taleon_" + HashUtils::MakeMd5(seed);
}

void TranslationGptProcess::CacheDirectoryInit() {
    QDir().mkpath(ProcessCachePath());
}

bool TranslationGptProcess::IsExistSystemProcess(qint64 processId) {
    return CommanderUtils::IsProcessRunning(processId);
}

void TranslationGptProcess::Start() {
    // A restored record stays hidden until its coroutine has found its log file.
    IsVisible = Type != TranslationGptProcessType::RESTORED;
    // The name must be settled before the coroutine runs, which builds the log path from it. A
    // restored record already has one and must keep it, or it would look for a log that no run has
    // written.
    if (_outputLogFile.isEmpty()) {
        _outputLogFile = GetUniqueProcessName() + ".log";
    }
    CacheDirectoryInit();
    StartAsync().Forget();
}

void TranslationGptProcess::AddAfterProcess(Ref<TranslationGptProcess> process) {
    _processes << std::move(process);
}

void TranslationGptProcess::StartAfter() {
    // Set before the loop, the flag makes a second or nested call return at once. A follow-up
    // added after that is not started by this method.
    if (!IsFinished || IsAfterStarting) {
        return;
    }
    IsAfterStarting = true;
    for (const Ref<TranslationGptProcess>& process : std::as_const(_processes)) {
        process->Start();
    }
    OnAfterStart();
}

bool TranslationGptProcess::TryRemove() {
    // The removed flag makes a second call return false, so the delete event is not raised twice
    // through here.
    if (!IsFinished || _toRemove) {
        return false;
    }
    Remove();
    return true;
}

void TranslationGptProcess::Remove() {
    _toRemove = true;
    RemoveProcessInfo();
    // Follow-ups that were never started would stay registered, and block new starts of the same episodes.
    if (!IsAfterStarting) {
        // These follow-ups never ran, so they have no cache line or log to clear and only need the
        // flag and the event. Ones that were started are left alone and are removed on their own.
        for (const Ref<TranslationGptProcess>& process : std::as_const(_processes)) {
            if (!process->_toRemove) {
                process->_toRemove = true;
                process->OnDelete(process);
            }
        }
    }
    // Raised last, when the cache entry has been dealt with and the removed flag is set for
    // listeners to see.
    OnDelete(Ref<TranslationGptProcess>(this));
}

void TranslationGptProcess::Finish(bool isSuccess, bool toDelete) {
    // Both flags are set before the event, so a listener can already read the outcome and call
    // StartAfter or TryRemove.
    IsSuccess = isSuccess;
    IsFinished = true;
    OnFinish(isSuccess);
    if (toDelete) {
        Remove();
    }
}

void TranslationGptProcess::EndRun(bool isSuccess) {
    Finish(isSuccess, false);
}

void TranslationGptProcess::TryOpenLogFile(const Action<QString>& onNotOpened) const {
    // Does nothing while the run goes on or when there is no log file; the callback is called only
    // when opening failed.
    if (IsFinished && QFile::exists(OutputLogPath()) && !OpenFileUtils::TryOpen(OutputLogPath(), false) &&
        onNotOpened) {
        onNotOpened(OutputLogPath());
    }
}

QString TranslationGptProcess::OutputLogPath() const {
    return Combine(ProcessCachePath(), _outputLogFile);
}

QString TranslationGptProcess::LogText() const {
    const std::lock_guard lock(_logLock);
    return _log;
}

void TranslationGptProcess::AppendLog(const QString& text) {
    const std::lock_guard lock(_logLock);
    _log += text;
}

void TranslationGptProcess::WriteLog(const QString& line) {
    const std::lock_guard lock(_logLock);
    // The count is tested before the line is added: with a limit of 256, the 257th line still fits
    // and the 258th starts an emptied log.
    if (_logLinesCount > LOG_MAX_LINES) {
        _log.clear();
        _logLinesCount = 0;
    }
    _log += line + '\n';
    ++_logLinesCount;
}

// Needs _systemProcessInfo to be set. The text must keep the form that FindRestoredProcesses
// splits.
QString TranslationGptProcess::ProcessInfoLine() const {
    // The three slots of SYSTEM_PROCESS_INFO, filled in one pass so that a name cannot fill another slot.
    return "[" + QString::number(_systemProcessInfo->PID) + "] [" + Name + "] [" + _systemProcessInfo->LogPath + "]";
}

void TranslationGptProcess::SaveProcessInfo(std::optional<qint64> processId, const QString& logFileName) {
    if (!processId) {
        return;
    }
    // Held over the append, so that a rewrite by another record's removal cannot drop the new
    // line.
    const std::lock_guard lock(SAVE_LOCKER);
    _systemProcessInfo.emplace(*processId, logFileName);
    CacheDirectoryInit();
    if (QFile cache(ProcessCacheLog()); cache.open(QIODevice::Append)) {
        cache.write((ProcessInfoLine() + '\n').toUtf8());
    } else {
        // The run goes on without its line, but a restart will not find it.
        LOG->Warn("the process cache " + ProcessCacheLog() + " cannot be written: " + cache.errorString());
    }
}

void TranslationGptProcess::RemoveProcessInfo() {
    // A run that never got a process id has written no line.
    if (!_systemProcessInfo) {
        return;
    }
    const std::lock_guard lock(SAVE_LOCKER);
    if (!QFile::exists(ProcessCacheLog())) {
        return;
    }
    QStringList lines = ReadLines(ProcessCacheLog());
    // The line is rebuilt and compared whole, so Name must not change between saving and removal,
    // or the entry stays in the file.
    lines.removeOne(ProcessInfoLine());
    WriteLines(ProcessCacheLog(), lines);
    QFile::remove(Combine(ProcessCachePath(), _systemProcessInfo->LogPath));
}

Task<bool> TranslationGptProcess::RunCommand(CommanderUtils::Command command) {
    // Shared between the error callback and this coroutine, because the command that carries the
    // callback is moved away. A single error line is enough to make the result false.
    const auto success = std::make_shared<bool>(true);
    // The callbacks and the coroutine use this record directly, so it has to outlive the run.
    command.OnMessage = [this](const QString& line) { WriteLog(line); };
    command.OnError = [this, success](const QString& line) {
        *success = false;
        WriteLog(line);
    };
    // The cache line is written as soon as the process id is known, so the run can be found again
    // if the editor closes before it ends.
    command.OnStart = [this](qint64 processId) { SaveProcessInfo(processId, _outputLogFile); };
    try {
        co_await CommanderUtils::StartCommand(std::move(command));
    } catch (const std::exception& failure) {
        WriteLog("[ERROR] " + QString::fromUtf8(failure.what()));
        co_return false;
    }
    co_return *success;
}

TranslationGptProcessEpisode::TranslationGptProcessEpisode(QString name, QString lang, std::optional<QString> log,
                                                           QString glossaryPath, QString episodePath,
                                                           QString translationContext)
    : TranslationGptProcess(std::move(name), std::move(lang), std::move(log)),
      _translationContext(std::move(translationContext)),
      _glossaryPath(std::move(glossaryPath)),
      _episodePath(std::move(episodePath)) {
    Type = TranslationGptProcessType::EPISODE;
}

Task<> TranslationGptProcessEpisode::StartAsync() {
    // A log that already holds text gets a blank line and a header, which set this run's output
    // apart from it.
    if (!LogText().isEmpty()) {
        WriteLog({});
        WriteLog(EPISODE_HEADER);
    }
    const bool success = co_await RunCommand(TranslationGptCommands::Translate(
        TranslationGptToolPath, Lang, _episodePath, _glossaryPath, _translationContext, OutputLogPath()));
    EndRun(success);
}

TranslationGptProcessGlossary::TranslationGptProcessGlossary(QString name, QString lang, std::optional<QString> log,
                                                             QString glossaryPath, QStringList episodePaths,
                                                             bool isAutoTranslation)
    : TranslationGptProcess(std::move(name), std::move(lang), std::move(log)),
      IsAutoTranslation(isAutoTranslation),
      GlossaryPath(std::move(glossaryPath)),
      _episodePaths(std::move(episodePaths)) {
    Type = TranslationGptProcessType::GLOSSARY;
}

Task<> TranslationGptProcessGlossary::StartAsync() {
    if (!LogText().isEmpty()) {
        WriteLog({});
        WriteLog(GLOSSARY_HEADER);
    }
    // Without episodes the tool is not started. The follow-ups stay unstarted too, and so go away
    // when this record is removed.
    if (_episodePaths.isEmpty()) {
        WriteLog(NO_EPISODES);
        EndRun(false);
        co_return;
    }
    const bool success = co_await RunCommand(
        TranslationGptCommands::Terms(TranslationGptToolPath, Lang, GlossaryPath, _episodePaths, OutputLogPath()));
    // The check may rewrite the glossary, so it has to come before the digest is taken; otherwise
    // the digest would not match the file left on disk. It also runs after a failed run.
    co_await AutoCheckingGlossary();
    // A failed run leaves no digest, so that the next start builds the glossary again.
    if (success) {
        UpdateGlossaryCheckData();
    }
    EndRun(success);
    // StartAfter refuses an unfinished record, so EndRun must come first. The presence of the
    // glossary file decides here, not the success of the run.
    if (IsAutoTranslation && QFile::exists(GlossaryPath)) {
        StartAfter();
    }
}

Task<> TranslationGptProcessGlossary::AutoCheckingGlossary() const {
    if (!GlossaryCheckingService) {
        co_return;
    }
    try {
        // A failed check is only logged, so the caller still reaches EndRun and the record does
        // not stay unfinished.
        co_await GlossaryCheckingService(GlossaryPath);
    } catch (const std::exception& failure) {
        LOG->Warn("the glossary " + GlossaryPath + " was not checked: " + QString::fromUtf8(failure.what()));
    }
}

void TranslationGptProcessGlossary::UpdateGlossaryCheckData() const {
    QString checkPath = GlossaryPath;
    checkPath.replace(".csv", ".check");
    if (!QFile::exists(GlossaryPath) || !QFile::exists(checkPath)) {
        return;
    }
    const QString digestLine = "-1_" + HashUtils::MakeFileMd5(GlossaryPath);
    QStringList lines = ReadLines(checkPath);
    // An existing digest line is replaced in its place and the other lines are kept; without one,
    // the digest goes at the end.
    const auto found = std::ranges::find_if(lines, [](const QString& line) { return line.contains("-1_"); });
    if (found != lines.end()) {
        *found = digestLine;
    } else {
        lines << digestLine;
    }
    WriteLines(checkPath, lines);
}

TranslationGptProcessRestored::TranslationGptProcessRestored(QString name, qint64 systemProcessId,
                                                             QString outputDataFilePath)
    : TranslationGptProcess(std::move(name), QString(), std::nullopt), PID(systemProcessId) {
    _outputLogFile = std::move(outputDataFilePath);
    Type = TranslationGptProcessType::RESTORED;
}

QString TranslationGptProcessRestored::OutputLogPath() const {
    return Combine(ProcessCachePath(), _outputLogFile);
}

// A restored record never calls SaveProcessInfo, so the base version would return at once. The
// line is found by its log file name instead.
void TranslationGptProcessRestored::RemoveProcessInfo() {
    // Every line contains the empty string, so an empty name would match the first line and delete
    // another run's entry.
    if (_outputLogFile.isEmpty()) {
        return;
    }
    const std::lock_guard lock(SAVE_LOCKER);
    if (!QFile::exists(ProcessCacheLog())) {
        return;
    }
    QStringList lines = ReadLines(ProcessCacheLog());
    const auto found =
        std::ranges::find_if(lines, [this](const QString& line) { return line.contains(_outputLogFile); });
    if (found != lines.end()) {
        lines.erase(found);
    }
    WriteLines(ProcessCacheLog(), lines);
    QFile::remove(OutputLogPath());
}

Task<> TranslationGptProcessRestored::StartAsync() {
    // With no log there is nothing to show: the record finishes as failed and removes itself and
    // its cache line without having become visible.
    if (!QFile::exists(OutputLogPath())) {
        Finish(false, true);
        co_return;
    }
    IsVisible = true;
    // The log is read only after the process has gone, so that its last lines are included.
    co_await CommanderUtils::WaitForExit(PID);
    const QStringList lines = ReadLines(OutputLogPath());
    // Keeps the last 256 lines: a log of 300 starts at index 44, one of 100 at index 0.
    for (const QString& line : lines.mid(std::max<qsizetype>(0, lines.size() - LOG_MAX_LINES))) {
        AppendLog(line + '\n');
    }
    // Success here means only that the process has ended; the log is not searched for errors.
    EndRun(true);
}

} // namespace Taleon::Editor

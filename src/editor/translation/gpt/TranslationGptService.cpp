/*
 * Turns a book's episodes into runs of the outside translation tool and keeps the list of those
 * runs. StartTranslate checks the preconditions, fills a Job and lets Prepare go on unawaited;
 * Prepare finds chapters with a repeated number, then either queues the episodes straight away or
 * goes through PrepareGlossary, which reuses XLIFF files that are still current. Both ways hand
 * their runs to Register, which skips a name that is already listed and subscribes to the rest, so
 * that a deleted run leaves the list through Unregister. The tool path lives in the member, in a
 * static of TranslationGptProcess and in the stored settings, and the three have to agree.
 */
#include "editor/translation/gpt/TranslationGptService.h"

#include "core/events/MessageBus.h"
#include "core/events/TranslationGptProcessEvent.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/CommanderUtils.h"
#include "core/util/FileUtils.h"
#include "core/util/HashUtils.h"
#include "core/util/StringExtensions.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/service/ChapterService.h"
#include "editor/script/model/ScriptRecords.h"
#include "editor/script/service/ChapterEditorService.h"
#include "editor/translation/glossary/GlossaryCheckingService.h"
#include "editor/translation/gpt/TranslationGptCommands.h"
#include "editor/translation/gpt/TranslationGptProcess.h"
#include "editor/translation/service/XliffService.h"
#include "engine/StoryEngine.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoryState.h"
#include "engine/xliff/LanguageType.h"
#include "platform/storage/StoredSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("TranslationGptService");

QString Combine(const QString& folder, const QString& name) {
    return folder + QDir::separator() + name;
}

QString DuplicateWarning(const Chapter& chapter, const QString& bookName) {
    return "[WARN] Эпизод '" + chapter.Title.value_or(QString()) + "' (сезон " + QString::number(chapter.Season) +
           ") из книги '" + bookName + "' пропущен: номер " + QString::number(chapter.Serie) +
           " уже есть у другого эпизода.";
}

} // namespace

// Held by reference in the coroutines of one start, so it outlives StartTranslate, which can
// return while Prepare is still at work.
struct TranslationGptService::Job {
    QString BookName;
    QString Code;
    QString Folder;
    QString Context;
    std::vector<Ref<Character>> Characters;
    /// Chapters whose number an earlier chapter of the book already has: their files would overwrite its files.
    QList<Ref<Chapter>> Duplicates;

    // The caller's episodes and the chapters read here come from separate requests, so they are
    // matched by Id and not by reference.
    bool IsDuplicate(const Chapter& chapter) const {
        return std::ranges::any_of(Duplicates, [&](const Ref<Chapter>& other) { return other->Id == chapter.Id; });
    }
};

TranslationGptSupportException::TranslationGptSupportException(bool isNodeInstalled, bool isTsNodeInstalled,
                                                               bool isToolPathSet)
    : Exception(Compose(isNodeInstalled, isTsNodeInstalled, isToolPathSet)) {}

// One line for each missing piece, then the hint about the settings. With only ts-node missing the
// text has two lines; with everything in place it is empty.
QString TranslationGptSupportException::Compose(bool isNodeInstalled, bool isTsNodeInstalled, bool isToolPathSet) {
    QString message;
    if (!isNodeInstalled) {
        message += "'" + StringExtenstions::Capitalize("node") + "' не установлен.\n";
    }
    if (!isTsNodeInstalled) {
        message += "'" + StringExtenstions::Capitalize("ts-node") + "' не установлен.\n";
    }
    if (!isToolPathSet) {
        message += "Путь к утилите 'tessaro' не задан.\n";
    }
    if (!message.isEmpty()) {
        message += "Проверьте все настройки GPT-переводов в редакторе!";
    }
    return message;
}

void TranslationGptService::Describe(Injections<TranslationGptService>& d) {
    d.Inject(&TranslationGptService::_xliffService, &TranslationGptService::_scriptParser,
             &TranslationGptService::_chapterEditorService, &TranslationGptService::_characterService,
             &TranslationGptService::_chapterService, &TranslationGptService::_glossaryCheckingService,
             &TranslationGptService::_publisher);
}

// The tool path and the glossary check are handed to TranslationGptProcess before the restored
// runs are registered, because Register starts them at once.
void TranslationGptService::Start() {
    _projectDirectory = QDir::currentPath();
    _translationGptToolPathAsync = TranslationGptToolPath();
    TranslationGptProcess::TranslationGptToolPath = _translationGptToolPathAsync;
    // The runs outlive this service's scope; a check after it has gone is skipped.
    TranslationGptProcess::GlossaryCheckingService =
        [checking = WeakRef<GlossaryCheckingService>(_glossaryCheckingService)](QString path) {
            const Ref<GlossaryCheckingService> alive = checking.Lock();
            return alive ? alive->GlossaryChecking(std::move(path)) : Task<>();
        };
    try {
        const QList<Ref<TranslationGptProcess>> restored = TranslationGptProcess::FindRestoredProcesses();
        if (!restored.isEmpty()) {
            Register(restored, true);
        }
    } catch (const std::exception& failure) {
        LOG->Warn("the runs of the last session were not restored: " + QString::fromUtf8(failure.what()));
    }
}

void TranslationGptService::ToIndicationProcess(bool isShow) {
    _publisher->Publish(isShow ? TranslationGptProcessEvent::ADD : TranslationGptProcessEvent::SHOWED);
}

// A program counts as installed when its presence command ends without an exception. The reason of
// a failure goes to the log alone; the caller sees just false.
Task<bool> TranslationGptService::IsInstalled(QString name) {
    try {
        co_await CommanderUtils::StartCommand(TranslationGptCommands::Presence(name));
        co_return true;
    } catch (const std::exception& failure) {
        LOG->Info(name + " does not start: " + QString::fromUtf8(failure.what()));
        co_return false;
    }
}

Task<bool> TranslationGptService::IsNodeInstall() {
    return IsInstalled("node");
}

Task<bool> TranslationGptService::IsTsNodeInstall() {
    return IsInstalled("ts-node");
}

Task<bool> TranslationGptService::CanStartTranslate() {
    // Evaluated from left to right with short circuit: ts-node is not tried when node does not
    // start, and the path is looked at last.
    co_return co_await IsNodeInstall() && co_await IsTsNodeInstall() && !_translationGptToolPathAsync.isEmpty();
}

QString TranslationGptService::TranslationGptToolPath() const {
    return StoredSettings::GetString(TOOL_PATH_KEY);
}

// An empty path, or one that is not an existing directory, is ignored and the former path stays in
// force.
void TranslationGptService::SetTranslationGptToolPath(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        return;
    }
    // All three copies change together: the member decides CanStartTranslate, the static serves
    // the runs, and the setting is what the next Start reads.
    _translationGptToolPathAsync = path;
    TranslationGptProcess::TranslationGptToolPath = path;
    StoredSettings::SetString(TOOL_PATH_KEY, path);
}

// Everything but Latin letters and digits goes after the transliteration, so the result holds no
// path separator and no underscore, the sign that joins the parts of the file names.
QString TranslationGptService::BookFileName(const QString& title) {
    static const QRegularExpression OUTSIDE(QStringLiteral("[^a-zA-Z0-9]"));
    return StringExtenstions::Capitalize(StringExtenstions::Transliterate(title.toLower()).remove(OUTSIDE));
}

QString TranslationGptService::TargetCode(int lang) {
    const QString name = LanguageTypeExtensions::GetName(LanguageTypeUtil::ById(lang));
    return LanguageTypeExtensions::GptLang(name, true).toLower();
}

QString TranslationGptService::TranslationFolder(const QString& bookName, const QString& code) {
    return Combine(ExportFiles::TranslatedBooksPath(), bookName + u'_' + code.toUpper());
}

// The season is not part of the name, which is why two chapters with the same number would share
// one file. Number 3 of "Moyakniga2" gives "Moyakniga2_03", number 12 gives "Moyakniga2_12".
QString TranslationGptService::EpisodeBaseName(const QString& bookName, int serie) {
    return bookName + u'_' + StringExtenstions::NumberDigit(QString::number(serie), 2);
}

// A file that cannot be loaded gives empty data, which makes PrepareGlossary export every episode
// anew.
TranslationGptService::CheckData TranslationGptService::ReadCheckData(const QString& path) {
    CheckData data;
    const std::optional<QByteArray> bytes = FileUtils::LoadBinary(path);
    if (!bytes) {
        return data;
    }
    for (QString line : QString::fromUtf8(*bytes).split('\n')) {
        // Lets a file with CRLF line ends read the same as one with LF.
        line.remove('\r');
        const QStringList parts = line.split('_');
        bool isNumber = false;
        const int key = parts[0].toInt(&isNumber);
        // "7_1700" is kept as key 7 with "1700". A line without an underscore, or with no number
        // before it, is skipped, and so is the empty piece after the last line break.
        if (isNumber && parts.size() > 1) {
            data.Set(key, parts[1]);
        }
    }
    return data;
}

// A value must hold no underscore and no line break: ReadCheckData keeps just the part between the
// first underscore and the next.
void TranslationGptService::WriteCheckData(const QString& path, const CheckData& data) {
    QString text;
    for (const auto& [key, value] : data) {
        text += QString::number(key) + u'_' + value + u'\n';
    }
    FileUtils::SaveFile(path, text.toUtf8());
}

// Resolved against the directory noted in Start, so a later change of the current directory does
// not move the result. A path that is absolute already comes back as it is.
QString TranslationGptService::Absolute(const QString& path) const {
    return QDir(_projectDirectory).absoluteFilePath(path);
}

// Failures up to the call of Prepare reach the caller as exceptions; what goes wrong after that is
// only logged.
Task<> TranslationGptService::StartTranslate(QString bookName, QList<Ref<Chapter>> episodes,
                                             TranslationEpisodeStartInfo info) {
    if (!co_await CanStartTranslate()) {
        // CanStartTranslate answers with a single bool, so both programs are asked again to tell
        // the user which one is missing.
        const bool node = co_await IsNodeInstall();
        const bool tsNode = co_await IsTsNodeInstall();
        throw TranslationGptSupportException(node, tsNode, !_translationGptToolPathAsync.isEmpty());
    }
    // A glossary file is demanded only when none is to be built.
    if (!info.IsAutoGlossary && (info.GlossaryPath.isEmpty() || !QFileInfo(info.GlossaryPath).isFile())) {
        throw TranslationGptSupportException(TranslationGptSupportException::INVALID_GLOSSARY_PATH);
    }
    if (info.TranslationContext.isEmpty()) {
        throw TranslationGptSupportException(TranslationGptSupportException::INVALID_TRANSLATION_CONTEXT);
    }
    if (episodes.isEmpty()) {
        throw TranslationGptSupportException(TranslationGptSupportException::EMPTY_CONTENT);
    }
    const Ref<Job> job = New<Job>();
    // Needs the check for an empty list above. The first episode's BookId stands for the whole
    // list, so the episodes must belong to one book.
    job->Characters = co_await _characterService->GetByBook(episodes.first()->BookId);
    job->Code = TargetCode(info.Lang);
    job->BookName = BookFileName(bookName);
    job->Folder = TranslationFolder(job->BookName, job->Code);
    // mkpath also succeeds for a folder that exists, so opening a temporary file is what proves
    // that it can be written to. The file is removed when the temporary object goes, at the end of
    // this condition.
    if (!QDir().mkpath(job->Folder) || !QTemporaryFile(job->Folder + "/XXXXXX").open()) {
        throw TranslationGptSupportException("Нельзя записать в папку перевода: " + job->Folder);
    }
    job->Context = info.TranslationContext;
    // Not awaited: the caller gets control back without waiting for the exports, which is why
    // Prepare catches its failures itself.
    Prepare(job, episodes, info.IsAutoGlossary, info.IsAutoTranslation, info.GlossaryPath).Forget();
    ToIndicationProcess(true);
}

Task<> TranslationGptService::Prepare(Ref<Job> job, QList<Ref<Chapter>> episodes, bool isAutoGlossary,
                                      bool isAutoTranslation, QString glossaryPath) {
    try {
        // Covers the whole book, not just the requested episodes. The first chapter with a number
        // keeps it: for 1, 2, 2, 3 the second 2 becomes a duplicate.
        QSet<int> series;
        for (const Ref<Chapter>& chapter : co_await _chapterService->GetByBook(episodes.first()->BookId)) {
            if (series.contains(chapter->Serie)) {
                job->Duplicates << chapter;
            }
            series << chapter->Serie;
        }
        if (isAutoGlossary) {
            co_await PrepareGlossary(job, episodes, isAutoTranslation);
        } else {
            co_await StartEpisodes(job, episodes, glossaryPath);
        }
    } catch (const std::exception& failure) {
        LOG->Warn("the translation of " + job->BookName + " was not prepared: " + QString::fromUtf8(failure.what()));
    }
}

Task<> TranslationGptService::StartEpisodes(Ref<Job> job, QList<Ref<Chapter>> episodes, QString glossaryPath) {
    // Saving is on, so each episode is exported from its present snapshot even if its XLIFF file
    // exists.
    Register(co_await BuildEpisodeRecords(job, episodes, glossaryPath, true), true);
}

// With save off the runs are built without touching the disk, for a caller that has written the
// files already.
Task<QList<Ref<TranslationGptProcess>>> TranslationGptService::BuildEpisodeRecords(Ref<Job> job,
                                                                                   QList<Ref<Chapter>> episodes,
                                                                                   QString glossaryPath, bool save) {
    QList<Ref<TranslationGptProcess>> records;
    for (const Ref<Chapter>& episode : episodes) {
        if (job->IsDuplicate(*episode)) {
            LOG->Warn(DuplicateWarning(*episode, job->BookName));
            continue;
        }
        const QString baseName = EpisodeBaseName(job->BookName, episode->Serie);
        const QString basePath = Combine(job->Folder, baseName);
        if (save) {
            const Ref<ScriptSnapshot> snapshot = co_await _chapterEditorService->GetCurrentSnapshot(episode->Id);
            // An episode without a snapshot, or one that fails to export, gets no run; the others
            // go on.
            if (!snapshot || !SaveEpisode(*job, snapshot->Text.value_or(QString()), basePath)) {
                continue;
            }
        }
        // The first argument is the name that Register compares, such as "TRANSLATION | GE |
        // Moyakniga2 | Moyakniga2_03". An episode whose run is still listed is therefore not
        // queued a second time for the same language.
        records << Ref<TranslationGptProcess>(New<TranslationGptProcessEpisode>(
            "TRANSLATION | " + job->Code.toUpper() + " | " + job->BookName + " | " + baseName, job->Code, std::nullopt,
            glossaryPath, Absolute(basePath + ".xliff"), job->Context));
    }
    co_return records;
}

// The glossary is made from all chapters of the book, while the follow-up runs cover only the
// requested episodes. The check file remembers the snapshot time of each export, so unchanged
// chapters are not written again.
Task<> TranslationGptService::PrepareGlossary(Ref<Job> job, QList<Ref<Chapter>> episodes, bool isAutoTranslation) {
    const QString glossaryBase = Combine(job->Folder, job->BookName + u'_' + job->Code.toUpper() + "_Glossary");
    const QString checkPath = glossaryBase + ".check";
    CheckData data = QFile::exists(checkPath) ? ReadCheckData(checkPath) : CheckData();
    bool changed = false;
    QStringList episodePaths;
    QString log = QString(TranslationGptProcess::LOG_TAG) + PREPARING_HEADER + u'\n';
    for (const Ref<Chapter>& chapter : co_await _chapterService->GetByBook(episodes.first()->BookId)) {
        if (job->IsDuplicate(*chapter)) {
            log += DuplicateWarning(*chapter, job->BookName) + u'\n';
            continue;
        }
        const Ref<ScriptSnapshot> snapshot = co_await _chapterEditorService->GetCurrentSnapshot(chapter->Id);
        if (!snapshot) {
            continue;
        }
        const QString baseName = EpisodeBaseName(job->BookName, chapter->Serie);
        const QString basePath = Combine(job->Folder, baseName);
        const QString saveTime = QString::number(snapshot->SaveTime);
        // Reused only when the file exists and the recorded time is the snapshot's. With "1700"
        // recorded for episode 3, a snapshot time of 1700 keeps the file and 1800 writes it anew.
        if (QFile::exists(basePath + ".xliff") && data.Find(chapter->Serie) && data.At(chapter->Serie) == saveTime) {
            episodePaths << Absolute(basePath + ".xliff");
        } else if (SaveEpisode(*job, snapshot->Text.value_or(QString()), basePath)) {
            // Recorded only after a successful export, so a chapter that failed is tried again
            // next time.
            data.Set(chapter->Serie, saveTime);
            changed = true;
            episodePaths << Absolute(basePath + ".xliff");
        } else {
            log += "[WARN] Ошибка при чтении эпизода '" + baseName + "' из книги '" + job->BookName +
                   "'. Проверьте его на ошибки!\n";
        }
    }
    const QString glossaryFile = glossaryBase + ".csv";
    // A glossary that is missing, has no recorded digest or differs from it, for example after an
    // edit of the CSV file, calls for a new run even if no chapter changed.
    if (!QFile::exists(glossaryFile) || !data.Find(-1) || data.At(-1) != HashUtils::MakeFileMd5(glossaryFile)) {
        changed = true;
    }
    if (!data.IsEmpty()) {
        WriteCheckData(checkPath, data);
    }
    const QString glossaryPath = Absolute(glossaryFile);
    // The glossary on disk still fits the chapters, so the episodes start at once without a
    // glossary run.
    if (!changed) {
        co_await StartEpisodes(job, episodes, glossaryPath);
        co_return;
    }
    const Ref<TranslationGptProcess> glossary(
        New<TranslationGptProcessGlossary>("GLOSSARY | " + job->Code.toUpper() + " | " + job->BookName, job->Code, log,
                                           glossaryPath, episodePaths, isAutoTranslation));
    // Saving is off because the loop above has dealt with the files.
    const QList<Ref<TranslationGptProcess>> followUps =
        co_await BuildEpisodeRecords(job, episodes, glossaryPath, false);
    // The follow-ups are attached before the glossary run is registered below, since that call
    // starts it.
    for (const Ref<TranslationGptProcess>& followUp : followUps) {
        glossary->AddAfterProcess(followUp);
    }
    // Listed but not started here: they need the glossary file first.
    Register(followUps, false);
    Register(glossary, true);
}

// Takes the path without an extension; the callers then look for the file under ".xliff". A script
// that cannot be parsed or written gives false instead of an exception, so one bad episode does
// not stop the rest.
bool TranslationGptService::SaveEpisode(const Job& job, const QString& script, const QString& basePath) const {
    try {
        const ParseResult parsed = _scriptParser->Parse(script);
        // The engine gets fresh state objects, so nothing from a played story enters the export.
        const StoryEngine engine(parsed.Instruction, 0, New<StoryState>(), New<GlobalVarsState>());
        const QStringList actors = EditorCharacterService::GetActorNames(job.Characters);
        XliffData data = _xliffService->CreateXliff(engine, script, *parsed.Instruction,
                                                    TranslationGptCommands::SOURCE_LANG, job.Code, actors);
        _xliffService->SaveXliff(basePath, data);
        return true;
    } catch (const std::exception& failure) {
        LOG->Warn("the episode " + basePath + " was not exported: " + QString::fromUtf8(failure.what()));
        return false;
    }
}

void TranslationGptService::Register(Ref<TranslationGptProcess> process, bool start) {
    Register(QList{std::move(process)}, start);
}

// Of several runs with one name the first wins, whether the other is listed already or comes in
// the same batch. All new runs are in the list before the first of them starts.
void TranslationGptService::Register(QList<Ref<TranslationGptProcess>> processes, bool start) {
    QList<Ref<TranslationGptProcess>> added;
    for (const Ref<TranslationGptProcess>& process : processes) {
        if (!_processNames.contains(process->Name)) {
            _currentProcesses << process;
            _processNames << process->Name;
            added << process;
        }
    }
    for (const Ref<TranslationGptProcess>& process : added) {
        // Subscribed before Start, so that a run which finishes or is deleted while starting is
        // still noticed.
        process->OnDelete.Subscribe(this, [this](const Ref<TranslationGptProcess>& deleted) { Unregister(deleted); });
        process->OnFinish.Subscribe(this, [this] { ToIndicationProcess(true); });
        if (start) {
            process->Start();
        }
    }
}

// Freeing the name lets the same episode or glossary be queued again.
void TranslationGptService::Unregister(const Ref<TranslationGptProcess>& process) {
    process->OnDelete.Unsubscribe(this);
    process->OnFinish.Unsubscribe(this);
    _currentProcesses.removeOne(process);
    _processNames.removeOne(process->Name);
}

} // namespace Taleon::Editor

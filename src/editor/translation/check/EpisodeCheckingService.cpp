/*
 * Compares a translated episode's script with the script it came from and turns the differences
 * into a text log plus a summary of counts. CheckChapter and CheckTranslatedChapter both load the
 * scripts through GetScript, let CheckTranslatedText append findings to one local string, and
 * write that string to disk only when it is not empty. The episode key from InternalName names the
 * log file and prefixes the stored settings, so saving, reading and clearing a result must build
 * it alike. The measures for long phrases are made at the first check that needs them and then
 * kept in the service.
 */
#include "editor/translation/check/EpisodeCheckingService.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/services/PageText.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/library/model/Chapter.h"
#include "editor/script/service/ChapterEditorService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/service/validate/ScriptValidateService.h"
#include "editor/script/ui/TextSizePanel.h"
#include "engine/parser/ScriptParser.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"

#include <QDir>

#include <string_view>

namespace Taleon::Editor {
namespace {

/// A translation comes back with the line ends that the import writes: a line's end is none of its characters, so a
/// CRLF original compares as one with LF.
QStringList LinesWithoutEnds(const QString& text) {
    QStringList lines;
    for (const PageText::Line& line : PageText::LinesOf(text)) {
        lines.append(line.Text.toString());
    }
    return lines;
}

const auto LOG = LoggerFactory::GetLogger("EpisodeCheckingService");

constexpr auto NAME_SUFFIX = "_name";
constexpr auto ERRORS_SUFFIX = "_errors";
constexpr auto WARNINGS_SUFFIX = "_warnings";
constexpr auto LONG_TEXT_SUFFIX = "_longText";
constexpr auto LOG_PATH_SUFFIX = "_logPath";
constexpr auto THINK_ACTOR = "think";

/// One line of the log, in the editor's language: the message with its places filled, a blank and a line feed.
QString LogLine(const IL10nService& l10n, const char* key, const QStringList& values) {
    QString line = l10n.Message(QString::fromUtf8(key));
    // The string_view compares the characters of the key; two plain char pointers would be
    // compared by address.
    if (key == std::string_view(EpisodeCheckingService::WARN_ROWS_INFO)) {
        line = "    >>>> " + line;
    }
    // The position in the list is the number of the place: with values {"3", "Book"}, "{0}"
    // becomes 3 and "{1}" becomes Book, wherever they stand in the message. Callers must therefore
    // keep the order that the message expects.
    for (qsizetype index = 0; index < values.size(); ++index) {
        line.replace("{" + QString::number(index) + "}", values[index]);
    }
    return line + " \n";
}

// Tests one block of UTF-16 units, U+0400 to U+04FF; a single such character is enough.
bool HasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

} // namespace

void EpisodeCheckingService::Describe(Injections<EpisodeCheckingService>& d) {
    d.Inject(&EpisodeCheckingService::_uiService, &EpisodeCheckingService::_translator,
             &EpisodeCheckingService::_editorService, &EpisodeCheckingService::_validateService,
             &EpisodeCheckingService::_scriptParser, &EpisodeCheckingService::_scriptManager);
}

// The task is not awaited here. Checks wait on _started instead, so one that is requested before
// Start() has run is held back until it has.
void EpisodeCheckingService::Start() {
    CreateMeasures().Forget();
}

Task<> EpisodeCheckingService::CreateMeasures() {
    _started.TrySetResult();
    co_return;
}

// Leaves both predicates set or both empty, because they are assigned after the two awaits have
// succeeded. A failure is logged and not rethrown, so the next check tries again.
Task<> EpisodeCheckingService::EnsureMeasures() {
    if (_phraseFits && _systemTextFits) {
        co_return;
    }
    // The rulers lay a text out as the game's bubbles do, hidden under this service's object; they are made at the
    // first check, once the interface is there.
    try {
        const Ref<CheckPhrases> phrases =
            co_await _uiService->CreateAsync<CheckPhrases>(UiModel::Create<CheckPhrases>().Container(Owner()));
        const Ref<CheckSystemText> systemText =
            co_await _uiService->CreateAsync<CheckSystemText>(UiModel::Create<CheckSystemText>().Container(Owner()));
        // The lambdas hold the rulers' Refs by value, since the local variables end with this
        // coroutine while the predicates live on in the service.
        _phraseFits = [phrases](bool isThinking, const QString& text) {
            return phrases->IsTextFitSize(isThinking, text, OVER_TEXT_LINES);
        };
        _systemTextFits = [systemText](const QString& text) {
            return systemText->IsTextFitSize(text, OVER_TEXT_LINES);
        };
    } catch (...) {
        LOG->Error("the phrase measure could not be made", std::current_exception());
    }
}

Task<ValidateResult> EpisodeCheckingService::CheckLongText(QString script) {
    co_await _started.GetTask();
    co_await EnsureMeasures();
    // EnsureMeasures swallows its failure, so this is where it reaches the caller. Without the
    // throw, a script that could not be measured would look like one without long phrases.
    if (!_phraseFits || !_systemTextFits) {
        throw Exception("the phrase measure is missing");
    }
    co_return _validateService->CheckPhrases(script, _phraseFits, _systemTextFits);
}

// Book "My Book", season 2, serie 5 gives "My_Book_Season_2_Episode_5". Results saved in the
// settings are found by this text, so a change of the format leaves the older ones unreachable.
QString EpisodeCheckingService::InternalName(const QString& bookName, const Chapter& chapter) {
    // One pass over the pattern: a "%2" in a book's name stays text.
    return QString("%1_Season_%2_Episode_%3")
        .arg(bookName, QString::number(chapter.Season), QString::number(chapter.Serie))
        .replace(' ', '_');
}

QString EpisodeCheckingService::LogFolder() {
    return QDir(ExportFiles::TranslatedBooksPath()).filePath(TRANSLATED_EPISODES_LOG_PATH);
}

QString EpisodeCheckingService::LogPathOf(const QString& internalName) {
    // The key keeps the book's name as it is; its file is one name inside the log folder, whatever that name holds.
    return LogFolder() + "/" + ExportFiles::SafeName(internalName) + ".log";
}

// A missing snapshot and a snapshot without text both come back as an empty string, which the
// checks report as an empty chapter.
Task<QString> EpisodeCheckingService::GetScript(Ref<Chapter> chapter) const {
    const Ref<ScriptSnapshot> snapshot = co_await _editorService->GetCurrentSnapshot(chapter->Id);
    co_return snapshot && snapshot->Text ? *snapshot->Text : QString();
}

// Turns a failed write into an empty path, from which CheckChapter derives LogSaveFailed.
// CheckTranslatedChapter calls SaveLog directly instead, because it throws on failure.
QString EpisodeCheckingService::WriteLog(const QString& path, const QString& log) {
    if (SaveLog(path, log)) {
        return path;
    }
    LOG->Warn("the episode log " + path + " could not be written");
    return {};
}

Task<CheckingEpisodeResult> EpisodeCheckingService::CheckChapter(Ref<Chapter> chapter, QString bookName,
                                                                 Ref<Chapter> sourceChapter, QString sourceBookName) {
    co_await _started.GetTask();
    const QString internalName = InternalName(bookName, *chapter);
    const QString logPath = LogPathOf(internalName);
    const QString episode = QString::number(chapter->Serie);
    QString log;

    // Captures the log by reference and reads it when called, so it has to run after the last
    // finding was appended. With an empty log no file is written and the result passes through
    // unchanged.
    const auto withLog = [&](CheckingEpisodeResult result) {
        if (log.isEmpty()) {
            return result;
        }
        result.LogPath = WriteLog(logPath, log);
        // logPath is never empty, so an empty path at this point can only mean that the write
        // failed.
        result.LogSaveFailed = result.LogPath.isEmpty();
        return result;
    };

    const QString script = co_await GetScript(chapter);
    // Without a script there is nothing to validate or measure: the result keeps zero counts and
    // the log holds this one line.
    if (script.isEmpty()) {
        log += LogLine(*_translator, EMPTY_CURRENT_CHAPTER, {episode, bookName});
        co_return withLog(CheckingEpisodeResult(internalName, QString()));
    }
    const ValidateResult validation = co_await _validateService->Validate(chapter->BookId, script, chapter->Index);
    int errors = 0;
    int warnings = 0;
    // Annotations of another type than ERROR or WARNING count towards neither number. These counts
    // go into the summary alone, so a result can have errors and still no log.
    for (const RowAnnotation& annotation : validation.Annotations) {
        errors += annotation.Type == AnnotationType::ERROR ? 1 : 0;
        warnings += annotation.Type == AnnotationType::WARNING ? 1 : 0;
    }
    const ValidateResult longTexts = co_await CheckLongText(script);
    const int longBubbles = int(longTexts.Messages.size());

    // Without a source chapter the result is the counts alone. With a source chapter whose script
    // is empty, the counts are kept, the log says so and the comparison is skipped.
    if (sourceChapter) {
        const QString source = co_await GetScript(sourceChapter);
        if (source.isEmpty()) {
            log += LogLine(*_translator, EMPTY_ORIGINAL_CHAPTER, {episode, sourceBookName});
            co_return withLog(CheckingEpisodeResult(internalName, warnings, errors, longBubbles, QString()));
        }
        CheckTranslatedText(chapter->Serie, script, source, sourceBookName, log);
    }
    co_return withLog(CheckingEpisodeResult(internalName, warnings, errors, longBubbles, QString()));
}

Task<QString> EpisodeCheckingService::CheckTranslatedChapter(Ref<Chapter> translatedChapter, Ref<Chapter> sourceChapter,
                                                             QString translatedBookName, QString sourceBookName) {
    co_await _started.GetTask();
    const QString logPath = LogPathOf(InternalName(translatedBookName, *translatedChapter));
    const QString episode = QString::number(translatedChapter->Serie);
    QString log;
    const QString translated = co_await GetScript(translatedChapter);
    // A missing source chapter is treated like an empty one and reported as such below.
    const QString source = sourceChapter ? co_await GetScript(sourceChapter) : QString();
    if (translated.trimmed().isEmpty()) {
        log += LogLine(*_translator, EMPTY_CURRENT_CHAPTER, {episode, translatedBookName});
    }
    if (source.trimmed().isEmpty()) {
        log += LogLine(*_translator, EMPTY_ORIGINAL_CHAPTER, {episode, sourceBookName});
    }
    // Runs even when one side was found empty, so the log can name the empty chapter and then list
    // the differences that follow from it.
    CheckTranslatedText(translatedChapter->Serie, translated, source, sourceBookName, log);
    if (log.isEmpty()) {
        co_return QString();
    }
    // An empty return value means that nothing was found, so a failed write must not return one;
    // it throws.
    if (!SaveLog(logPath, log)) {
        throw EpisodeLogException(logPath);
    }
    co_return logPath;
}

// Appends to the log and never clears it, so lines that the caller wrote before stay in front. The
// order of the checks here is the order of the findings in the file.
void EpisodeCheckingService::CheckTranslatedText(int episodeNumber, const QString& translated, const QString& source,
                                                 const QString& sourceBookName, QString& log) const {
    const QString episode = QString::number(episodeNumber);
    const QStringList translatedLines = LinesWithoutEnds(translated);
    const QStringList sourceLines = LinesWithoutEnds(source);

    const int sourceEmpty = CountLastEmptyLines(sourceLines);
    const int translatedEmpty = CountLastEmptyLines(translatedLines);
    // Scripts that differ only in their trailing empty lines pass: 12 lines with 2 empty at the
    // end against 11 with 1 gives 1 and 1. With 12 and 10 lines and 2 empty ones each, it is 0
    // against 2 and the warning is logged.
    if (std::abs(sourceEmpty - translatedEmpty) != std::abs(int(sourceLines.size()) - int(translatedLines.size()))) {
        log += LogLine(*_translator, COUNT_LINES_WARNING, {episode, sourceBookName});
    }

    const std::pair<const char*, const char*> tags[] = {
        {"<br>", COUNT_BREAK_WARNING}, {"<i>", COUNT_ITALIC_WARNING}, {"<b>", COUNT_BOLD_WARNING}};
    for (const auto& [key, warning] : tags) {
        // Totals over the whole text decide first. A tag that moved to another line leaves the
        // totals equal and gives no finding.
        if (translated.count(QLatin1String(key)) == source.count(QLatin1String(key))) {
            continue;
        }
        log += LogLine(*_translator, warning, {episode, sourceBookName});
        const QList<int> rows = TranslatedNonMatchingRowsByKey(translatedLines, sourceLines, key);
        // The list is empty when the translation has additional tags, or fewer of them in a row
        // that still holds one; the count warning then stands alone.
        if (!rows.isEmpty()) {
            QStringList numbers;
            for (int row : rows) {
                numbers << QString::number(row);
            }
            log += LogLine(*_translator, WARN_ROWS_INFO, {numbers.join(", ")});
        }
    }

    // Comments may hold Cyrillic without a finding. The rows reported below are counted in the
    // text that ClearComments returns.
    const QString withoutComments = _scriptManager->ClearComments(translated);
    if (HasCyrillic(withoutComments)) {
        const QStringList lines = withoutComments.split('\n');
        for (qsizetype index = 0; index < lines.size(); ++index) {
            if (HasCyrillic(lines[index])) {
                // The 1-based row fills the first place and the episode the second; each row with
                // Cyrillic gets its own line in the log.
                log += LogLine(*_translator, TEXT_HAS_CYRILLIC, {QString::number(index + 1), episode});
            }
        }
    }

    const std::optional<OrderedMap<QString, int>> translatedActors = _scriptParser->ParseActors(translated);
    const std::optional<OrderedMap<QString, int>> sourceActors = _scriptParser->ParseActors(source);
    // If either script gives no actors, the actor comparison is left out without a log line; the
    // findings above stay.
    if (!translatedActors || !sourceActors) {
        return;
    }
    if (translatedActors->Count() != sourceActors->Count()) {
        log += LogLine(*_translator, COUNT_PHRASES_WARNING, {episode, sourceBookName});
    }
    // Walks the source's actors only, so an actor that appears just in the translation can show up
    // through the count above but is not named. The "think" entry is skipped here, though it is
    // not taken out of that count.
    for (const auto& [actor, count] : *sourceActors) {
        if (actor == QLatin1String(THINK_ACTOR)) {
            continue;
        }
        const int* translatedCount = translatedActors->Find(actor);
        if (!translatedCount) {
            log += LogLine(*_translator, ACTORS_WARNING, {episode, actor, sourceBookName});
        } else if (*translatedCount != count) {
            log += LogLine(*_translator, PHRASES_WARNING, {episode, actor, sourceBookName});
        }
    }
}

// Fits the return value of CheckTranslatedChapter, where an empty path means no findings because a
// failed write throws.
QString EpisodeCheckingService::ValidationMessage(const QString& logPath) const {
    if (logPath.isEmpty()) {
        return _translator->Message("#checkChapterSuccess");
    }
    return _translator->Message("#checkChapterSaveLog", {{"log", logPath}});
}

// Writes all five values each time, so no number of an earlier check survives beside the new ones.
// The "_name" entry also marks that a result exists, which GetLocalResult tests.
void EpisodeCheckingService::SaveLocalResult(const CheckingEpisodeResult& result) const {
    const QString& key = result.InternalName;
    StoredSettings::SetString(key + NAME_SUFFIX, key);
    StoredSettings::SetInt(key + ERRORS_SUFFIX, result.ErrorCount);
    StoredSettings::SetInt(key + WARNINGS_SUFFIX, result.WarningCount);
    StoredSettings::SetInt(key + LONG_TEXT_SUFFIX, result.LongBubbleCount);
    StoredSettings::SetString(key + LOG_PATH_SUFFIX, result.LogPath);
}

std::optional<CheckingEpisodeResult> EpisodeCheckingService::GetLocalResult(const Chapter& chapter,
                                                                            const QString& bookName) const {
    const QString key = InternalName(bookName, chapter);
    if (!StoredSettings::HasKey(key + NAME_SUFFIX)) {
        return std::nullopt;
    }
    // The constructor takes the warnings before the errors. Both are plain ints, so a swap would
    // compile and silently exchange the two counts.
    return CheckingEpisodeResult(
        StoredSettings::GetString(key + NAME_SUFFIX), StoredSettings::GetInt(key + WARNINGS_SUFFIX),
        StoredSettings::GetInt(key + ERRORS_SUFFIX), StoredSettings::GetInt(key + LONG_TEXT_SUFFIX),
        StoredSettings::GetString(key + LOG_PATH_SUFFIX));
}

void EpisodeCheckingService::ClearLocalResult(const Chapter& chapter, const QString& bookName) const {
    const QString key = InternalName(bookName, chapter);
    // Has to list each suffix that SaveLocalResult writes. The log file itself is not deleted.
    for (const char* suffix : {NAME_SUFFIX, ERRORS_SUFFIX, WARNINGS_SUFFIX, LONG_TEXT_SUFFIX, LOG_PATH_SUFFIX}) {
        StoredSettings::DeleteKey(key + suffix);
    }
}

bool EpisodeCheckingService::SaveLog(const QString& path, const QString& text) {
    const QString folder = QFileInfo(path).path();
    // mkpath also succeeds when the folder already exists, so repeated checks pass here.
    if (!QDir().mkpath(folder)) {
        return false;
    }
    try {
        // The three bytes are the UTF-8 byte-order mark and go in front of the encoded text. Only
        // an IOException becomes false; other exceptions reach the caller.
        Files::WriteAll(path, "\xEF\xBB\xBF" + text.toUtf8());
        return true;
    } catch (const IOException&) {
        return false;
    }
}

int EpisodeCheckingService::CountLastEmptyLines(const QStringList& lines) {
    if (lines.size() < 2) {
        return 0;
    }
    int count = 0;
    // Stops before index 0, so the first line never counts: {"a", "", ""} gives 2 and {"", ""}
    // gives 1. A line of blanks is not empty and ends the count.
    for (qsizetype index = lines.size() - 1; index > 0 && lines[index].isEmpty(); --index) {
        ++count;
    }
    return count;
}

QList<int> EpisodeCheckingService::TranslatedNonMatchingRowsByKey(const QStringList& translated,
                                                                  const QStringList& source, const QString& key) {
    QList<int> rows;
    for (qsizetype index = 0; index < source.size(); ++index) {
        // Looks at whether a row holds the key, not how often. With the key in source rows 1 and 3
        // and a translation of two rows that has it in row 1, the result is {3}.
        if (source[index].contains(key) && (index >= translated.size() || !translated[index].contains(key))) {
            rows.append(int(index + 1));
        }
    }
    return rows;
}

} // namespace Taleon::Editor

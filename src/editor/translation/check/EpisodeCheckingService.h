#pragma once

#include "core/ioc/Injection.h"
#include "editor/script/service/validate/ScriptValidateService.h"
#include "editor/translation/check/EpisodeCheckingModel.h"
#include "platform/async/Task.h"

#include <optional>

namespace Taleon {
class IL10nService;
class ScriptParser;
class UIService;
} // namespace Taleon

namespace Taleon::Editor {

class ChapterEditorService;
class EditorScriptManager;

/// A log of findings could not be written: a check that found something never reads as clean.
class EpisodeLogException : public Exception {
public:
    explicit EpisodeLogException(QString path)
        : Exception("the episode log " + path + " could not be written"), Path(std::move(path)) {}

    QString Path;
};

/// Checks a translated episode against the episode it was translated from, writes the findings to a log file per
/// episode (UTF-8 with a byte-order mark) and keeps the summary of the last check of each episode in the stored
/// settings. Also measures the phrases of a script that would not fit their bubble. Request failures reach the caller.
class EpisodeCheckingService final : public Component {
public:
    static constexpr auto TRANSLATED_EPISODES_LOG_PATH = "EpisodesLogs";
    static constexpr auto CHECK_PHRASES = "UI/ChapterEditor/TextAndPhrases/pfCheckPhrases.prefab@main";
    static constexpr auto CHECK_SYSTEM_TEXT = "UI/ChapterEditor/TextAndPhrases/pfCheckSystemText.prefab@main";
    static constexpr int OVER_TEXT_LINES = 9;

    /// The findings of a log, by the keys of their texts in the editor's language; "{0}", "{1}" and "{2}" are filled
    /// with the episode, the book's name and what the finding names.
    static constexpr auto EMPTY_CURRENT_CHAPTER = "#episodeLogEmptyCurrent";
    static constexpr auto EMPTY_ORIGINAL_CHAPTER = "#episodeLogEmptyOriginal";
    static constexpr auto COUNT_LINES_WARNING = "#episodeLogLineCount";
    static constexpr auto COUNT_BREAK_WARNING = "#episodeLogBreakCount";
    static constexpr auto COUNT_ITALIC_WARNING = "#episodeLogItalicCount";
    static constexpr auto COUNT_BOLD_WARNING = "#episodeLogBoldCount";
    /// Written after four blanks and ">>>> ", under the finding that it lists the rows of.
    static constexpr auto WARN_ROWS_INFO = "#episodeLogMissingRows";
    static constexpr auto TEXT_HAS_CYRILLIC = "#episodeLogCyrillic";
    static constexpr auto COUNT_PHRASES_WARNING = "#episodeLogActorCount";
    static constexpr auto ACTORS_WARNING = "#episodeLogActorMissing";
    static constexpr auto PHRASES_WARNING = "#episodeLogPhraseCount";

    static void Describe(Injections<EpisodeCheckingService>& d);

    /// The chapter list's check: the script's findings and its long phrases, and with a source chapter the comparison.
    /// A log that could not be written leaves the path empty and sets `LogSaveFailed`.
    Task<CheckingEpisodeResult> CheckChapter(Ref<Chapter> chapter, QString bookName, Ref<Chapter> sourceChapter,
                                             QString sourceBookName);
    /// The chapter editor's check: the log's path, empty when nothing was found. Throws `EpisodeLogException` when the
    /// findings could not be written.
    Task<QString> CheckTranslatedChapter(Ref<Chapter> translatedChapter, Ref<Chapter> sourceChapter,
                                         QString translatedBookName, QString sourceBookName);
    /// The phrases and system texts longer than nine lines, as messages.
    Task<ValidateResult> CheckLongText(QString script);
    /// Appends the comparison's findings to `log`.
    void CheckTranslatedText(int episode, const QString& translated, const QString& source,
                             const QString& sourceBookName, QString& log) const;
    QString ValidationMessage(const QString& logPath) const;

    void SaveLocalResult(const CheckingEpisodeResult& result) const;
    std::optional<CheckingEpisodeResult> GetLocalResult(const Chapter& chapter, const QString& bookName) const;
    void ClearLocalResult(const Chapter& chapter, const QString& bookName) const;

    /// Creates the folder when missing; false on any failure.
    static bool SaveLog(const QString& path, const QString& text);
    static int CountLastEmptyLines(const QStringList& lines);
    /// The 1-based rows whose source holds the key and whose translation does not; rows past the translation's end
    /// lack it.
    static QList<int> TranslatedNonMatchingRowsByKey(const QStringList& translated, const QStringList& source,
                                                     const QString& key);
    /// "<book>_Season_<season>_Episode_<serie>", every blank replaced by "_".
    static QString InternalName(const QString& bookName, const Chapter& chapter);
    static QString LogFolder();
    static QString LogPathOf(const QString& internalName);

private:
    void Start() override;
    Task<> CreateMeasures();
    Task<> EnsureMeasures();
    Task<QString> GetScript(Ref<Chapter> chapter) const;
    /// Writes a log with findings; the path, or empty when it failed.
    static QString WriteLog(const QString& path, const QString& log);

    Ref<UIService> _uiService;
    Ref<IL10nService> _translator;
    Ref<ChapterEditorService> _editorService;
    Ref<ScriptValidateService> _validateService;
    Ref<ScriptParser> _scriptParser;
    Ref<EditorScriptManager> _scriptManager;
    ScriptValidateService::PhrasePredicate _phraseFits;
    ScriptValidateService::SystemTextPredicate _systemTextFits;
    TaskSource<> _started;
};

} // namespace Taleon::Editor

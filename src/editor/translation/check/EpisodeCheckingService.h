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
    static constexpr auto TRANSLATED_BOOKS_PATH = "TranslatedBooks";
    static constexpr auto CHECK_PHRASES = "UI/ChapterEditor/TextAndPhrases/pfCheckPhrases.prefab@main";
    static constexpr auto CHECK_SYSTEM_TEXT = "UI/ChapterEditor/TextAndPhrases/pfCheckSystemText.prefab@main";
    static constexpr int OVER_TEXT_LINES = 9;

    static constexpr auto EMPTY_CURRENT_CHAPTER = "Пустой эпизод '{0}' текущей книги '{1}'.";
    static constexpr auto EMPTY_ORIGINAL_CHAPTER = "Пустой эпизод '{0}' оригинальной книги '{1}'.";
    static constexpr auto COUNT_LINES_WARNING =
        "Количество строк текущего эпизода '{0}' не совпадает с эпизодом оригинальной книги '{1}'.";
    static constexpr auto COUNT_BREAK_WARNING = "Количество тегов перехода строки <br> текущего эпизода '{0}' не "
                                                "совпадает с эпизодом оригинальной книги '{1}'.";
    static constexpr auto COUNT_ITALIC_WARNING =
        "Количество тегов курсива <i> текущего эпизода '{0}' не совпадает с эпизодом оригинальной книги '{1}'.";
    static constexpr auto COUNT_BOLD_WARNING = "Количество тегов жирного текста <b> текущего эпизода '{0}' не "
                                               "совпадает с эпизодом оригинальной книги '{1}'.";
    static constexpr auto WARN_ROWS_INFO = "    >>>> Отсутствует в строках: {0}";
    static constexpr auto TEXT_HAS_CYRILLIC = "Строка '{0}' в текущем эпизоде '{1}' содержит кириллицу.";
    static constexpr auto COUNT_PHRASES_WARNING = "Количество реплик персонажей текущего эпизода '{0}' не совпадает "
                                                  "с эпизодом оригинальной книги '{1}'.";
    static constexpr auto ACTORS_WARNING =
        "В текущем эпизоде '{0}' отсутствуют указания на персонажа '{1}' из оригинальной книги '{2}'.";
    static constexpr auto PHRASES_WARNING =
        "В текущем эпизоде '{0}' у персонажа '{1}' не совпадает количество реплик из оригинальной книги '{2}'.";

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

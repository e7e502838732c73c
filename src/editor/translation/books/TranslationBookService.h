#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace Taleon {
class DialogManager;
class IL10nService;
} // namespace Taleon

namespace Taleon::Editor {

class BookService;
class ChapterEditorService;
class ChapterService;
class EditorCharacterService;
class EditorScriptManager;
class XliffService;
struct Book;
struct Chapter;

/// One translated chapter found in a translation folder.
struct TranslatedEpisode {
    QString Id;
    QString Xliff;
    std::optional<QString> Skeleton;
};

/// What a translation folder holds: its episodes in the order of their numbers and its glossary rows.
struct TranslatedData {
    std::optional<QList<TranslatedEpisode>> Model;
    std::optional<QList<QStringList>> Glossary;
    bool IsSuccess = false;
};

/// One chapter to import into an existing translated book.
struct TranslatedContainer {
    Ref<Chapter> OriginalChapter;
    Ref<Chapter> TranslatedChapter;
    TranslatedEpisode Model;
    Ref<Book> TranslatedBook;
};

/// The outcomes and messages of the translated-book dialogs.
enum class TranslatedValidationType {
    CHAPTERS_PENDING,
    BOOK_PENDING,
    BOOK_CAN_SAVE,
    CHAPTERS_CAN_SAVE,
    BOOK_LOG_INFO,
    CHAPTERS_LOG_INFO,
    BOOK_TITLE,
    BOOK_EXIST,
    SAVE_FAIL,
    FOLDER
};

/// Turns a folder of translated chapters ("TranslatedBooks/<folder>": XLIFF files with their skeletons and a
/// glossary of the characters' names) into a translated book, or adds its chapters to one. Every run that has
/// something to say writes "<folder>.log" beside the folder. A folder that cannot be used is refused before anything
/// is created, and a run that fails midway says so through its result callback.
class TranslationBookService final : public Component {
public:
    static constexpr auto CHAPTER_DESCRIPTION = "Создан переведенный эпизод '{0}', книга '{1}'";
    static constexpr auto CHAPTER_NOT_FOUND = "Переведенный эпизод '{0}' не найден в оригинальной книге '{1}'. "
                                              "Проверьте правильность названия. \n";
    static constexpr auto CHAPTER_CONFLICTS = "Переведенный эпизод '{0}' в книге '{1}' возможно имеет конфликты. \n";
    static constexpr auto CHAPTER_WARNINGS = "Переведенный эпизод '{0}' в книге '{1}' имеет строки без перевода: \n";
    /// A number that chapters of two seasons share: which of them the episode translates cannot be told.
    static constexpr auto CHAPTER_AMBIGUOUS = "Переведенный эпизод '{0}' подходит к нескольким эпизодам разных "
                                              "сезонов оригинальной книги '{1}' и пропущен. \n";

    /// (false, a key, or a text already in the author's language): nothing was created, or the run stopped at a
    /// failure; (true, log path) or (true, none).
    using ResultCallback = std::function<void(bool, std::optional<QString>)>;
    using ChapterCallback = std::function<void(Ref<Chapter>)>;

    static void Describe(Injections<TranslationBookService>& d);
    void Start() override;

    /// The created book, or null when the folder could not be used.
    Task<Ref<Book>> CreateBook(Ref<Book> book, Ref<Book> original, QString folder, QList<int> userIds,
                               ResultCallback onResult);
    /// Returns once the chapters are known and the import has started or waits for its confirmation.
    Task<> UpdateEpisodes(Ref<Book> original, Ref<Book> translated, QString folder, ChapterCallback onChapter,
                          ResultCallback onResult);

    QString ValidationMessage(TranslatedValidationType type, const std::optional<QString>& text = {}) const;
    static bool IsValidTranslationFolder(const QString& folder);
    static QString FolderPath(const QString& folder);

    /// Reads a folder; on failure the callback has been called with the reason.
    TranslatedData InitTranslatedData(const QString& path, const ResultCallback& onResult);
    static QList<QStringList> InitGlossary(const QString& path);
    static QStringList ReadParams(const QString& line);
    /// The translated name of a character, or "(<name>) Not founded".
    static QString TranslatedName(const QList<QStringList>& glossary, const QString& bookName);
    /// The one chapter with that number, or null; sets `ambiguous` when chapters of several seasons share it.
    static Ref<Chapter> FindBySerie(const QList<Ref<Chapter>>& chapters, int serie, bool& ambiguous);

private:
    Task<Ref<Book>> CreateBookRequest(Ref<Book> book, Ref<Book> original, QList<int> userIds);
    Task<> CreateCharacters(Ref<Book> original, Ref<Book> book, QList<QStringList> glossary);
    /// Returns what the log says of them.
    Task<QString> CreateEpisodes(Ref<Book> original, Ref<Book> book, QList<TranslatedEpisode> episodes);
    Task<> ConfirmEpisodes(QList<TranslatedContainer> containers, bool overwrite, ChapterCallback onChapter,
                           QString log, QString logPath, ResultCallback onResult);
    Task<Ref<Chapter>> CreateChapterPrototype(Ref<Chapter> chapter, int bookId, ChapterCallback onChapter);
    /// Imports the episode into `chapter`, with `original`, the author's chapter of the original book as it stands,
    /// as the original of its texts.
    Task<QString> SaveScript(TranslatedEpisode episode, Ref<Book> book, Ref<Chapter> chapter, Ref<Chapter> original);
    static void CreateLog(const QString& logPath, const QString& log, const ResultCallback& onResult);
    static bool SaveLog(const QString& path, const QString& text);

    Ref<BookService> _bookService;
    Ref<ChapterService> _chapterService;
    Ref<ChapterEditorService> _editorService;
    Ref<EditorCharacterService> _characterService;
    Ref<EditorScriptManager> _scriptManager;
    Ref<XliffService> _xliffService;
    Ref<IL10nService> _translator;
    IoCProvider<DialogManager> _dialogManager;
};

} // namespace Taleon::Editor

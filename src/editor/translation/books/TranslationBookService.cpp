/*
 * Turns a folder of XLIFF files, skeletons and a glossary into a new translated book, or imports
 * its episodes into an existing one. CreateBook and UpdateEpisodes both read the folder through
 * InitTranslatedData, vet it with CheckEpisodes, and match episodes to the original's chapters by
 * number. CreateBook then makes the book, its characters and its chapters in one run, while
 * UpdateEpisodes gathers containers first and asks before ConfirmEpisodes overwrites anything.
 * SaveScript is the last step for each chapter in both paths. Skips, conflicts and warnings
 * collect in a log string that CreateLog writes, and the outcome reaches the caller through
 * onResult.
 */
#include "editor/translation/books/TranslationBookService.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/service/BookService.h"
#include "editor/library/service/ChapterService.h"
#include "editor/script/service/ChapterEditorService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/translation/glossary/GlossaryCsv.h"
#include "editor/translation/service/ChapterName.h"
#include "editor/translation/service/XliffService.h"
#include "game/books/model/Book.h"
#include "platform/async/Background.h"
#include "platform/scene/TextLiteral.h"
#include "platform/storage/Files.h"
#include "ui/dialogs/DialogManager.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("TranslationBookService");

// Puts values[0] in place of "{0}", values[1] in place of "{1}" and so on, at every occurrence.
// The templates hold Cyrillic text, so they are decoded as UTF-8.
QString Fill(const char* text, const QStringList& values) {
    QString line = QString::fromUtf8(text);
    for (qsizetype index = 0; index < values.size(); ++index) {
        line.replace("{" + QString::number(index) + "}", values[index]);
    }
    return line;
}

// A null book gives an empty title, so a log line can be filled without a check at the call.
QString TitleOf(const Ref<Book>& book) {
    return book ? book->Title : QString();
}

/// The episode's number, or none for an id that is not a decimal number.
std::optional<int> NumberOf(const TranslatedEpisode& episode) {
    // An empty id or one such as "12a" yields none, while "012" gives 12.
    bool ok = false;
    const int number = episode.Id.toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

/// Every episode has a numeric id and an existing skeleton, or the key that says which check failed.
std::optional<QString> CheckEpisodes(const QList<TranslatedEpisode>& episodes) {
    // Stops at the first episode that fails, so one problem is reported at a time.
    for (const TranslatedEpisode& episode : episodes) {
        if (!NumberOf(episode)) {
            return QStringLiteral("#translatedBookSaveEpisodeIdWarning");
        }
        // The skeleton is still unset when InitTranslatedData found no file name to match the
        // episode. The file is also looked up on disk again here, before anything is created.
        if (!episode.Skeleton || !QFileInfo(*episode.Skeleton).isFile()) {
            return QStringLiteral("#translatedBookSaveSkeletonWarning");
        }
    }
    return std::nullopt;
}

} // namespace

void TranslationBookService::Describe(Injections<TranslationBookService>& d) {
    d.Inject(&TranslationBookService::_bookService, &TranslationBookService::_chapterService,
             &TranslationBookService::_editorService, &TranslationBookService::_characterService,
             &TranslationBookService::_scriptManager, &TranslationBookService::_xliffService,
             &TranslationBookService::_translator, &TranslationBookService::_dialogManager);
}

// mkpath also makes missing parent folders and succeeds when the path already exists, so running
// it at each start does no harm.
void TranslationBookService::Start() {
    QDir().mkpath(ExportFiles::TranslatedBooksPath());
}

// The run's log path is this path with ".log" appended, which puts the log beside the folder and
// not inside it.
QString TranslationBookService::FolderPath(const QString& folder) {
    return QDir(ExportFiles::TranslatedBooksPath()).filePath(folder);
}

bool TranslationBookService::IsValidTranslationFolder(const QString& folder) {
    return QFileInfo(FolderPath(folder)).isDir();
}

// Only the two log messages and SAVE_FAIL use `text`; for the other types it is ignored.
QString TranslationBookService::ValidationMessage(TranslatedValidationType type,
                                                  const std::optional<QString>& text) const {
    switch (type) {
    case TranslatedValidationType::CHAPTERS_PENDING: return _translator->Message("#translatedChaptersPending");
    case TranslatedValidationType::BOOK_PENDING: return _translator->Message("#translatedBookPending");
    case TranslatedValidationType::BOOK_CAN_SAVE: return _translator->Message("#translatedBookCannotSave");
    case TranslatedValidationType::CHAPTERS_CAN_SAVE: return _translator->Message("#translatedChaptersCannotSave");
    case TranslatedValidationType::BOOK_LOG_INFO:
        return _translator->Message("#translatedBookSaveLog", {{"log", text.value_or(QString())}});
    case TranslatedValidationType::CHAPTERS_LOG_INFO:
        return _translator->Message("#translatedChaptersSaveLog", {{"log", text.value_or(QString())}});
    case TranslatedValidationType::BOOK_TITLE: return _translator->Message("#translatedBookTitleWarning");
    case TranslatedValidationType::BOOK_EXIST: return _translator->Message("#translatedBookAlreadyExists");
    case TranslatedValidationType::SAVE_FAIL:
        // A failure text without a leading '#' is already worded for the user and is returned as
        // it stands. One with '#' is a key to look up, and a missing or empty one falls back to
        // the general warning.
        if (text && !text->isEmpty() && !text->startsWith(u'#')) {
            return *text;
        }
        return _translator->Message(text && !text->isEmpty() ? *text : QStringLiteral("#translatedBookSaveWarning"));
    case TranslatedValidationType::FOLDER: return _translator->Message("#translatedBookFolderWarning");
    }
    // Reached only by a value that matches none of the cases above.
    return _translator->Message("#translatedBookSaveWarning");
}

QStringList TranslationBookService::ReadParams(const QString& line) {
    return GlossaryCsv::ReadParams(line);
}

QList<QStringList> TranslationBookService::InitGlossary(const QString& path) {
    return GlossaryCsv::Read(path);
}

QString TranslationBookService::TranslatedName(const QList<QStringList>& glossary, const QString& bookName) {
    // The name must match the first column exactly, case included, and the first matching row
    // wins. Rows with fewer than two columns are passed over.
    for (const QStringList& row : glossary) {
        if (row.size() >= 2 && row[0] == bookName) {
            return row[1];
        }
    }
    // A missing name does not stop the run: the marked text becomes the character's name, which
    // keeps the original one readable inside it.
    return "(" + bookName + ") Not founded";
}

// Null has two meanings that callers tell apart by `ambiguous`. With series 1, 2, 2, asking for 1
// returns its chapter, asking for 2 returns null with the flag set, and asking for 5 returns null
// with the flag clear.
Ref<Chapter> TranslationBookService::FindBySerie(const QList<Ref<Chapter>>& chapters, int serie, bool& ambiguous) {
    // Cleared first, so a flag left over from an earlier call cannot be mistaken for this one's
    // result.
    ambiguous = false;
    Ref<Chapter> found;
    for (const Ref<Chapter>& chapter : chapters) {
        if (chapter->Serie != serie) {
            continue;
        }
        if (found) {
            ambiguous = true;
            return nullptr;
        }
        found = chapter;
    }
    return found;
}

// Each failing path calls onResult once and returns with IsSuccess false, so callers just leave
// without reporting again. Success does not call it. Model and Glossary may be dereferenced only
// after IsSuccess has been checked.
TranslatedData TranslationBookService::InitTranslatedData(const QString& path, const ResultCallback& onResult) {
    const QDir folder(path);
    // The listing is sorted by name, so with several glossaries the first by name is used.
    const QFileInfoList glossaries = folder.entryInfoList({"*Glossary.csv"}, QDir::Files, QDir::Name);
    if (glossaries.isEmpty()) {
        onResult(false, QStringLiteral("#translatedBookSaveGlossaryNotFound"));
        return {};
    }
    QList<QStringList> glossary;
    try {
        glossary = InitGlossary(glossaries.first().filePath());
    } catch (const GlossaryCsv::NotUtf8& failure) {
        // A glossary saved in another encoding is the common case: its translator is told where to look.
        onResult(false, _translator->Message("#translatedBookSaveGlossaryNotUtf8",
                                             {{"file", glossaries.first().fileName()},
                                              {"line", QString::number(failure.Fault().Line)},
                                              {"byte", failure.Fault().ByteText()}}));
        return {};
    } catch (const std::exception&) {
        onResult(false, QStringLiteral("#translatedBookSaveGlossaryWarning"));
        return {};
    }
    // The header names the language of the translated files.
    if (glossary.first().size() < 2 || glossary.first()[1].isEmpty()) {
        onResult(false, QStringLiteral("#translatedBookSaveGlossaryWarning"));
        return {};
    }
    // The second header cell is used literally in the file names: with "fr" there, only files
    // ending in ".fr.xliff" are taken.
    const QString lang = glossary.first()[1];
    const QString suffix = "." + lang + ".xliff";
    const QFileInfoList skeletons = folder.entryInfoList({"*Skeleton.xml"}, QDir::Files, QDir::Name);
    const QFileInfoList xliffs = folder.entryInfoList({"*" + suffix}, QDir::Files, QDir::Name);
    // Only the counts are compared here. Three translations with three skeletons pass even if one
    // skeleton belongs to another episode; CheckEpisodes catches that later, when the episode is
    // left without its skeleton.
    if (xliffs.isEmpty() || xliffs.size() != skeletons.size()) {
        onResult(false, QStringLiteral("#translatedBookSaveEpisodesWarning"));
        return {.Model = std::nullopt, .Glossary = glossary, .IsSuccess = false};
    }
    QList<TranslatedEpisode> episodes;
    for (const QFileInfo& xliff : xliffs) {
        QString name = xliff.fileName();
        // Case is ignored because QDir's name filters ignore it by default too, so a listed file
        // may end in ".FR.XLIFF".
        name.remove(suffix, Qt::CaseInsensitive);
        // The id is what follows the last underscore: "Book_12.fr.xliff" becomes "Book_12" and
        // then "12". A name without an underscore becomes the id as a whole, and CheckEpisodes
        // refuses it unless it is a number.
        TranslatedEpisode episode{.Id = name.split('_').last(), .Xliff = xliff.filePath(), .Skeleton = std::nullopt};
        // The leading underscore keeps numbers apart: "_1Skeleton.xml" is not found in
        // "Book_11Skeleton.xml".
        const QString skeletonEnd = "_" + episode.Id + "Skeleton.xml";
        for (const QFileInfo& skeleton : skeletons) {
            if (skeleton.fileName().contains(skeletonEnd, Qt::CaseInsensitive)) {
                episode.Skeleton = skeleton.filePath();
                break;
            }
        }
        // An episode without a skeleton is kept, so that CheckEpisodes can refuse the folder with
        // the message for that case.
        episodes << episode;
    }
    // Chapters are made in the order of their numbers, whatever order the listing gives.
    std::ranges::stable_sort(episodes, [](const TranslatedEpisode& a, const TranslatedEpisode& b) {
        // Numbers are compared as integers, so 2 comes before 10 although the listing by name puts
        // "10" first. Ids that are not numbers go last and keep their order among themselves,
        // which gives the sort a consistent ordering.
        const std::optional<int> left = NumberOf(a);
        const std::optional<int> right = NumberOf(b);
        return left && right ? *left < *right : bool(left) && !right;
    });
    return {.Model = episodes, .Glossary = glossary, .IsSuccess = true};
}

// The folder is read and checked first, then the book, its characters and its episodes are made in
// turn. An exception from any of those three steps ends the run with a failed result.
Task<Ref<Book>> TranslationBookService::CreateBook(Ref<Book> book, Ref<Book> original, QString folder,
                                                   QList<int> userIds, ResultCallback onResult) {
    const QString path = FolderPath(folder);
    const QString logPath = path + ".log";
    const TranslatedData data = InitTranslatedData(path, onResult);
    if (!data.IsSuccess) {
        co_return nullptr;
    }
    // Whatever would stop the run is found before the book exists, so that a corrected folder can be tried again.
    if (const std::optional<QString> problem = CheckEpisodes(*data.Model)) {
        onResult(false, problem);
        co_return nullptr;
    }
    // Declared outside the try block so that the handler can return it. It is null there if the
    // failure came before the book was made.
    Ref<Book> created;
    QString log;
    try {
        created = co_await CreateBookRequest(book, original, userIds);
        if (!created) {
            onResult(false, QStringLiteral("#translatedBookSaveInterrupted"));
            co_return nullptr;
        }
        co_await CreateCharacters(original, created, *data.Glossary);
        log += co_await CreateEpisodes(original, created, *data.Model);
    } catch (const std::exception& failure) {
        LOG->Warn("the translation of " + path + " stopped: " + QString::fromUtf8(failure.what()));
        onResult(false, QStringLiteral("#translatedBookSaveInterrupted"));
        // The book made before the failure is returned along with the failed result; nothing here
        // removes it or the chapters it already has.
        co_return created;
    }
    CreateLog(logPath, log, onResult);
    co_return created;
}

// Returns null only when the book itself was not created. Tags that could not be stored do not
// fail the run.
Task<Ref<Book>> TranslationBookService::CreateBookRequest(Ref<Book> book, Ref<Book> original, QList<int> userIds) {
    const Ref<Book> created = co_await _bookService->Create(book, userIds);
    if (!created) {
        co_return nullptr;
    }
    // The tags are set on the object only after the service accepted them, so the returned book
    // does not show tags that were refused.
    if (co_await _bookService->UpdateTags(created->Id, original->Tags)) {
        created->Tags = original->Tags;
    }
    co_return created;
}

// Characters the new book already holds are deleted before the original's are copied in, so the
// two sets do not mix.
Task<> TranslationBookService::CreateCharacters(Ref<Book> original, Ref<Book> book, QList<QStringList> glossary) {
    for (const Ref<Character>& character : co_await _characterService->GetByBook(book->Id)) {
        co_await _characterService->Delete(character->Id);
    }
    for (const Ref<Character>& character : co_await _characterService->GetByBook(original->Id)) {
        // The loaded object is itself turned into the copy below, so the original's id is kept
        // aside for the link.
        const int parentId = character->Id;
        character->BookId = book->Id;
        character->BookName = TranslatedName(glossary, character->BookName);
        character->CharacterId = 0;
        character->Version = 0;
        character->Released = false;
        const Ref<Character> stored = co_await _characterService->Create(character);
        // A character that was not stored gets no link and no log line, and the loop goes on with
        // the next one.
        if (stored) {
            _characterService->CreateCharacterLink(stored->Id, parentId);
        }
    }
}

Task<QString> TranslationBookService::CreateEpisodes(Ref<Book> original, Ref<Book> book,
                                                     QList<TranslatedEpisode> episodes) {
    QString log;
    // The original's chapters are loaded once and searched for every episode.
    const QList<Ref<Chapter>> chapters = co_await _chapterService->GetByBook(original->Id);
    for (const TranslatedEpisode& episode : episodes) {
        bool ambiguous = false;
        // CheckEpisodes has already refused ids that are not numbers, so the fallback of -1 is not
        // expected to be used.
        const Ref<Chapter> chapter = FindBySerie(chapters, NumberOf(episode).value_or(-1), ambiguous);
        if (ambiguous) {
            // An episode that cannot be placed is logged and skipped, and the others are still
            // imported. An exception, in contrast, stops the whole run.
            log += Fill(CHAPTER_AMBIGUOUS, {episode.Id, original->Title});
            continue;
        }
        if (!chapter) {
            log += Fill(CHAPTER_NOT_FOUND, {episode.Id, original->Title});
            continue;
        }
        // No chapter callback is passed: the caller of CreateBook receives the finished book
        // instead.
        const Ref<Chapter> created = co_await CreateChapterPrototype(chapter, book->Id, {});
        log += co_await SaveScript(episode, book, created, chapter);
    }
    co_return log;
}

// Copies the descriptive fields of the original chapter but not its script, which SaveScript
// writes afterwards. Season and Serie must be carried over, since UpdateEpisodes finds the chapter
// by them in a later import.
Task<Ref<Chapter>> TranslationBookService::CreateChapterPrototype(Ref<Chapter> chapter, int bookId,
                                                                  ChapterCallback onChapter) {
    const Ref<Chapter> prototype = New<Chapter>();
    prototype->BookId = bookId;
    prototype->Title = chapter->Title;
    prototype->Summary = chapter->Summary;
    prototype->PriceType = chapter->PriceType;
    prototype->Season = chapter->Season;
    prototype->Serie = chapter->Serie;
    const Ref<Chapter> created = co_await _chapterService->CreateChapter(prototype);
    if (!created) {
        // Thrown instead of returning null, so callers can pass the result straight to SaveScript.
        // CreateBook and ConfirmEpisodes catch it and report an interrupted run.
        throw Exception("the chapter " + QString::number(chapter->Serie) + " could not be created");
    }
    if (onChapter) {
        // Called before the script is saved, so the receiver gets a chapter whose translated text
        // is not imported yet.
        onChapter(created);
    }
    co_return created;
}

// Returns the log lines for this one chapter, or an empty string when there was neither a conflict
// nor a warning.
Task<QString> TranslationBookService::SaveScript(TranslatedEpisode episode, Ref<Book> book, Ref<Chapter> chapter,
                                                 Ref<Chapter> original) {
    QString log;
    // The original book's chapter, never the translated one, which an earlier import filled.
    const Ref<ScriptSnapshot> authors = co_await _editorService->GetCurrentSnapshot(original->Id);
    // A large file would hold the editor while it is read: it is read on a pool thread.
    const auto [script, warnings] = co_await Background::Compute(
        [service = _xliffService, xliff = episode.Xliff, skeleton = episode.Skeleton.value_or(QString()),
         chapter = authors ? authors->Text.value_or(QString()) : QString(),
         texts = XliffImportTexts::In(*_translator)] {
            // Uses only what the lambda captured by value. The message texts are taken from the
            // translator before the work is handed over, and an original without a snapshot is
            // passed as empty text.
            QStringList found;
            QString text = service->CreateStoryScript(xliff, skeleton, chapter, found, {}, texts);
            return std::pair(std::move(text), std::move(found));
        });
    const bool conflict = co_await _scriptManager->SaveWithoutContext(
        Fill(CHAPTER_DESCRIPTION, {episode.Id, TitleOf(book)}), script, chapter->Id);
    // A conflict is only logged; it does not make the run fail.
    if (conflict) {
        log += Fill(CHAPTER_CONFLICTS, {episode.Id, TitleOf(book)});
    }
    if (!warnings.isEmpty()) {
        log += Fill(CHAPTER_WARNINGS, {episode.Id, TitleOf(book)});
        for (const QString& warning : warnings) {
            log += ">>>> " + warning + " \n";
        }
    }
    co_return log;
}

// Only prepares the import: it pairs episodes with chapters and lists what would be overwritten.
// No chapter is created or changed until ConfirmEpisodes runs.
Task<> TranslationBookService::UpdateEpisodes(Ref<Book> original, Ref<Book> translated, QString folder,
                                              ChapterCallback onChapter, ResultCallback onResult) {
    const QString path = FolderPath(folder);
    const QString logPath = path + ".log";
    const TranslatedData data = InitTranslatedData(path, onResult);
    if (!data.IsSuccess) {
        co_return;
    }
    if (const std::optional<QString> problem = CheckEpisodes(*data.Model)) {
        onResult(false, problem);
        co_return;
    }
    QString log;
    QList<TranslatedContainer> containers;
    QString overwritten;
    try {
        const QList<Ref<Chapter>> originals = co_await _chapterService->GetByBook(original->Id);
        const QList<Ref<Chapter>> translations = co_await _chapterService->GetByBook(translated->Id);
        for (const TranslatedEpisode& episode : *data.Model) {
            bool ambiguous = false;
            const Ref<Chapter> chapter = FindBySerie(originals, NumberOf(episode).value_or(-1), ambiguous);
            if (ambiguous) {
                log += Fill(CHAPTER_AMBIGUOUS, {episode.Id, original->Title});
                continue;
            }
            if (!chapter) {
                log += Fill(CHAPTER_NOT_FOUND, {episode.Id, original->Title});
                continue;
            }
            // Files exported from another chapter hold that chapter's lines: they never go into this one.
            const std::optional<int> named = co_await Background::Compute(
                [skeleton = episode.Skeleton.value_or(QString())] { return XliffService::ChapterNamedBy(skeleton); });
            // The number in the skeleton is compared with the chapter's Id, not its Serie. If
            // episode 3 matched the chapter with Id 41 but its skeleton names 57, it is logged and
            // skipped. A skeleton that names no chapter is let through.
            if (named && *named != chapter->Id) {
                const std::optional<QString> name =
                    co_await ChapterName(*_chapterService, *_bookService, *_translator, *named);
                log += _translator->Message(
                           "#translatedEpisodeOfOtherChapter",
                           {{"episode", episode.Id},
                            {"book", original->Title},
                            {"chapter", name ? FromLiteralText(*name)
                                             : _translator->Message("#importChapterNumber",
                                                                    {{"chapter", QString::number(*named)}})}}) +
                       " \n";
                continue;
            }
            Ref<Chapter> existing;
            for (const Ref<Chapter>& candidate : translations) {
                // Season and Serie must both agree, so the third episode of season 2 is not
                // written over the third of season 1.
                if (candidate->Serie == chapter->Serie && candidate->Season == chapter->Season) {
                    existing = candidate;
                    break;
                }
            }
            // `existing` may be null, which tells ConfirmEpisodes to create the chapter first.
            containers << TranslatedContainer{chapter, existing, episode, translated};
            if (existing) {
                overwritten +=
                    ">>  " + QString::number(existing->Index) + " " + existing->Title.value_or(QString()) + " \n";
            }
        }
    } catch (const std::exception& failure) {
        LOG->Warn("the translation of " + path + " stopped: " + QString::fromUtf8(failure.what()));
        onResult(false, QStringLiteral("#translatedBookSaveInterrupted"));
        co_return;
    }
    // With no existing chapter in the containers there is nothing to ask, and the overwrite flag
    // has no effect. This path is also taken when every episode was skipped; the run then only
    // writes its log.
    if (overwritten.isEmpty()) {
        // The import is not awaited, so this method returns while it may still be running; its end
        // is reported through onResult.
        ConfirmEpisodes(containers, true, onChapter, log, logPath, onResult).Forget();
        co_return;
    }
    // Everything is captured by value because the answer may come after this coroutine has ended
    // and its locals are gone.
    const auto start = [this, containers, onChapter, log, logPath, onResult](bool overwrite) {
        ConfirmEpisodes(containers, overwrite, onChapter, log, logPath, onResult).Forget();
    };
    // Both actions start the import: the first also overwrites the listed chapters, the second
    // only adds those that the translated book lacks.
    _dialogManager.Require()->ShowModal<ConfirmScrollKeeping>(
        _translator->Message("#attention"), _translator->Message("#translatedChaptersConfirm") + "\n \n" + overwritten,
        Action<>(Bind(this, [start] { start(true); })), Action<>(Bind(this, [start] { start(false); })));
}

// Handles the containers one after another, in the order of the episode numbers. `log` arrives
// with the lines about skipped episodes and is extended here, so one file covers both stages.
Task<> TranslationBookService::ConfirmEpisodes(QList<TranslatedContainer> containers, bool overwrite,
                                               ChapterCallback onChapter, QString log, QString logPath,
                                               ResultCallback onResult) {
    try {
        for (const TranslatedContainer& container : containers) {
            // A container without a translated chapter is imported whatever `overwrite` says. One
            // that has a chapter is left untouched when `overwrite` is false.
            if (!container.TranslatedChapter) {
                const Ref<Chapter> created =
                    co_await CreateChapterPrototype(container.OriginalChapter, container.TranslatedBook->Id, onChapter);
                log +=
                    co_await SaveScript(container.Model, container.TranslatedBook, created, container.OriginalChapter);
            } else if (overwrite) {
                log += co_await SaveScript(container.Model, container.TranslatedBook, container.TranslatedChapter,
                                           container.OriginalChapter);
            }
        }
    } catch (const std::exception& failure) {
        // Chapters imported before the failure stay as they are; the loop does not undo them.
        LOG->Warn("the translated chapters of " + logPath + " stopped: " + QString::fromUtf8(failure.what()));
        onResult(false, QStringLiteral("#translatedBookSaveInterrupted"));
        co_return;
    }
    CreateLog(logPath, log, onResult);
}

// Reports how a finished run ended: success without a path when there was nothing to log, success
// with the path when the log was written, and failure when it could not be.
void TranslationBookService::CreateLog(const QString& logPath, const QString& log, const ResultCallback& onResult) {
    if (log.isEmpty()) {
        onResult(true, std::nullopt);
        return;
    }
    // A log that cannot be written must not read as a clean run.
    if (!SaveLog(logPath, log)) {
        onResult(false, QStringLiteral("#translatedBookSaveLogFailed"));
        return;
    }
    onResult(true, logPath);
}

bool TranslationBookService::SaveLog(const QString& path, const QString& text) {
    try {
        // The three leading bytes are the UTF-8 byte order mark, by which text editors recognise
        // the encoding of the Cyrillic lines.
        Files::WriteAll(path, "\xEF\xBB\xBF" + text.toUtf8());
        return true;
    } catch (const IOException&) {
        // Only a failed write becomes false; any other exception passes on to the caller.
        return false;
    }
}

} // namespace Taleon::Editor

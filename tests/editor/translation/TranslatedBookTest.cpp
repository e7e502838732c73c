/*
 * Builds and updates translated books from a folder that holds a glossary, an .xliff file for each
 * episode and a skeleton to match. One test runs the machine translation and goes through the
 * dialogs up to the published book; most others write a small folder by hand and call the service
 * directly, collecting the success flag and text that its callback reports. A folder refused at
 * the start creates nothing and leaves no log, while a run that gets through writes a log beside
 * the folder, under its name with .log added. The folders lie under the working directory, which
 * belongs to the whole process, so the fixture switches it and puts it back.
 */
#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/service/BookService.h"
#include "editor/library/service/ChapterService.h"
#include "editor/script/service/ChapterEditorService.h"
#include "editor/support/EditorTest.h"
#include "editor/translation/books/TranslatedBookDialogs.h"
#include "editor/translation/books/TranslationBookService.h"
#include "editor/translation/gpt/TranslationGptProcess.h"
#include "editor/translation/gpt/TranslationGptService.h"
#include "game/books/model/Book.h"
#include "support/Paths.h"
#include "ui/forms/Dropdown.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace Taleon::Editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The id and the title belong to the same seeded book. The title also appears inside expected log
// texts, so both have to agree with the seed.
constexpr int MY_BOOK = 30;
constexpr auto MY_BOOK_TITLE = "Моя книга 2";
// The number a book stores as its language when german is picked in the dialog; the machine
// translation takes it too.
constexpr int GERMAN = 4;

void Write(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A fatal assertion in a helper leaves only the helper: the test is marked as failed, but the
    // caller runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text.toUtf8());
}

/// The editor with its working directory in a fresh folder, which holds the translation folders.
class TranslatedBooks : public EditorTest {
protected:
    // Does not start the editor: the tests need different roles, so each calls StartAs itself,
    // after the directory has been switched.
    void SetUp() override {
        ASSERT_TRUE(_dir.isValid());
        _previous = QDir::currentPath();
        QDir::setCurrent(_dir.path());
    }
    void TearDown() override {
        // Goes back before the fixture is destroyed, because _dir then removes its folder, which
        // should no longer be the working directory.
        QDir::setCurrent(_previous);
        EditorTest::TearDown();
    }

    static Ref<TranslationBookService> Service() { return Get<TranslationBookService>(); }

    /// The machine translation's German folder of the seeded book.
    void TranslateToGerman() {
        const Ref<TranslationGptService> gpt = Get<ITranslationGpt>().As<TranslationGptService>();
        gpt->SetTranslationGptToolPath(SourcePath("standin/translation-tool"));
        const QList<Ref<Chapter>> chapters = Await(Get<ChapterService>()->GetByBook(MY_BOOK));
        Await(gpt->StartTranslate(MY_BOOK_TITLE, chapters, {GERMAN, "Роман в поезде", true, true, {}}));
        QDeadlineTimer deadline(180 * 1000);
        const auto done = [gpt] {
            const auto runs = gpt->CurrentProcesses();
            // The count is checked first, because all_of is true for an empty list and the wait
            // would otherwise end before any run had begun.
            return runs.size() >= 3 && std::ranges::all_of(runs, &TranslationGptProcess::IsFinished);
        };
        while (!done() && !deadline.hasExpired()) {
            // Steps the editor by hand and sleeps briefly in between, which gives the translation
            // processes time to work.
            Step();
            QThread::msleep(10);
        }
        // The waiting is already over. With a time of 0 this only turns runs that are still
        // unfinished after 180 seconds into a named failure.
        WaitFor("the machine translation", done, 0);
    }

    template <class T>
    static Ref<T> Child(const Ref<Component>& dialog, const QString& name) {
        return TransformExtensions::FindChildRecursive(dialog->Owner(), name)->GetComponent<T>();
    }

    /// Opens the book screen's tile, fills the form for a German translation of the seeded book and saves.
    void SaveGermanBook(const QString& title) {
        const std::vector<Ref<SceneObject>> tiles = FindAll("pfCreateTranslatedBookPanel");
        ASSERT_EQ(tiles.size(), 1U);
        Tap(tiles.front());
        const Ref<EditTranslatedBookDialog> dialog = WaitForDialog<EditTranslatedBookDialog>();
        // The list of originals is filled after the dialog opens, and a value can be chosen only
        // once it is there.
        WaitFor("the original books", [&] { return !Child<Dropdown>(dialog, "OriginalBookDropdown")->IsEmpty(); });
        Tap("TitleInput");
        Type(title);
        Tap("DescriptionInput");
        Type("Alisa fährt nach Norden.");
        Tap("FolderInput");
        Type("Moyakniga2_GE");
        // Both lists are set by their stored value, the language by its key and the book by its id
        // as text, and not by the words they show.
        Child<Dropdown>(dialog, "LanguageDropdown")->SetValue("german");
        Child<Dropdown>(dialog, "OriginalBookDropdown")->SetValue(QString::number(MY_BOOK));
        Shot("filled");
        // Returns right after the press. The caller waits for the outcome, since the same steps
        // serve a save that succeeds and one that is refused.
        Tap("SaveButton");
    }

    // Asks the book service on each call and gives null when no title matches, so it can prove
    // that a refused book was not made.
    Ref<Book> BookTitled(const QString& title) {
        for (const Ref<Book>& book : Await(Get<BookService>()->GetAll())) {
            if (book->Title == title) {
                return book;
            }
        }
        return nullptr;
    }

    QTemporaryDir _dir;
    QString _previous;
};

// One long run, in which the later stages need what the earlier ones left: the published book, its
// folder of translations and the fact that a German version already exists.
TEST_F(TranslatedBooks, TheMachineTranslationsFolderBecomesAGermanBookThatTheGamePlaysOncePublished) {
    StartAs(UserRole::ADMIN);
    TranslateToGerman();
    SaveGermanBook("Mein Buch");
    // The dialog closes itself when the book is complete, and the wait allows 120 seconds for it.
    WaitFor("the assembly", [] { return !HasDialog<EditTranslatedBookDialog>(); }, 120);
    const Ref<Book> book = BookTitled("Mein Buch");
    ASSERT_TRUE(book);
    // The form was given no key, cover or tags, so these were filled in while the book was put
    // together.
    EXPECT_EQ(book->BookKey, "moyakniga2De");
    EXPECT_EQ(book->Language, GERMAN);
    EXPECT_EQ(book->CoverPrefix, "Aurora");
    EXPECT_THAT(book->Tags, ElementsAre("Романтика"));
    WaitForText("Mein Buch");
    Shot("book screen");

    // The cast is renamed from the glossary, each linked to its original.
    const Ref<EditorCharacterService> characters = Get<EditorCharacterService>();
    const std::vector<Ref<Character>> originals = Await(characters->GetByBook(MY_BOOK));
    const std::vector<Ref<Character>> cast = Await(characters->GetByBook(book->Id));
    // The loop below pairs both lists by index, so their lengths have to agree before it starts.
    ASSERT_EQ(cast.size(), originals.size());
    QStringList names;
    for (size_t index = 0; index < cast.size(); ++index) {
        names << cast[index]->BookName;
        EXPECT_EQ(Await(characters->GetParentCharacter(cast[index]->Id))->Id, originals[index]->Id);
    }
    EXPECT_EQ(names.first(), "Alisa");
    EXPECT_TRUE(names.contains("Boris")) << names.join(", ").toStdString();

    // Chapters in episode order, with the translated scripts as their snapshots.
    const QList<Ref<Chapter>> chapters = Await(Get<ChapterService>()->GetByBook(book->Id));
    ASSERT_EQ(chapters.size(), 2);
    EXPECT_EQ(chapters[0]->Serie, 1);
    EXPECT_EQ(chapters[1]->Serie, 2);
    // The first chapter of the German book keeps its Russian title; the translation shows in its
    // script.
    EXPECT_EQ(chapters[0]->Title, "Поезд на север");
    const QString token = EditorToken(UserRole::ADMIN);
    for (const Ref<Chapter>& chapter : chapters) {
        const StandIn::Json snapshot =
            PostEditorApi("scripts/currentSnapshot", token, {{"chapterId", chapter->Id}}).Parsed();
        EXPECT_THAT(snapshot.value("text", std::string()), HasSubstr("GE: ")) << snapshot.dump();
        // Publishing goes from the inside out: the script's snapshot, then its chapter, and after
        // the loop the book and its characters. Only then does the test look at what a player
        // gets.
        ASSERT_TRUE(PostEditorApi("scripts/publish", token,
                                  {{"chapterId", chapter->Id}, {"snapshotId", snapshot.at("id")}, {"engineVersion", 1}})
                        .Parsed()
                        .is_object());
        EXPECT_EQ(PostEditorApi("chapters/publish", token, {{"bookId", book->Id}, {"chapterId", chapter->Id}}).Parsed(),
                  true);
    }
    EXPECT_EQ(PostEditorApi("books/publish", token, {{"id", book->Id}}).Parsed(), true);
    EXPECT_EQ(PostEditorApi("characters/release", token, {{"bookId", book->Id}}).Parsed(), true);

    // The game lists the book and reads its first chapter.
    Server().CreatePlayer("phone");
    bool listed = false;
    for (const StandIn::Json& pack : Server().Call("books/released")) {
        listed = listed || pack["book"]["id"] == book->Id;
    }
    EXPECT_TRUE(listed);
    const std::string script = Server().Call("scripts/getScriptByDraft", {{"chapterId", chapters[0]->Id}})["script"];
    EXPECT_THAT(script, HasSubstr("GE: "));

    // A second German translation of the same original is refused.
    SaveGermanBook("Mein zweites Buch");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#translatedBookAlreadyExists"))) << VisibleTexts().join(" | ").toStdString();
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_FALSE(BookTitled("Mein zweites Buch"));
    // A refusal leaves the form open with its contents, so the test closes it before it goes on to
    // the next dialog.
    Dialogs()->Hide(Dialogs()->GetNewestOpenDialog<EditTranslatedBookDialog>()->Owner());
    WaitUntilClosed<EditTranslatedBookDialog>();

    // The chapters dialog adds what the book lacks and, when refused, leaves its other chapters as they are; an
    // episode without an original chapter is logged.
    const QString folder = TranslationBookService::FolderPath("Moyakniga2_GE");
    // Copies the files of episode 1 under the number 07, for which the original has no chapter.
    ASSERT_TRUE(
        QFile::copy(QDir(folder).filePath("Moyakniga2_01.ge.xliff"), QDir(folder).filePath("Moyakniga2_07.ge.xliff")));
    ASSERT_TRUE(QFile::copy(QDir(folder).filePath("Moyakniga2_01Skeleton.xml"),
                            QDir(folder).filePath("Moyakniga2_07Skeleton.xml")));
    // The chapter was published above, so it is withdrawn first and then deleted. Now the book
    // lacks its second chapter and still has its first.
    ASSERT_TRUE(Await(Get<ChapterService>()->Unpublish(book->Id, chapters[1]->Id)));
    ASSERT_TRUE(Await(Get<ChapterService>()->Delete(book->Id, chapters[1]->Id)));
    const Ref<Book> original = Await(Get<BookService>()->Get(MY_BOOK));
    QList<Ref<Chapter>> added;
    Dialogs()->ShowModal<EditTranslatedChaptersDialog>(
        book, original, Action<Ref<Chapter>>([&](Ref<Chapter> chapter) { added << chapter; }));
    WaitForDialog<EditTranslatedChaptersDialog>();
    Tap("FolderInput");
    Type("Moyakniga2_GE");
    // Counted before the save, so that only the scripts of this run are measured.
    const int saves = Server().Count("editor-api/scripts/save");
    Tap("SaveButton");
    WaitForDialog<ConfirmScrollKeeping>();
    EXPECT_TRUE(Shows(">>  1 Поезд на север")) << VisibleTexts().join(" | ").toStdString();
    // No refuses to overwrite chapter 1. The missing chapter 2 is added all the same, which makes
    // exactly one added chapter and one more saved script.
    Tap("NoButton");
    WaitForDialog<Alert>();
    const QString log = folder + ".log";
    EXPECT_TRUE(Shows(Translate("#translatedChaptersSaveLog").replace(":log:", log)))
        << VisibleTexts().join(" | ").toStdString();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0]->Serie, 2);
    EXPECT_EQ(Server().Count("editor-api/scripts/save"), saves + 1);
    // A log that cannot be opened gives an empty array, so the checks below fail with a message.
    const QByteArray written = [&] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The log begins with the UTF-8 byte order mark.
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF"));
    // The episode is named as in its file name, with the leading zero.
    EXPECT_THAT(QString::fromUtf8(written).toStdString(),
                HasSubstr("Переведенный эпизод '07' не найден в оригинальной книге 'Моя книга 2'."));
    Tap("OkButton");
    WaitUntilClosed<EditTranslatedChaptersDialog>();
}

TEST_F(TranslatedBooks, TheBookDialogRefusesWhatCannotBeSavedAndLetsTheUserTryAgain) {
    StartAs(UserRole::REVIEWER);
    // This folder exists but holds nothing: it passes the check of the folder name and fails
    // later, for want of a glossary.
    QDir().mkpath(TranslationBookService::FolderPath("Empty"));
    Tap(FindAll("pfCreateTranslatedBookPanel").front());
    const Ref<EditTranslatedBookDialog> dialog = WaitForDialog<EditTranslatedBookDialog>();
    const Ref<Dropdown> languages = Child<Dropdown>(dialog, "LanguageDropdown");
    EXPECT_EQ(languages->GetOptionValue(0), Translate("#english"));
    // Russian is not offered as a target; -1 means that the list does not hold the value.
    EXPECT_EQ(languages->GetOptionIndex("russian"), -1);
    // Closes the alert and makes sure that the dialog has stopped saving, since the next attempt
    // uses the same dialog.
    const auto expectAlert = [&](const QString& key) {
        WaitForDialog<Alert>();
        EXPECT_TRUE(Shows(Translate(key))) << key.toStdString() << ": " << VisibleTexts().join(" | ").toStdString();
        Tap("OkButton");
        WaitUntilClosed<Alert>();
        EXPECT_FALSE(dialog->IsSaving());
    };
    Tap("SaveButton");
    expectAlert("#translatedBookCannotSave");

    Tap("TitleInput");
    // The original's own title, which is already taken. The warning about the folder comes first,
    // so the title is not faulted until the folder exists.
    Type("Моя книга 2");
    Tap("DescriptionInput");
    Type("Über die Reise");
    Tap("FolderInput");
    Type("Missing");
    Tap("SaveButton");
    expectAlert("#translatedBookFolderWarning");
    const auto tint = [&](const QString& name) {
        return TransformExtensions::FindChildRecursive(dialog->Owner(), name)->View().Read<QColor>("tint");
    };
    EXPECT_EQ(tint("FolderInput"), EditTranslatedBookDialog::COLOR_INVALID);

    Tap("FolderInput");
    // Seven presses remove the seven letters of Missing.
    for (int i = 0; i < 7; ++i) {
        PressKey(Qt::Key_Backspace);
    }
    Type("Empty");
    Tap("SaveButton");
    expectAlert("#translatedBookTitleWarning");
    // The second attempt judges the fields anew: the folder loses its invalid color and the title
    // gets it.
    EXPECT_EQ(tint("FolderInput"), EditTranslatedBookDialog::COLOR_VALID);
    EXPECT_EQ(tint("TitleInput"), EditTranslatedBookDialog::COLOR_INVALID);

    Tap("TitleInput");
    // Typing adds to what is in the field, so the title becomes Моя книга 2 (Deutsch) and is no
    // longer taken.
    Type(" (Deutsch)");
    Tap("SaveButton");
    // The fields are accepted this time and saving begins; the refusal comes from the folder's
    // contents.
    EXPECT_TRUE(dialog->IsSaving());
    expectAlert("#translatedBookSaveGlossaryNotFound");
    EXPECT_TRUE(HasDialog<EditTranslatedBookDialog>());
    EXPECT_EQ(Server().Count("editor-api/books/create"), 0);
}

TEST_F(TranslatedBooks, AFolderThatCannotBeAssembledIsRefusedBeforeAnythingIsCreated) {
    StartAs(UserRole::REVIEWER);
    const Ref<Book> original = Await(Get<BookService>()->Get(MY_BOOK));
    const QString skeleton = "<skeleton/>";
    const QString xliff = "<xliff/>";
    struct Case {
        const char* name;
        QMap<QString, QString> files;
        const char* key;
    };
    // The glossary is judged before the episodes, and the second name in its header decides which
    // .xliff files count: under ru,en the file Book_1.de.xliff is no episode. Bare root elements
    // are enough, as these refusals rest on the file names and the glossary.
    const std::vector<Case> cases = {
        {"no glossary",
         {{"Book_1.en.xliff", xliff}, {"Book_1Skeleton.xml", skeleton}},
         "#translatedBookSaveGlossaryNotFound"},
        {"an empty glossary",
         {{"Book_Glossary.csv", ""}, {"Book_1.en.xliff", xliff}},
         "#translatedBookSaveGlossaryWarning"},
        {"a header without a language",
         {{"Book_Glossary.csv", "ru\n"}, {"Book_1.en.xliff", xliff}},
         "#translatedBookSaveGlossaryWarning"},
        {"only another language",
         {{"Book_Glossary.csv", "ru,en\n"}, {"Book_1.de.xliff", xliff}, {"Book_1Skeleton.xml", skeleton}},
         "#translatedBookSaveEpisodesWarning"},
        {"more skeletons",
         {{"Book_Glossary.csv", "ru,en\n"},
          {"Book_1.en.xliff", xliff},
          {"Book_1Skeleton.xml", skeleton},
          {"Book_2Skeleton.xml", skeleton}},
         "#translatedBookSaveEpisodesWarning"},
        {"an id that is no number",
         {{"Book_Glossary.csv", "ru,en\n"}, {"Book_one.en.xliff", xliff}, {"Book_oneSkeleton.xml", skeleton}},
         "#translatedBookSaveEpisodeIdWarning"},
        {"a skeleton of another number",
         {{"Book_Glossary.csv", "ru,en\n"}, {"Book_1.en.xliff", xliff}, {"Book_2Skeleton.xml", skeleton}},
         "#translatedBookSaveSkeletonWarning"},
    };
    for (const Case& test : cases) {
        // Each case gets a folder named after it, so the files of one cannot complete another.
        const QString folder = QString::fromUtf8(test.name).replace(' ', '_');
        for (auto file = test.files.begin(); file != test.files.end(); ++file) {
            Write(QDir(TranslationBookService::FolderPath(folder)).filePath(file.key()), file.value());
        }
        QList<std::pair<bool, QString>> results;
        const Ref<Book> created = Await(
            Service()->CreateBook(New<Book>(), original, folder, {}, [&](bool success, std::optional<QString> text) {
                results << std::pair(success, text.value_or(""));
            }));
        EXPECT_FALSE(created) << test.name;
        // The callback must have been called exactly once, with the reason, besides the null book
        // that is returned.
        EXPECT_THAT(results, ElementsAre(std::pair(false, QString(test.key)))) << test.name;
        // The same folder has to be refused for an existing book too. The original stands in for
        // that book, which spares the test from making a translation first.
        Await(Service()->UpdateEpisodes(original, original, folder, {}, [&](bool success, std::optional<QString> text) {
            results << std::pair(success, text.value_or(""));
        }));
        EXPECT_EQ(results.size(), 2) << test.name;
        // A folder refused at this stage leaves no log, so an existing log means that a run got as
        // far as the episodes.
        EXPECT_FALSE(QFile::exists(TranslationBookService::FolderPath(folder) + ".log")) << test.name;
    }
    EXPECT_EQ(Server().Count("editor-api/books/create"), 0);
    EXPECT_EQ(Server().Count("editor-api/chapters/create"), 0);
}

TEST_F(TranslatedBooks, AGlossaryInAnotherEncodingIsToldByTheLineAndTheByteWhereUtf8Ends) {
    StartAs(UserRole::REVIEWER);
    const Ref<Book> original = Await(Get<BookService>()->Get(MY_BOOK));
    struct Case {
        const char* name;
        QByteArray glossary;
        const char* line;
        const char* byte;
    };
    const std::vector<Case> cases = {
        {"Latin-1", "ru,en\nKot,caf\xE9\n", "2", "0xE9"},
        {"UTF-16", QByteArrayLiteral("\xFF\xFEr\0u\0,\0e\0n\0\n\0"), "1", "0xFF"},
    };
    for (const Case& test : cases) {
        const QString folder = TranslationBookService::FolderPath(test.name);
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath("Book_Glossary.csv"));
        // Written as raw bytes, because Write would encode its text as UTF-8 and remove the very
        // fault being tested.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(test.glossary);
        // Closes the file so that its buffered bytes are on disk before the service reads it.
        file.close();
        Write(QDir(folder).filePath("Book_1.en.xliff"), "<xliff/>");
        Write(QDir(folder).filePath("Book_1Skeleton.xml"), "<skeleton/>");
        std::optional<QString> told;
        const Ref<Book> created = Await(
            Service()->CreateBook(New<Book>(), original, test.name, {}, [&](bool success, std::optional<QString> text) {
                EXPECT_FALSE(success) << test.name;
                told = text;
            }));
        EXPECT_FALSE(created) << test.name;
        ASSERT_TRUE(told) << test.name;
        // The reported text carries the file, line and byte along with the reason, and
        // ValidationMessage makes the sentence for the user from it.
        const QString shown = Service()->ValidationMessage(TranslatedValidationType::SAVE_FAIL, told);
        EXPECT_EQ(shown, Translate("#translatedBookSaveGlossaryNotUtf8",
                                   {{"file", "Book_Glossary.csv"}, {"line", test.line}, {"byte", test.byte}}))
            << test.name;
        // Message keys begin with #, so one left in the sentence would be a key that was never
        // translated.
        EXPECT_FALSE(shown.contains(u'#')) << shown.toStdString();
    }
    EXPECT_EQ(Server().Count("editor-api/books/create"), 0);
}

TEST_F(TranslatedBooks, ALogThatCannotBeWrittenIsSaidAndNeverReadsAsACleanRun) {
    StartAs(UserRole::REVIEWER);
    const Ref<Book> original = Await(Get<BookService>()->Get(MY_BOOK));
    const QString folder = TranslationBookService::FolderPath("Log");
    Write(QDir(folder).filePath("Book_Glossary.csv"), "ru,en\n");
    // The original has no chapter 7, so the run creates nothing but has one line to log, which is
    // all this test needs.
    Write(QDir(folder).filePath("Book_7.en.xliff"), "<xliff/>");
    Write(QDir(folder).filePath("Book_7Skeleton.xml"), "<skeleton/>");
    const auto run = [&] {
        std::optional<std::pair<bool, QString>> result;
        Await(Service()->UpdateEpisodes(original, original, "Log", {}, [&](bool success, std::optional<QString> text) {
            result = std::pair(success, text.value_or(""));
        }));
        // The result comes through the callback, so the wait does not rely on its having been
        // called by the time Await returns.
        WaitFor("the result", [&] { return result.has_value(); });
        return *result;
    };
    EXPECT_EQ(run(), std::pair(true, folder + ".log"));
    QFile log(folder + ".log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()),
              QString::fromUtf8("\xEF\xBB\xBFПереведенный эпизод '7' не найден в оригинальной книге 'Моя книга 2'. "
                                "Проверьте правильность названия. \n"));
    log.close();

    ASSERT_TRUE(QFile::remove(folder + ".log"));
    // A folder under the log's name makes opening it for writing fail whatever rights the user
    // has.
    ASSERT_TRUE(QDir().mkpath(folder + ".log"));
    // The episodes went exactly as before, but without its log the run counts as failed and gives
    // a reason instead of a path.
    EXPECT_EQ(run(), std::pair(false, QString("#translatedBookSaveLogFailed")));
    EXPECT_EQ(Server().Count("editor-api/chapters/create"), 0);
}

TEST_F(TranslatedBooks, AnEpisodesCharacterThatAChapterCannotHoldIsLoggedByItsUnitLineAndCode) {
    StartAs(UserRole::REVIEWER);
    const Ref<Book> original = Await(Get<BookService>()->Get(MY_BOOK));
    const QString folder = TranslationBookService::FolderPath("Nul");
    // The file translates the first texts of the original's chapter, which is the original of its import.
    bool ambiguous = false;
    const Ref<Chapter> chapter =
        TranslationBookService::FindBySerie(Await(Get<ChapterService>()->GetByBook(MY_BOOK)), 1, ambiguous);
    ASSERT_TRUE(chapter);
    QStringList lines =
        Await(Get<ChapterEditorService>()->GetCurrentSnapshot(chapter->Id))->Text.value_or(QString()).split('\n');
    ASSERT_GT(lines.size(), 4);
    // The source text below is cut out by the length of this prefix, so a changed seed should stop
    // the test here and not produce a wrong unit.
    ASSERT_TRUE(lines[3].startsWith("@boris =) ")) << lines[3].toStdString();
    Write(QDir(folder).filePath("Book_Glossary.csv"), "ru,en\n");
    // A unit's id joins the speaker and the line number counted from 1: lines[2] is author_3 and
    // lines[3] is boris_4. The first target holds a zero character, which a chapter cannot take,
    // and the second an emoji written as a character reference, which it can.
    Write(QDir(folder).filePath("Book_1.en.xliff"),
          R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" version="1.2">)"
          "\n"
          R"(<file original="s" source-language="ru" target-language="en" datatype="plaintext"><body>)"
          "\n"
          R"(<trans-unit><source id="author_3">)" +
              lines[2].mid(QString("@author ").size()).toHtmlEscaped() +
              R"(</source><target>Before &#0; after</target></trans-unit>)"
              R"(<trans-unit><source id="boris_4">)" +
              lines[3].mid(QString("@boris =) ").size()).toHtmlEscaped() +
              R"(</source><target>Two &#x1F600;</target></trans-unit>)"
              "\n</body></file></xliff>");
    // The first two lines stand as they are, and each %id% marks the place of the unit with that
    // id.
    Write(QDir(folder).filePath("Book_1Skeleton.xml"),
          R"(<?xml version="1.0" encoding="utf-8"?><skeleton version="2"><![CDATA[)" + lines[0] + "\n" + lines[1] +
              "\n@author %author_3%\n@boris =) %boris_4%\n]]></skeleton>");
    std::optional<std::pair<bool, QString>> result;
    Await(Service()->UpdateEpisodes(original, original, "Nul", {}, [&](bool success, std::optional<QString> text) {
        result = std::pair(success, text.value_or(""));
    }));
    // The chapter already has a text, so the run asks before replacing it and reports its result
    // only after the answer.
    WaitForDialog<ConfirmScrollKeeping>();
    Tap("YesButton");
    WaitFor("the result", [&] { return result.has_value(); });
    EXPECT_EQ(*result, std::pair(true, folder + ".log"));
    // Only the fourth line changes. The third keeps its original wording because its translation
    // was refused, and the lines after the skeleton's end stay as they were.
    lines[3] = QString::fromUtf16(u"@boris =) Two \U0001F600");
    EXPECT_EQ(Server().Last("editor-api/scripts/save").Param("text"), lines.join('\n'));
    QFile log(folder + ".log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The refusal is told by unit, line and character code, while the run as a whole still counts
    // as successful.
    EXPECT_THAT(QString::fromUtf8(log.readAll()).toStdString(),
                HasSubstr(">>>> " + Translate("#importCharacterRefused",
                                              {{"unit", "author_3"}, {"line", "3"}, {"character", "U+0000"}})
                                        .toStdString()));
}

// An episode whose skeleton names another chapter than the original's of its number holds that chapter's lines: it
// is skipped, and the log names that chapter.
TEST_F(TranslatedBooks, AnEpisodeExportedFromAnotherChapterIsSkippedAndNamesIt) {
    StartAs(UserRole::REVIEWER);
    const Ref<Book> original = Await(Get<BookService>()->Get(MY_BOOK));
    const QList<Ref<Chapter>> chapters = Await(Get<ChapterService>()->GetByBook(MY_BOOK));
    bool ambiguous = false;
    const Ref<Chapter> first = TranslationBookService::FindBySerie(chapters, 1, ambiguous);
    const Ref<Chapter> second = TranslationBookService::FindBySerie(chapters, 2, ambiguous);
    ASSERT_TRUE(first && second);
    const QString folder = TranslationBookService::FolderPath("Other");
    // The source text is the first line of chapter 1, so the texts themselves would fit. The
    // chapter id in the skeleton is the only sign that the episode belongs elsewhere.
    const QString text =
        Await(Get<ChapterEditorService>()->GetCurrentSnapshot(first->Id))->Text.value_or(QString()).split('\n')[0];
    Write(QDir(folder).filePath("Book_Glossary.csv"), "ru,en\n");
    Write(QDir(folder).filePath("Book_1.en.xliff"),
          R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" version="1.2">)"
          R"(<file original="s" source-language="ru" target-language="en" datatype="plaintext"><body>)"
          R"(<trans-unit><source id="_1">)" +
              text.toHtmlEscaped() +
              R"(</source><target>FR A different chapter altogether.</target></trans-unit></body></file></xliff>)");
    // The file name says episode 1, while the chapter attribute carries the id of chapter 2.
    Write(QDir(folder).filePath("Book_1Skeleton.xml"),
          R"(<?xml version="1.0" encoding="utf-8"?><skeleton version="2" chapter=")" + QString::number(second->Id) +
              R"("><![CDATA[%_1%]]></skeleton>)");
    std::optional<std::pair<bool, QString>> result;
    const int saves = Server().Count("editor-api/scripts/save");
    Await(Service()->UpdateEpisodes(original, original, "Other", {}, [&](bool success, std::optional<QString> text) {
        result = std::pair(success, text.value_or(""));
    }));
    WaitFor("the result", [&] { return result.has_value(); });
    // A skipped episode does not make the run fail; the unchanged count of saved scripts and the
    // log show that it was left out.
    EXPECT_EQ(*result, std::pair(true, folder + ".log"));
    EXPECT_EQ(Server().Count("editor-api/scripts/save"), saves);
    QFile log(folder + ".log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Builds the expected name from the second chapter, the one the skeleton points to, and not
    // from the one with the episode's number.
    const QString name = Translate("#importChapterName", {{"season", QString::number(second->Season)},
                                                          {"serie", QString::number(second->Serie)},
                                                          {"title", second->Title.value_or(QString())},
                                                          {"book", MY_BOOK_TITLE}});
    EXPECT_THAT(QString::fromUtf8(log.readAll()).toStdString(),
                HasSubstr(Translate("#translatedEpisodeOfOtherChapter",
                                    {{"episode", "1"}, {"book", MY_BOOK_TITLE}, {"chapter", name}})
                              .toStdString()));
}

TEST_F(TranslatedBooks, ARunThatStopsMidwaySaysSoAndKeepsTheBookItMade) {
    StartAs(UserRole::ADMIN);
    Allow("Broken");
    const Ref<Book> original = Await(Get<BookService>()->Get(MY_BOOK));
    const QString folder = TranslationBookService::FolderPath("Broken");
    Write(QDir(folder).filePath("Book_Glossary.csv"), "ru,en\nАлиса,Alice\n");
    // The file name is in order, so the folder passes the first checks. The contents fail only
    // when the episode is read, after the book, its cast and the chapter have been made.
    Write(QDir(folder).filePath("Book_1.en.xliff"), "not a translation");
    Write(QDir(folder).filePath("Book_1Skeleton.xml"), "<skeleton/>");
    const Ref<Book> book = New<Book>();
    book->Title = "Broken";
    book->Summary = "Broken";
    book->BookKey = "brokenEn";
    book->Language = 1;
    QList<std::pair<bool, QString>> results;
    const Ref<Book> created =
        Await(Service()->CreateBook(book, original, "Broken", {}, [&](bool success, std::optional<QString> text) {
            results << std::pair(success, text.value_or(""));
        }));
    // Unlike a refused folder, an interrupted run returns the book together with the failure, so
    // the caller can still reach what was made.
    ASSERT_TRUE(created);
    EXPECT_THAT(results, ElementsAre(std::pair(false, QString("#translatedBookSaveInterrupted"))));
    // The hero already has the name from the glossary, so the cast was done before the run
    // stopped.
    EXPECT_EQ(Await(Get<EditorCharacterService>()->GetHeroByBook(created->Id))->BookName, "Alice");
    EXPECT_EQ(Await(Get<ChapterService>()->GetByBook(created->Id)).size(), 1);
}

TEST_F(TranslatedBooks, EpisodesComeInNumberOrderWhateverTheCaseOfTheirLanguageAndTheGlossaryIsStandardCsv) {
    StartAs(UserRole::REVIEWER);
    const QString path = TranslationBookService::FolderPath("Book_GE");
    // The file begins with a byte order mark and has a quoted name with a comma, doubled quotes, a
    // third column and a row without a translation.
    Write(QDir(path).filePath("Book_GE_Glossary.csv"),
          "\xEF\xBB\xBFru,GE\n\"Кот, рыжий\",\"Cat \"\"Red\"\"\",Персонаж\nОдин\n");
    // The numbers come out of order, ge appears in both cases, and the German .de file is to be
    // passed over because the glossary names GE.
    for (const char* name : {"Book_10.ge.xliff", "Book_2.GE.xliff", "Book_01.ge.xliff", "Book_3.de.xliff"}) {
        Write(QDir(path).filePath(name), "<xliff/>");
    }
    for (const char* name : {"Book_01Skeleton.xml", "Book_2Skeleton.xml", "Book_10Skeleton.xml"}) {
        Write(QDir(path).filePath(name), "<skeleton/>");
    }
    // The callback reports problems only, so any call to it fails the test.
    const TranslatedData data = Service()->InitTranslatedData(
        path, [](bool, std::optional<QString>) { ADD_FAILURE() << "the folder is usable"; });
    ASSERT_TRUE(data.IsSuccess);
    QStringList ids;
    for (const TranslatedEpisode& episode : *data.Model) {
        ids << episode.Id;
        ASSERT_TRUE(episode.Skeleton);
        // The skeleton is matched by the id as written, so 01 belongs to Book_01Skeleton.xml with
        // its zero.
        EXPECT_TRUE(episode.Skeleton->endsWith("_" + episode.Id + "Skeleton.xml")) << episode.Skeleton->toStdString();
    }
    // Sorted as text the order would be 01, 10, 2. The ids are compared as numbers but keep their
    // leading zero.
    EXPECT_THAT(ids, ElementsAre("01", "2", "10"));
    EXPECT_EQ(TranslationBookService::TranslatedName(*data.Glossary, "Кот, рыжий"), "Cat \"Red\"");
    // A row without a translation and a name that has no row, as in the next check, give the same
    // text with the original name in it.
    EXPECT_EQ(TranslationBookService::TranslatedName(*data.Glossary, "Один"), "(Один) Not founded");
    EXPECT_EQ(TranslationBookService::TranslatedName(*data.Glossary, "Пёс"), "(Пёс) Not founded");

    // A number that chapters of two seasons share names neither of them.
    const auto chapter = [](int season, int serie) {
        const Ref<Chapter> made = New<Chapter>();
        made->Season = season;
        made->Serie = serie;
        return made;
    };
    const QList<Ref<Chapter>> chapters = {chapter(1, 1), chapter(1, 2), chapter(2, 1)};
    bool ambiguous = false;
    EXPECT_EQ(TranslationBookService::FindBySerie(chapters, 2, ambiguous), chapters[1]);
    EXPECT_FALSE(ambiguous);
    // Chapter 1 exists in seasons 1 and 2, so no chapter is returned and the flag tells this apart
    // from a number that is simply missing.
    EXPECT_FALSE(TranslationBookService::FindBySerie(chapters, 1, ambiguous));
    EXPECT_TRUE(ambiguous);
    EXPECT_FALSE(TranslationBookService::FindBySerie(chapters, 7, ambiguous));
    // The flag was still true from the call before, so each search has to set it afresh.
    EXPECT_FALSE(ambiguous);
}

} // namespace
} // namespace Taleon::Editor

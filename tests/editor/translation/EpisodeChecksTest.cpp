#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/books/chapters/ui/ChapterPanel.h"
#include "editor/books/chapters/ui/ChaptersPanel.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/service/ChapterService.h"
#include "editor/support/EditorTest.h"
#include "editor/support/NoDesktopOpener.h"
#include "editor/translation/check/EpisodeCheckingService.h"
#include "platform/storage/StoredSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Taleon::Editor {
namespace {

using testing::ElementsAre;

constexpr int TRANSLATED_BOOK = 21;
constexpr int TRANSLATED_CHAPTER = 2101;
const QString TRANSLATED_TITLE = QStringLiteral("Экспресс «Аврора»");
// The title with its spaces turned into underscores, then season and episode, as InternalName
// builds it. It names the log file and starts each stored setting's key, so it has to change along
// with the title.
const QString EPISODE_KEY = QStringLiteral("Экспресс_«Аврора»_Season_1_Episode_1");

// Six rows, an actor's row before each phrase. The faulty text keeps this layout, so its findings
// come from the content and not from a different number of lines.
const QString SOURCE = QStringLiteral("@hero\n"
                                      "Hello, <i>friend</i>!\n"
                                      "@conductor\n"
                                      "Tickets, please.\n"
                                      "@hero\n"
                                      "Here.\n");
// A Cyrillic line, the italic lost, the conductor's line given to the hero, and a last phrase too long for a bubble.
const QString FAULTY = QStringLiteral("@hero\n"
                                      "Hello, friend!\n"
                                      "@hero\n"
                                      "Билеты, пожалуйста.\n"
                                      "@hero\n") +
                       QString("Here is my ticket, and my passport, and my whole life story. ").repeated(12) + "\n";

class EpisodeChecks : public EditorTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(_dir.isValid());
        _previous = QDir::currentPath();
        // Each test works in an empty folder of its own, so that a file written to the working
        // folder by mistake would show up there.
        QDir::setCurrent(_dir.path());
    }
    void TearDown() override {
        // The working folder is put back first. The temporary folder is deleted only with the
        // fixture, after this, and by then it must no longer be the current one.
        QDir::setCurrent(_previous);
        EditorTest::TearDown();
    }

    static Ref<EpisodeCheckingService> Service() { return Get<EpisodeCheckingService>(); }

    /// A finding as the log writes it in the editor's language.
    static QString Line(const char* key, const QStringList& values) {
        QString line = Translate(QString::fromUtf8(key));
        // Only the finding that lists rows is indented under the one before it.
        if (QString::fromUtf8(key) == EpisodeCheckingService::WARN_ROWS_INFO) {
            line = "    >>>> " + line;
        }
        // The values fill {0}, {1} and so on by position: {"3", "Orig"} puts 3 for {0} and Orig
        // for {1}.
        for (qsizetype index = 0; index < values.size(); ++index) {
            line.replace("{" + QString::number(index) + "}", values[index]);
        }
        // A finding ends with a space before its line break. The comparisons are exact, so the
        // space belongs to the expected text.
        return line + " ";
    }

    // The fixed 3 and "Orig" are the episode number and the original's name that the expected
    // findings repeat. The service writes into the string passed to it, which stays empty when
    // nothing is found.
    QString Compare(const QString& translated, const QString& source) const {
        QString log;
        Service()->CheckTranslatedText(3, translated, source, "Orig", log);
        return log;
    }

    // Saves past the user interface, with a token fetched for each call. The ASSERT leaves only
    // this helper, so a refused save marks the test as failed but does not stop it.
    void SaveScript(int chapterId, const QString& text) {
        const StandIn::Reply reply = PostEditorApi("scripts/save", EditorToken(UserRole::ADMIN),
                                                   {{"chapterId", std::to_string(chapterId)},
                                                    {"text", text.toStdString()},
                                                    {"description", "test"},
                                                    {"prevHistoryId", "0"},
                                                    {"prevIndex", "0"}});
        ASSERT_EQ(reply.Status, 200) << reply.Body.toStdString();
    }

    /// The original of the translated chapter: book 2's chapter of the same season and series.
    int SourceChapterId() {
        for (const Ref<Chapter>& chapter : Await(Get<ChapterService>()->GetByBook(2))) {
            if (chapter->Season == 1 && chapter->Serie == 1) {
                return chapter->Id;
            }
        }
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // 0 is returned as an id.
        ADD_FAILURE() << "book 2 has no first episode";
        return 0;
    }

    // Expects a logged-in editor on its book screen. The returned tab belongs to the running
    // editor, so it has to be fetched again after a relaunch.
    Ref<ChaptersPanel> OpenTranslatedBook() {
        const Ref<BookScreen> books = WaitForScreen<BookScreen>();
        // The tiles come after the screen itself; searching the panels too early would tap
        // nothing.
        WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
        for (const Ref<BookPanel>& panel : books->BookPanels()) {
            if (panel->GetBook()->Id == TRANSLATED_BOOK) {
                Tap(panel->Owner());
            }
        }
        WaitForScreen<BookDetailScreen>();
        WaitFor("the rows", [] { return FindAll("SeasonText").size() >= 2; });
        const Ref<ChaptersPanel> tab = Find("ChaptersContent")->GetComponentInChildren<ChaptersPanel>();
        // Visible rows are not enough: the check compares with the original book, so that has to
        // be loaded as well.
        WaitFor("the original book", [&] { return tab->BooksLoaded() && tab->ChapterPanels().size() == 2; });
        Step(SETTLE_SECONDS);
        return tab;
    }

    // Null when the chapter has no row. The callers use the result at once, so the tab has to come
    // from OpenTranslatedBook, which has waited for the rows.
    Ref<ChapterPanel> FirstRow(const Ref<ChaptersPanel>& tab) {
        for (const Ref<ChapterPanel>& panel : tab->ChapterPanels()) {
            if (panel->GetChapter()->Id == TRANSLATED_CHAPTER) {
                return panel;
            }
        }
        return nullptr;
    }

    // The order is that of a user: turn on the selection, tick the row, start. The message without
    // a button is there while the check runs, so its opening is awaited before its closing;
    // otherwise the second wait could end before the check had begun.
    void CheckFirstRow(const Ref<ChaptersPanel>& tab) {
        Tap("pfCheckButton");
        Step(SETTLE_SECONDS);
        Tap(FirstRow(tab)->Owner()->FindDescendant("SelectCheckToggle"));
        Tap("pfCheckStartButton");
        WaitForDialog<AlertWithoutButton>();
        WaitUntilClosed<AlertWithoutButton>();
        Step(SETTLE_SECONDS);
    }

    /// Where the logs go: the editor's data folder, never the working folder.
    static QString LogPath() {
        // Put together here from the key rather than asked of the service, so that the stored path
        // is compared with an independent value.
        return QDir(ExportFiles::TranslatedBooksPath()).filePath("EpisodesLogs/" + EPISODE_KEY + ".log");
    }

    QTemporaryDir _dir;
    QString _previous;
};

TEST_F(EpisodeChecks, TheComparisonFindsLinesTagsCyrillicAndActorsInOrder) {
    StartAs(UserRole::ADMIN);
    // The values in Lines follow each message's own order: a Cyrillic finding names the row and
    // then the episode, the others name the episode first. The findings are compared as a list, so
    // their order counts too.
    struct Case {
        QString Translated;
        QString Source;
        QStringList Lines;
    };
    const QString orig = "Orig";
    // In the case with bob, his phrase has gone to hero: two actors stand against three, hero has
    // two phrases against one, and bob has none. That gives one finding each, after the one for
    // the line count (5 against 6).
    for (const auto& [translated, source, lines] : {
             // Blank lines at the end do not count as lines, so these two texts are equal. In the
             // later italic case rows 1 and 3 are named, where only the original has the tag; row
             // 2, where only the translation has it, is not. For the same reason the break and
             // bold case names no rows at all.
             Case{"a\nb\n\n\n", "a\nb\n", {}},
             Case{"a\nb\nc\n", "a\nb\n", {Line(EpisodeCheckingService::COUNT_LINES_WARNING, {"3", orig})}},
             // The same count on other rows is no finding.
             Case{"<i>a</i>\nb\n", "a\n<i>b</i>\n", {}},
             Case{"a\nb <i>x</i>\n",
                  "<i>a</i> <i>c</i>\nb\n<i>c</i>",
                  {Line(EpisodeCheckingService::COUNT_LINES_WARNING, {"3", orig}),
                   Line(EpisodeCheckingService::COUNT_ITALIC_WARNING, {"3", orig}),
                   Line(EpisodeCheckingService::WARN_ROWS_INFO, {"1, 3"})}},
             Case{"a<br>b <b>c</b>\n",
                  "a b c\n",
                  {Line(EpisodeCheckingService::COUNT_BREAK_WARNING, {"3", orig}),
                   Line(EpisodeCheckingService::COUNT_BOLD_WARNING, {"3", orig})}},
             Case{"// Привет\nHello\n", "// Привет\nHello\n", {}},
             // The import writes LF: an original with CRLF and blank lines at its end has the same lines.
             Case{"@hero\nHi\n\n\n", "@hero\r\nHi\r\n\r\n\r\n", {}},
             Case{"Hello\nПривет\nOk\nЁж\n",
                  "Hello\nHi\nOk\nHedgehog\n",
                  {Line(EpisodeCheckingService::TEXT_HAS_CYRILLIC, {"2", "3"}),
                   Line(EpisodeCheckingService::TEXT_HAS_CYRILLIC, {"4", "3"})}},
             // A missing thought warns of nothing itself, but the number of actors differs.
             Case{"@hero\nHi\n",
                  "@hero\nHi\n@think\nHm\n",
                  {Line(EpisodeCheckingService::COUNT_LINES_WARNING, {"3", orig}),
                   Line(EpisodeCheckingService::COUNT_PHRASES_WARNING, {"3", orig})}},
             Case{"@hero\nHi\nYes\n@anna\nNo\n",
                  "@hero\nHi\n@bob\nYo\n@anna\nNo\n",
                  {Line(EpisodeCheckingService::COUNT_LINES_WARNING, {"3", orig}),
                   Line(EpisodeCheckingService::COUNT_PHRASES_WARNING, {"3", orig}),
                   Line(EpisodeCheckingService::PHRASES_WARNING, {"3", "hero", orig}),
                   Line(EpisodeCheckingService::ACTORS_WARNING, {"3", "bob", orig})}},
             // A script with a broken line still has the tree of the rest: its actors are compared too.
             Case{"*choice\nПривет\n",
                  "@hero\nHi\n",
                  {Line(EpisodeCheckingService::TEXT_HAS_CYRILLIC, {"2", "3"}),
                   Line(EpisodeCheckingService::COUNT_PHRASES_WARNING, {"3", orig}),
                   Line(EpisodeCheckingService::ACTORS_WARNING, {"3", "hero", orig})}},
         }) {
        // Names the translated text in a failure, since all cases share the same checks.
        SCOPED_TRACE(translated.toStdString());
        QStringList found = Compare(translated, source).split('\n');
        // Each finding ends with a line break, so the split leaves an empty last piece. An empty
        // log splits into that one piece alone, and taking it off leaves the empty list that a
        // case without findings expects.
        EXPECT_EQ(found.takeLast(), "");
        EXPECT_EQ(found, lines);
    }
}

TEST_F(EpisodeChecks, TrailingLinesRowsAndEpisodeKeysAreCountedAsTheLogNamesThem) {
    StartAs(UserRole::ADMIN);
    EXPECT_EQ(EpisodeCheckingService::CountLastEmptyLines({}), 0);
    // The first line is never counted, even when it is empty: three empty lines give 2, a single
    // one gives 0.
    EXPECT_EQ(EpisodeCheckingService::CountLastEmptyLines({""}), 0);
    EXPECT_EQ(EpisodeCheckingService::CountLastEmptyLines({"a", "", ""}), 2);
    EXPECT_EQ(EpisodeCheckingService::CountLastEmptyLines({"", "", ""}), 2);
    EXPECT_EQ(EpisodeCheckingService::CountLastEmptyLines({"a", "", "b"}), 0);
    // Rows count from 1. Row 2 lacks the tag, and row 3 is past the end of the translation, which
    // counts as lacking it.
    EXPECT_THAT(EpisodeCheckingService::TranslatedNonMatchingRowsByKey({"<b>", "x"}, {"<b>", "<b>", "<b>"}, "<b>"),
                ElementsAre(2, 3));
    Chapter chapter;
    chapter.Season = 1;
    chapter.Serie = 3;
    EXPECT_EQ(EpisodeCheckingService::InternalName("Sea Tale", chapter), "Sea_Tale_Season_1_Episode_3");
    EXPECT_EQ(EpisodeCheckingService::LogPathOf("Sea_Tale_Season_1_Episode_3"),
              QDir(ExportFiles::TranslatedBooksPath()).filePath("EpisodesLogs/Sea_Tale_Season_1_Episode_3.log"));
    // An empty log path means that there were no findings; any other path is named in the message.
    EXPECT_EQ(Service()->ValidationMessage(""), Translate("#checkChapterSuccess"));
    EXPECT_TRUE(Service()->ValidationMessage("x.log").contains("x.log"));
}

TEST_F(EpisodeChecks, AFaultyTranslationIsLoggedAndShownAndACleanRecheckClearsItsRowAndStoredResult) {
    StartAs(UserRole::ADMIN);
    const int source = SourceChapterId();
    // Both texts are saved before the book is opened and the check started, so the check finds
    // this pair.
    SaveScript(source, SOURCE);
    SaveScript(TRANSLATED_CHAPTER, FAULTY);
    Ref<ChaptersPanel> tab = OpenTranslatedBook();
    CheckFirstRow(tab);

    QFile file(LogPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << LogPath().toStdString();
    const QByteArray bytes = file.readAll();
    // The log starts with the three bytes of the UTF-8 byte order mark, which are cut off before
    // the text is decoded.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString log = QString::fromUtf8(bytes.mid(3));
    // "Билеты, пожалуйста." is row 4 of the faulty text: two rows for each of the first two
    // phrases, and the actor's row counts as well.
    EXPECT_TRUE(log.contains(Line(EpisodeCheckingService::TEXT_HAS_CYRILLIC, {"4", "1"}))) << log.toStdString();
    // In the editor's language: the one Cyrillic of the log is the line that it names.
    EXPECT_TRUE(log.contains("Line '4' of the current episode '1' holds Cyrillic letters.")) << log.toStdString();
    EXPECT_FALSE(log.contains(QString::fromUtf8("эпизод"))) << log.toStdString();
    // Nothing is written in the working folder.
    EXPECT_EQ(QDir(_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    EXPECT_TRUE(log.contains("<i>")) << log.toStdString();
    // The conductor has a phrase in the original and none in the translation, so the finding names
    // him.
    EXPECT_TRUE(log.contains("'conductor'")) << log.toStdString();
    Shot("faulty check");

    Ref<ChapterPanel> row = FirstRow(tab);
    EXPECT_TRUE(row->HasCheckingResult());
    EXPECT_TRUE(row->Owner()->FindDescendant("TranslateLog")->IsActiveInHierarchy());
    // The one phrase that no bubble holds is counted and shown.
    EXPECT_EQ(StoredSettings::GetInt(EPISODE_KEY + "_longText"), 1);
    // The long phrase is a sentence of 61 characters, its last space included, repeated 12 times:
    // 732 characters that still make one phrase, hence the count of 1.
    EXPECT_TRUE(row->Owner()->FindDescendant("LongText")->IsActiveInHierarchy());
    EXPECT_EQ(row->Owner()->FindDescendant("LongTextCount")->GetComponent<UILabel>()->Text(), "1");
    EXPECT_EQ(StoredSettings::GetString(EPISODE_KEY + "_logPath"), LogPath());

    // The stored result is shown again when the list is built anew.
    Relaunch();
    // The tab and the row from before the relaunch belong to the editor that has quit, so both are
    // fetched again.
    tab = OpenTranslatedBook();
    row = FirstRow(tab);
    EXPECT_TRUE(row->HasCheckingResult());
    EXPECT_TRUE(Find("CleanResults")->IsActiveInHierarchy());

    // Where the desktop opens nothing, the link says so with the log's path and stays; a link to a log that is gone
    // says that and disappears.
    const NoDesktopOpener desktop;
    // The first round runs while the log exists, so the refusal of the desktop is what is told.
    // The end of that round deletes the file, and the second round meets a missing path.
    for (const char* said : {"#fileNotOpened", "#pathNotThere"}) {
        SCOPED_TRACE(said);
        Tap(row->Owner()->FindDescendant("TranslateLog"));
        WaitForDialog<PathAlert>();
        EXPECT_TRUE(Shows(Translate(said))) << VisibleTexts().join(" | ").toStdString();
        EXPECT_TRUE(Shows(QDir::toNativeSeparators(LogPath())));
        Get<DialogManager>()->GetDialog<PathAlert>()->Close();
        WaitUntilClosed<PathAlert>();
        // The link stays exactly as long as its file: shown after the first round, gone after the
        // second.
        EXPECT_EQ(row->Owner()->FindDescendant("TranslateLog")->IsActiveSelf(), QFile::exists(LogPath()));
        // Removes the log in the first round. In the second there is nothing left to remove, and
        // the first half of the condition holds.
        ASSERT_TRUE(!QFile::exists(LogPath()) || QFile::remove(LogPath()));
    }

    // The translation now equals the original word for word, so the check has nothing to find.
    SaveScript(TRANSLATED_CHAPTER, SOURCE);
    CheckFirstRow(tab);
    // The same row object is asked again: the check updates it in place, without the list being
    // opened anew.
    EXPECT_FALSE(row->HasCheckingResult());
    EXPECT_FALSE(row->Owner()->FindDescendant("ResultCheckBlock")->IsActiveInHierarchy());
    // The stored entries have to go as well, or the old result would come back when the list is
    // next built.
    EXPECT_FALSE(StoredSettings::HasKey(EPISODE_KEY + "_name"));
    EXPECT_FALSE(StoredSettings::HasKey(EPISODE_KEY + "_logPath"));
}

TEST_F(EpisodeChecks, TheChapterEditorsCheckNamesItsLogAndSaysWhenTheLogCannotBeWritten) {
    StartAs(UserRole::ADMIN);
    SaveScript(SourceChapterId(), SOURCE);
    SaveScript(TRANSLATED_CHAPTER, FAULTY);
    const Ref<ChaptersPanel> tab = OpenTranslatedBook();
    Tap(FirstRow(tab)->Owner()->FindDescendant("EditorButton"));
    const Ref<ChapterEditorScreen> screen = WaitForScreen<ChapterEditorScreen>();
    ASSERT_TRUE(screen->TranslationInfo());
    // The toolbar can come later than the screen, so it is polled for before its button is tapped.
    WaitFor("the toolbar", [&] { return bool(screen->Toolbar()); });
    Step(SETTLE_SECONDS);
    // In the chapter editor this control runs the check; the one of the same name in a list row
    // opens a finished log.
    Tap("TranslateLog");
    // First the message shown during the check, then the one with the result. By then the first
    // has to be closed.
    WaitForDialog<AlertWithoutButton>();
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(LogPath())) << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(HasDialog<AlertWithoutButton>());
    EXPECT_TRUE(QFile::exists(LogPath()));
    {
        // Dismissed, the message opens the log; where the desktop cannot, it says so with the log's whole path.
        const NoDesktopOpener desktop;
        // Closing the message is what makes the editor open the log, so the refusing opener has to
        // be in place before this.
        Get<DialogManager>()->GetDialog<Alert>()->Close();
        WaitForDialog<PathAlert>();
        EXPECT_TRUE(Shows(Translate("#fileNotOpened"))) << VisibleTexts().join(" | ").toStdString();
        EXPECT_TRUE(Shows(QDir::toNativeSeparators(LogPath())));
        Get<DialogManager>()->GetDialog<PathAlert>()->Close();
        WaitUntilClosed<PathAlert>();
    }

    // A file where the folder should be: the findings cannot be written, and that is what the editor says.
    QDir(ExportFiles::TranslatedBooksPath()).removeRecursively();
    // With a plain file under the folder's name, the log's subfolder cannot be created, and so
    // every write of the log fails. The old folder has to be removed first, as the name would
    // otherwise be taken.
    QFile blocker(ExportFiles::TranslatedBooksPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Tap("TranslateLog");
    WaitForDialog<Alert>();
    // Only the part of the message before its first colon is looked for, so the test does not
    // depend on what is shown after it.
    EXPECT_TRUE(Shows(Translate("#checkChapterSaveFailed").section(':', 0, 0).trimmed()))
        << VisibleTexts().join(" | ").toStdString();
    // ValidationMessage reads an empty path as success, so a log that could not be written must be
    // told apart from a check without findings.
    EXPECT_FALSE(Shows(Translate("#checkChapterSuccess")));
}

} // namespace
} // namespace Taleon::Editor

#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/ChapterScreenTest.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/library/service/BookService.h"
#include "editor/library/service/ChapterService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/translation/books/TranslationBookService.h"
#include "editor/translation/ui/XliffDialogs.h"
#include "platform/scene/SceneObject.h"
#include "ui/forms/Dropdown.h"
#include "ui/text/UILabel.h"

#include <QDir>
#include <QFile>

namespace Taleon::Editor {
namespace {

const QString CHAPTER = "*label start\n@author The ferry leaves at dawn.\n@author Bring the lantern.\n"
                        "*choice Where to?\n*option North\n*goto start\n*end";
constexpr int CHAPTER_ID = 101;

/// What stands between an import into the chapter that the files were made from and the next one.
enum class Between { NOTHING, RESTART, SAVE_AND_RESTART, EXPORT };

struct Case {
    const char* Name;
    Between Step;
};

class ImportFixture : public ChapterScreenTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    Ref<ChapterEditorScreen> Open() {
        FakeWebView::SetKeepsText(true);
        const Ref<ChapterEditorScreen> screen =
            OpenChapter({.Id = CHAPTER_ID, .BookId = 1, .Index = 1, .Title = "The Last Ferry"});
        FakeWebView::SetKeepsText(false);
        return screen;
    }

    /// Exports the chapter as it stands into English, as `name`.
    void Export(const QString& name) {
        Tap("Xliff");
        WaitForDialog<XliffDialog>();
        Find("TargetLanguageDropdown")->GetComponent<Dropdown>()->SetValue("EN");
        Tap("FileNameInput");
        Type(name);
        Tap("ConvertButton");
        WaitForDialog<ExportedAlert>();
        Tap("OkButton");
        WaitUntilClosed<XliffDialog>();
    }

    /// Gives every unit of the export `name` the translation `target`; with `edited`, the first unit's original in
    /// the file is no longer the chapter's.
    static void Translate(const QString& name, const QByteArray& target, bool edited = false, int book = 1) {
        QFile file(QDir(ExportFiles::BookFolder(book)).filePath(name + ".xliff"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray xliff = file.readAll();
        file.close();
        if (edited) {
            xliff.insert(xliff.indexOf("</source>"), " (edited)");
        }
        xliff.replace("</source>", "</source><target>" + target + "</target>");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xliff);
    }

    /// Opens the import and names the export `name` in its fields.
    void StartImport(const QString& name) {
        Tap("Import");
        WaitForDialog<ImportDialog>();
        Tap("SkeletonPathInput");
        Type(name + "Skeleton.xml");
        Tap("XliffPathInput");
        Type(name + ".xliff");
    }

    /// Imports the export `name` in the chapter's place; gives the warnings shown, one to a line.
    QStringList Import(const QString& name) {
        Tap("Import");
        WaitForDialog<ImportDialog>();
        Tap("SkeletonPathInput");
        Type(name + "Skeleton.xml");
        Tap("XliffPathInput");
        Type(name + ".xliff");
        Tap("ImportButton");
        WaitForDialog<ConfirmKeeping>();
        Step(SETTLE_SECONDS);
        Tap("YesButton");
        WaitFor("the import", [] { return HasDialog<Alert>() || HasDialog<ImportWarningsDialog>(); });
        Step(SETTLE_SECONDS);
        QStringList warnings;
        if (HasDialog<ImportWarningsDialog>()) {
            warnings = Find("WarningsText")->GetComponent<UILabel>()->Text().split(u'\n', Qt::SkipEmptyParts);
        }
        Tap("OkButton");
        WaitUntilClosed<ImportDialog>();
        Step(SETTLE_SECONDS);
        return warnings;
    }

    void Save(const Ref<ChapterEditorScreen>& screen) {
        const int before = screen->ScriptManager()->VersionIndex();
        Tap("Save");
        WaitForDialog<SaveScriptDialog>();
        Tap("SaveButton");
        WaitFor("the save", [screen, before] { return screen->ScriptManager()->VersionIndex() > before; });
        WaitUntilClosed<SaveScriptDialog>();
    }

    /// Quits, as a closed window does, and opens the chapter again, closing the notice of a restored draft.
    Ref<ChapterEditorScreen> Restart(bool draft) {
        Relaunch();
        const Ref<BookScreen> books = WaitForScreen<BookScreen>();
        WaitFor("the tiles", [books] { return !books->BookPanels().empty(); });
        Step(SETTLE_SECONDS);
        const Ref<ChapterEditorScreen> screen = Open();
        EXPECT_EQ(screen->ScriptManager()->EditsDraft(), draft);
        if (draft) {
            WaitForDialog<Alert>();
            Tap("OkButton");
            WaitUntilClosed<Alert>();
        }
        return screen;
    }

    /// Puts `text` in place of the chapter's, as the author's edits or Ctrl+Z do.
    void Edit(const Ref<ChapterEditorScreen>& screen, const QString& text) {
        screen->CodePanel()->ReplaceText(text);
        WaitFor("the edit", [screen, text] { return screen->ScriptManager()->Text() == text; });
    }
};

class ImportOriginal : public ImportFixture, public testing::WithParamInterface<Case> {};

// An import into the chapter that its files were made from reads them against the author's text, however the chapter
// has held the first import's translation since: on the same screen, as a draft restored after a restart, or saved.
// Only the unit whose original the file changed is named. Files exported from the translation read against it.
TEST_P(ImportOriginal, ASecondImportNamesOnlyTheUnitThatTrulyDiffers) {
    Ref<ChapterEditorScreen> screen = Open();
    screen->CodePanel()->ReplaceText(CHAPTER);
    WaitFor("the chapter", [screen] { return screen->CodePanel()->Text() == CHAPTER; });
    Export("ferry");
    Translate("ferry", "Перевод.");
    EXPECT_EQ(Import("ferry"), QStringList());
    ASSERT_TRUE(screen->ScriptManager()->Text().contains("@author Перевод."))
        << screen->ScriptManager()->Text().toStdString();

    QString second = "ferry";
    switch (GetParam().Step) {
    case Between::NOTHING: break;
    case Between::RESTART: screen = Restart(true); break;
    case Between::SAVE_AND_RESTART:
        Save(screen);
        screen = Restart(false);
        break;
    case Between::EXPORT:
        second = "review";
        Export(second);
        break;
    }
    ASSERT_TRUE(screen->ScriptManager()->Text().contains("@author Перевод."))
        << screen->ScriptManager()->Text().toStdString();

    // The unit whose original the file changed keeps the text that the import reads against, and says so.
    Translate(second, "Второй.", true);
    const QStringList warnings = Import(second);
    const QString kept = GetParam().Step == Between::EXPORT ? "@author Перевод." : "@author The ferry leaves at dawn.";
    ASSERT_EQ(warnings,
              QStringList{"author_2: line 2 changed since the export: kept as the author wrote it. Line 2 now "
                          "reads: " +
                          kept})
        << warnings.join('\n').toStdString();
    const QString text = screen->ScriptManager()->Text();
    EXPECT_EQ(text.split('\n')[1], kept) << text.toStdString();
    EXPECT_EQ(text.count("Перевод."), GetParam().Step == Between::EXPORT ? 1 : 0) << text.toStdString();
    EXPECT_EQ(text.count("Второй."), 3) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, ImportOriginal,
                         testing::Values(Case{"OnTheSameScreen", Between::NOTHING},
                                         Case{"AsADraftRestoredAfterARestart", Between::RESTART},
                                         Case{"SavedAndAfterARestart", Between::SAVE_AND_RESTART},
                                         Case{"ExportedAgainFromTheTranslation", Between::EXPORT}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// Once the author puts their own text back after an import (as Ctrl+Z does) and changes a line, a second import of the
// same files reads against the chapter as it stands: the changed line keeps the author's words and is named, and the
// others take their translations. A line of the translation that is changed afterwards is kept the same way.
TEST_F(ImportFixture, AChapterThatNoLongerHoldsTheImportIsItsOwnOriginal) {
    const Ref<ChapterEditorScreen> screen = Open();
    Edit(screen, CHAPTER);
    Export("ferry");
    Translate("ferry", "Перевод.");
    EXPECT_EQ(Import("ferry"), QStringList());
    ASSERT_EQ(screen->ScriptManager()->Text().count("Перевод."), 4) << screen->ScriptManager()->Text().toStdString();

    QString own = CHAPTER;
    own.replace("Bring the lantern.", "Bring two lanterns.");
    Edit(screen, own);
    EXPECT_EQ(Import("ferry"), QStringList{"author_3: line 3 changed since the export: kept as the author wrote it. "
                                           "Line 3 now reads: @author Bring two lanterns."});
    QStringList lines = screen->ScriptManager()->Text().split('\n');
    EXPECT_EQ(lines[2], "@author Bring two lanterns.");
    EXPECT_EQ(lines[1], "@author Перевод.");
    EXPECT_EQ(screen->ScriptManager()->Text().count("Перевод."), 3) << screen->ScriptManager()->Text().toStdString();

    // The translator mends the first line: the next import of the same files keeps it, and the author's line.
    lines[1] = "@author Паром уходит на рассвете.";
    Edit(screen, lines.join('\n'));
    EXPECT_EQ(Import("ferry"),
              (QStringList{"author_2: line 2 changed since the export: kept as the author wrote it. Line 2 now reads: "
                           "@author Паром уходит на рассвете.",
                           "author_3: line 3 changed since the export: kept as the author wrote it. Line 3 now reads: "
                           "@author Bring two lanterns."}));
    EXPECT_EQ(screen->ScriptManager()->Text(), lines.join('\n'));
}

// Files whose skeleton names another chapter than the one open are asked about by that chapter's name, in the editor's
// language, the keys on No: Return keeps the chapter as it is and the dialog open; Yes goes on to where they go.
TEST_F(ImportFixture, FilesOfAnotherChapterAreAskedAboutByItsNameWithTheKeysOnNo) {
    constexpr int BOOK = 30;
    const QList<Ref<Chapter>> chapters = Await(Get<ChapterService>()->GetByBook(BOOK));
    bool ambiguous = false;
    const Ref<Chapter> first = TranslationBookService::FindBySerie(chapters, 1, ambiguous);
    const Ref<Chapter> second = TranslationBookService::FindBySerie(chapters, 2, ambiguous);
    ASSERT_TRUE(first && second);
    const auto open = [this](const Chapter& chapter) {
        return OpenChapter({.Id = chapter.Id,
                            .BookId = chapter.BookId,
                            .Index = chapter.Index,
                            .Season = chapter.Season,
                            .Serie = chapter.Serie,
                            .Title = chapter.Title.value_or(QString())});
    };
    open(*first);
    Export("first");
    Translate("first", "FR", false, BOOK);
    const Ref<ChapterEditorScreen> screen = open(*second);
    const QString text = screen->ScriptManager()->Text();
    StartImport("first");
    const Ref<Book> book = Await(Get<BookService>()->Get(BOOK));
    for (const Lang lang : {Lang::EN, Lang::RU}) {
        Get<IL10nService>()->SetLang(lang);
        Tap("ImportButton");
        WaitForDialog<ConfirmKeeping>();
        Step(SETTLE_SECONDS);
        const QString name = AppTest::Translate("#importChapterName", {{"season", QString::number(first->Season)},
                                                                       {"serie", QString::number(first->Serie)},
                                                                       {"title", first->Title.value_or(QString())},
                                                                       {"book", book->Title}});
        EXPECT_TRUE(Shows(
            AppTest::Translate("#importOtherChapterQuestion", {{"file", "firstSkeleton.xml"}, {"chapter", name}})))
            << VisibleTexts().join(" | ").toStdString();
        PressKey(Qt::Key_Return);
        WaitUntilClosed<ConfirmKeeping>();
        Step(SETTLE_SECONDS);
        EXPECT_TRUE(HasDialog<ImportDialog>());
        EXPECT_EQ(screen->ScriptManager()->Text(), text);
    }
    Tap("ImportButton");
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    Tap("YesButton");
    WaitFor("where the text goes", [] { return HasDialog<Confirm>() || HasDialog<ConfirmKeeping>(); });
    EXPECT_EQ(screen->ScriptManager()->Text(), text);
}

} // namespace
} // namespace Taleon::Editor

#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/ChapterScreenTest.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/script/service/EditorScriptManager.h"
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

class ImportOriginal : public ChapterScreenTest, public testing::WithParamInterface<Case> {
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
    static void Translate(const QString& name, const QByteArray& target, bool edited = false) {
        QFile file(QDir(ExportFiles::BookFolder(1)).filePath(name + ".xliff"));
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
};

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

    Translate(second, "Второй.", true);
    const QStringList warnings = Import(second);
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings[0].contains("(edited)")) << warnings[0].toStdString();
    EXPECT_FALSE(screen->ScriptManager()->Text().contains("Перевод.")) << screen->ScriptManager()->Text().toStdString();
    EXPECT_EQ(screen->ScriptManager()->Text().count("Второй."), 4) << screen->ScriptManager()->Text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, ImportOriginal,
                         testing::Values(Case{"OnTheSameScreen", Between::NOTHING},
                                         Case{"AsADraftRestoredAfterARestart", Between::RESTART},
                                         Case{"SavedAndAfterARestart", Between::SAVE_AND_RESTART},
                                         Case{"ExportedAgainFromTheTranslation", Between::EXPORT}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Taleon::Editor

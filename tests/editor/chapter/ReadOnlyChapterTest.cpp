/*
 * Opens a chapter as a content manager whose rights depend on the book's id and checks what the
 * screen then offers. On book 1 the editing buttons looked for, the inputs of the right panel and
 * the save key must lead nowhere. On book 2 the same row must have live inputs, which shows that
 * the empty result for book 1 is not just a panel without controls. The last test shows that
 * reading still allows an export: the file lands in the book's folder and the alert's button opens
 * that folder.
 */
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/chapter/ChapterScreenTest.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "platform/device/Application.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "ui/forms/Inputs.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

/// The seventh line of the stand-in's first chapter of book 1.
const QString BACKGROUND = "*background name=bFerry in=0 pan=20";

class ReadOnlyChapter : public ChapterScreenTest {
protected:
    Ref<ChapterEditorScreen> Open(UserRole role, int bookId) {
        StartAs(role);
        // The last setting is true only for a content manager on a book other than 2, so book 1
        // opens read-only and book 2 opens for editing.
        return OpenChapter({.Id = 101, .BookId = bookId, .Index = 1, .Title = "The Last Ferry"},
                           ChapterEditorScreen::Settings(nullptr, nullptr, role == UserRole::CM && bookId != 2));
    }

    static bool TakesInput(Ref<SceneObject> object) {
        // One ancestor that is not interactable blocks everything under it, so the walk goes up to
        // the root instead of stopping at the control itself.
        for (; object; object = object->Parent()) {
            if (!object->IsInteractable()) {
                return false;
            }
        }
        return true;
    }

    /// The controls of the right panel's instruction panel that take input.
    static QStringList LiveControls(const Ref<ChapterEditorScreen>& screen) {
        QStringList live;
        const Ref<SceneObject> panel = screen->RightPanel()->InstructionPanel()->Owner();
        for (const Ref<Selectable>& control : panel->GetComponentsInChildren<Selectable>(true)) {
            if (TakesInput(control->Owner())) {
                live << control->Owner()->Name();
            }
        }
        return live;
    }
};

TEST_F(ReadOnlyChapter, AContentManagerOnABookItMayNotChangeFindsNoControlThatWouldChangeIt) {
    const Ref<ChapterEditorScreen> screen = Open(UserRole::CM, 1);
    for (const char* editing : {"Save", "Import", "Background", "DropdownOptions"}) {
        // A button may be missing or merely hidden: both count as not offered.
        const Ref<SceneObject> button = Find(editing);
        EXPECT_FALSE(button && button->IsActiveInHierarchy()) << editing;
    }
    // Rows count from 0, so the seventh line is row 6.
    Page()->MoveCaret(6, BACKGROUND);
    WaitFor("the background's panel", [screen] { return bool(screen->RightPanel()->InstructionPanel()); });
    Step(0.5);
    EXPECT_EQ(LiveControls(screen), QStringList()) << "sliders, switches, inputs and pickers alike";
    // Nor does the save's key open the save.
    PressKey(Qt::Key_S, Qt::ControlModifier);
    Step(0.5);
    EXPECT_FALSE(HasDialog<SaveScriptDialog>());
}

TEST_F(ReadOnlyChapter, TheSameRowOfABookTheContentManagerMayChangeHasItsControls) {
    const Ref<ChapterEditorScreen> screen = Open(UserRole::CM, 2);
    EXPECT_TRUE(Find("Import")->IsActiveInHierarchy());
    Page()->MoveCaret(6, BACKGROUND);
    WaitFor("the background's panel", [screen] { return bool(screen->RightPanel()->InstructionPanel()); });
    Step(0.5);
    EXPECT_FALSE(LiveControls(screen).isEmpty());
}

TEST_F(ReadOnlyChapter, TheScreenplayGoesToTheBooksFolderAndTheMessageOpensIt) {
    Open(UserRole::CM, 1);
    QStringList opened;
    // The handler writes to a local list, so it has to be unsubscribed before the test returns.
    Application::UrlOpened().Subscribe(this, [&](const QString& url) { opened << url; });
    Page()->KeepText();
    Page()->SelectRows(7, 8);
    Tap("Fdx");
    const Ref<ExportedAlert> alert = WaitForDialog<ExportedAlert>();
    const QString folder = QDir(ExportFiles::BookFolder(1)).filePath("FDX");
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("fdxDoc.fdx")));
    EXPECT_TRUE(Shows(QDir(folder).filePath("fdxDoc.fdx"))) << VisibleTexts().join(" | ").toStdString();
    Tap("OpenFolderButton");
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(folder).toString()});
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();
    Application::UrlOpened().Unsubscribe(this);
}

} // namespace
} // namespace Taleon::Editor

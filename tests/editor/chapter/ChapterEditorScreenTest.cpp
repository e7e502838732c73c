#include "editor/chapter/ui/ChapterEditorScreen.h"

#include "core/l10n/IL10nService.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/ui/ScreenKeys.h"
#include "editor/base/ui/TopPanel.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/ChapterScreenTest.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/chapter/ui/EditorTopPanel.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/chapter/ui/common/CharactersDialog.h"
#include "editor/chapter/ui/left/EditorLeftPanel.h"
#include "editor/script/model/ScriptLimits.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/service/InstructionService.h"
#include "editor/script/service/ScriptLocalStorage.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "editor/translation/check/EpisodeCheckingModel.h"
#include "editor/translation/ui/XliffDialogs.h"
#include "engine/EngineVersionConfig.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <QCoreApplication>
#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>

namespace Taleon::Editor {
namespace {

constexpr int CHAPTER = 101; // The first chapter of "The Lighthouse", book 1.

/// Stands for an instruction panel: it keeps its instruction and the road back to its row.
class TestZoomPanel final : public Component {
public:
    static void Describe(Describer<TestZoomPanel>& d) {
        d.Template("UI/Dialog/pfAlert.prefab@main");
        d.Created(&TestZoomPanel::Init);
    }
    void Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
              EditorRightPanel::WriteLine write) {
        Instruction = instruction.As<ZoomInstruction>();
        Screen = std::move(screen);
        Write = std::move(write);
    }

    void OnDestroy() override { Screen = nullptr; }

    Ref<ZoomInstruction> Instruction;
    Ref<ChapterEditorScreen> Screen;
    EditorRightPanel::WriteLine Write;
};

class ChapterEditor : public ChapterScreenTest {
protected:
    void SetUp() override {
        StoredSettings::DeleteKey(EditorTopPanel::RIGHT_PANEL_ENABLED);
        StoredSettings::DeleteKey(EditorTopPanel::NAVIGATE_PANEL_ENABLED);
        StartAs(Role());
        // After the launch, whose modules register the real panels.
        InstructionService::RegisterPanel<ZoomInstruction, TestZoomPanel>();
    }

    virtual UserRole Role() const { return UserRole::ADMIN; }

    /// Opens the save dialog from the toolbar.
    Ref<SaveScriptDialog> OpenSaveDialog() {
        Tap("Save");
        return WaitForDialog<SaveScriptDialog>();
    }

    Ref<ChapterEditorScreen> Open(ChapterEditorScreen::Settings settings = {},
                                  Ref<EditorTranslationInfo> translation = nullptr) {
        return OpenChapter({.Id = CHAPTER, .BookId = 1, .Season = 2, .Serie = 7, .Title = "The Storm"},
                           std::move(settings), std::move(translation));
    }

    static Ref<TestZoomPanel> ShownPanel(const Ref<ChapterEditorScreen>& screen) {
        return screen->RightPanel()->InstructionPanel().As<TestZoomPanel>();
    }

    /// The rows that the page was asked to write.
    static std::vector<std::pair<QString, int>> Written() {
        std::vector<std::pair<QString, int>> written;
        for (const FakeWebView::Call& call : Page()->CallsOf("replaceCurrentRow")) {
            written.emplace_back(QString::fromStdString(call.Args.at(0).get<std::string>()),
                                 call.Args.at(1).get<int>());
        }
        return written;
    }
};

TEST_F(ChapterEditor, OpensWithItsTitleAndVersionAndMarksATypedChange) {
    const Ref<ChapterEditorScreen> screen = Open();
    const QString version = QString::number(screen->ScriptManager()->VersionIndex());
    EXPECT_EQ(screen->Top()->TitleText(), "2.7 The Storm, v" + version);

    const std::vector<FakeWebView::Call> init = Page()->CallsOf("init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(QString::fromStdString(init[0].Args.at(0).get<std::string>()), screen->ScriptManager()->Text());
    EXPECT_FALSE(init[0].Args.at(2).get<bool>());
    EXPECT_EQ(Page()->Url(), EditorCodePanel::URL);

    Page()->ReportText("*label changed");
    EXPECT_EQ(screen->ScriptManager()->Text(), "*label changed");
    EXPECT_EQ(screen->Top()->TitleText(), "2.7 The Storm, v" + version + " [" + Translate("#modified").toUpper() + "]");
}

TEST(ChapterEditorLines, ALineTooLongForTheGameOrTheCodePageIsFoundWithItsNumberAndLength) {
    using Line = ChapterEditorScreen::LineTooLong;
    const QString expression = "*set $a = " + QString("1+").repeated(2'500) + "1";
    const QString word(ScriptLimits::MAX_LINE_LENGTH + 1, u'w');
    struct Case {
        const char* Name;
        QString Script;
        std::optional<Line> Found;
    };
    const Case cases[] = {
        {"an ordinary chapter", "@anna Hi\n*set $a = 1 + 2\n\nBye\n", std::nullopt},
        {"the longest line that opens", "Hi\n" + QString(ScriptLimits::MAX_LINE_LENGTH, u'w'), std::nullopt},
        {"the longest line, ending in CRLF", "Hi\r\n" + QString(ScriptLimits::MAX_LINE_LENGTH, u'w') + "\r\nBye",
         std::nullopt},
        {"a word one letter longer", "Hi\r\nthere\n" + word + "\nBye", Line{3, word.size(), false}},
        {"the same in CRLF", "Hi\r\nthere\r\n" + word + "\r\nBye", Line{3, word.size(), false}},
        {"an expression of more tokens than the game reads", "Hi\n" + expression + "\n" + word,
         Line{2, expression.size(), true}},
        {"the same text in a line of narration", "Hi\n" + QString("1+").repeated(2'500), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChapterEditorScreen::FindLineTooLong(c.Script), c.Found) << c.Name;
    }
}

TEST_F(ChapterEditor, AChapterWithALineTheGameRefusesSaysWhichAndLeadsBackToItsBook) {
    auto snapshot = New<ScriptSnapshot>();
    snapshot->Index = 3;
    snapshot->Text = "Before\n*set $a = " + QString("1+").repeated(2'500'000) + "1\nAfter\n";
    auto chapter = New<Chapter>();
    chapter->Id = CHAPTER;
    chapter->BookId = 1;
    Get<ScreenManager>()->LoadScreen<ChapterEditorScreen>(
        chapter, ChapterEditorScreen::Settings::ViewSnapshot(snapshot), nullptr);
    const Ref<ChapterEditorScreen> screen = WaitForScreen<ChapterEditorScreen>();
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#chapterLineTooManyTokens", {{"line", "2"}, {"length", "5000011"}})))
        << VisibleTexts().join(" | ").left(2000).toStdString();
    EXPECT_FALSE(screen->CodePanel());
    Shot("ChapterEditor line too long");
    Tap("OkButton");
    WaitForScreen<BookDetailScreen>();
}

// A chapter opened in a wide window and then made narrow is laid out as one opened narrow: the toolbar's last button
// stays within its frame, and the code page's view covers the page's place.
TEST_F(ChapterEditor, AWindowResizedWithAChapterOpenLaysTheScreenOutAgain) {
    const auto layout = [this](const Ref<ChapterEditorScreen>& screen) {
        Step(0.3);
        const Rect bar = screen->Toolbar()->Owner()->WorldRect();
        const Rect last = Find("RightPanelOff")->WorldRect();
        return std::pair(bar.X + bar.Width - (last.X + last.Width), last.Width);
    };
    Screen::Resize(1366, 768);
    const auto [freshRoom, freshWidth] = layout(Open());
    Screen::Resize(1920, 1080);
    // The chapter opened again, in the wide window.
    const Ref<ChapterEditorScreen> screen = Open();
    Screen::Resize(1366, 768);
    const auto [room, width] = layout(screen);
    EXPECT_GE(room, 0) << "the last button ends inside the toolbar";
    EXPECT_NEAR(room, freshRoom, 1);
    EXPECT_NEAR(width, freshWidth, 0.5);
    Screen::Resize(1600, 900);
}

/// The toolbar's shown controls, and those of them that reach past its frame.
std::pair<QStringList, QStringList> ToolbarControls(const Ref<ChapterEditorScreen>& screen) {
    const Ref<SceneObject> bar = screen->Toolbar()->Owner();
    const Rect frame = bar->WorldRect();
    QStringList shown;
    QStringList outside;
    std::vector<Ref<SceneObject>> nodes = bar->Children();
    while (!nodes.empty()) {
        const Ref<SceneObject> node = nodes.back();
        nodes.pop_back();
        if (!node->IsActiveInHierarchy()) {
            continue;
        }
        if (const Rect rect = node->WorldRect(); rect.Width > 0) {
            shown << node->Name();
            constexpr double EDGE = 0.5;
            if (rect.X < frame.X - EDGE || rect.Y < frame.Y - EDGE ||
                rect.X + rect.Width > frame.X + frame.Width + EDGE ||
                rect.Y + rect.Height > frame.Y + frame.Height + EDGE) {
                outside << node->Name();
            }
        }
        for (const Ref<SceneObject>& child : node->Children()) {
            nodes.push_back(child);
        }
    }
    shown.sort();
    return {shown, outside};
}

// In the smallest window the editor opens and in a wide one, every kind of chapter shows all its toolbar's controls
// within the toolbar's frame, the translation's extra button and the read-only view's fewer ones alike.
TEST_F(ChapterEditor, EveryToolbarControlStaysWithinTheToolbarInEveryKindOfChapter) {
    const Ref<Chapter> chapter = New<Chapter>();
    chapter->Id = CHAPTER;
    chapter->BookId = 1;
    const struct {
        const char* Kind;
        ChapterEditorScreen::Settings Settings;
        Ref<EditorTranslationInfo> Translation;
    } kinds[] = {
        {"plain", {}, nullptr},
        {"translation", {}, New<EditorTranslationInfo>(chapter, nullptr, "Der Leuchtturm", "The Lighthouse")},
        {"read-only", ChapterEditorSettings::ReadonlyView(), nullptr},
    };
    for (const auto& kind : kinds) {
        QStringList wide;
        for (const auto [width, height] : {std::pair(1920, 1080), std::pair(1366, 768)}) {
            SCOPED_TRACE(std::string(kind.Kind) + " at " + std::to_string(width) + "x" + std::to_string(height));
            Screen::Resize(width, height);
            const Ref<ChapterEditorScreen> screen = Open(kind.Settings, kind.Translation);
            Step(0.3);
            Shot(QString("ChapterEditor toolbar %1 %2x%3").arg(kind.Kind).arg(width).arg(height));
            const auto [shown, outside] = ToolbarControls(screen);
            EXPECT_EQ(outside, QStringList());
            EXPECT_EQ(shown.contains("TranslateLog"), kind.Translation != nullptr);
            EXPECT_TRUE(shown.contains("RightPanelOff"));
            if (wide.isEmpty()) {
                wide = shown;
            } else {
                EXPECT_EQ(shown, wide) << "the narrow window hides none of the wide one's controls";
            }
        }
    }
    Screen::Resize(1600, 900);
}

TEST_F(ChapterEditor, AReadOnlyChapterSaysSoAndTakesNoEdits) {
    const Ref<ChapterEditorScreen> screen = Open(ChapterEditorSettings::ReadonlyView());
    EXPECT_TRUE(screen->Top()->TitleText().endsWith(" [" + Translate("#readonly").toUpper() + "]"));
    EXPECT_TRUE(Page()->CallsOf("init").at(0).Args.at(2).get<bool>());

    screen->InsertCommand("*choice");
    Page()->MoveCaret(3, "*zoom posX=5");
    Step(0.2);
    ASSERT_TRUE(ShownPanel(screen));
    ShownPanel(screen)->Write("*zoom posX=9");
    screen->CodePanel()->InsertAtCurrentPlace("—");
    for (const char* edit : {"insertAtCurrentRow", "insertAtCurrentPlace", "replaceCurrentRow", "getCurrentRow"}) {
        EXPECT_TRUE(Page()->CallsOf(edit).empty()) << edit;
    }
}

TEST_F(ChapterEditor, ThePanelOfTheCaretsRowRewritesThatRowKeepingItsIndentation) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->MoveCaret(4, "    *zoom posX=5");
    Step(0.2);
    const Ref<TestZoomPanel> panel = ShownPanel(screen);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Instruction->PosX, 5);
    EXPECT_EQ(panel->Screen, screen);
    EXPECT_EQ(screen->CurrentLine(), 5);

    panel->Write("*zoom posX=7");
    panel->Write("*zoom posX=8");
    const std::vector<std::pair<QString, int>> expected = {{"    *zoom posX=7", 4}, {"    *zoom posX=8", 4}};
    EXPECT_EQ(Written(), expected);

    for (const char* row : {"Mary: Hello", "*choice", "*label start"}) {
        Page()->MoveCaret(5, row);
        Step(0.2);
        EXPECT_FALSE(screen->RightPanel()->InstructionPanel()) << row;
    }
}

// The window draws the page's frame that shows a caret move before the move's panel is filled; moves that come faster
// than frames fill one panel, the last row's.
TEST_F(ChapterEditor, ACaretMovesPanelWaitsForTheNextFrameAndOnlyTheLastMoveIsFilled) {
    const Ref<ChapterEditorScreen> screen = Open();
    const int shown = screen->RightPanel()->PanelsShown();
    Page()->MoveCaret(2, "*zoom posX=5");
    Page()->MoveCaret(4, "    *zoom posX=6");
    Scene::Step(FRAME);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->RightPanel()->PanelsShown(), shown) << "no frame drawn yet";
    EXPECT_EQ(screen->CurrentLine(), 5) << "the screen knows the row at once";
    Step(0.2);
    ASSERT_TRUE(ShownPanel(screen));
    EXPECT_EQ(ShownPanel(screen)->Instruction->PosX, 6);
    EXPECT_EQ(screen->RightPanel()->PanelsShown(), shown + 1);
}

TEST_F(ChapterEditor, AWriteThatComesAfterTheCaretLeftItsRowIsDropped) {
    Allow("dropped");
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->MoveCaret(2, "*zoom posX=5");
    Step(0.2);
    const Ref<TestZoomPanel> first = ShownPanel(screen);
    ASSERT_TRUE(first);

    // The panel is gone: another row took its place.
    Page()->MoveCaret(6, "\t*zoom posX=1");
    Step(0.2);
    first->Write("*zoom posX=6");
    EXPECT_TRUE(Written().empty());

    // The caret moves between the panel's read of the row and its write.
    Page()->HoldRowAnswers();
    ShownPanel(screen)->Write("*zoom posX=2");
    Page()->MoveCaret(7, "*zoom posX=3");
    Page()->ReleaseRowAnswers();
    Step(0.2);
    EXPECT_TRUE(Written().empty());

    ShownPanel(screen)->Write("*zoom posX=4");
    const std::vector<std::pair<QString, int>> expected = {{"*zoom posX=4", 7}};
    EXPECT_EQ(Written(), expected);
}

TEST_F(ChapterEditor, WithTheRightPanelOffAMoveClearsItAndThePageWidens) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->MoveCaret(1, "*zoom posX=5");
    Step(0.2);
    ASSERT_TRUE(ShownPanel(screen));
    const auto center = screen->CodePanel()->Owner()->Parent();

    screen->OnEnableRightPanel(false);
    EXPECT_FLOAT_EQ(center->OffsetMax().X, EditorCenterPanel::EDITOR_MAIN_BORDER_MIN * EditorCenterPanel::UNITS);
    EXPECT_FALSE(screen->RightPanel()->Owner()->IsActiveSelf());
    Page()->MoveCaret(2, "*zoom posX=6");
    Step(0.2);
    EXPECT_FALSE(screen->RightPanel()->InstructionPanel());

    screen->OnEnableRightPanel(true);
    EXPECT_FLOAT_EQ(center->OffsetMax().X, EditorCenterPanel::EDITOR_MAIN_BORDER_FILL * EditorCenterPanel::UNITS);
}

TEST_F(ChapterEditor, BackWithChangesAsksAndNoDropsTheDraftAndOpensTheBook) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->ReportText("*label mine");
    // Cancel, and Escape, stay with the changes and give the keys back.
    for (const bool escape : {false, true}) {
        Tap("BackButton");
        WaitForDialog<ConfirmWithCancel>();
        EXPECT_FALSE(Page()->Listening);
        if (escape) {
            PressKey(Qt::Key_Escape);
        } else {
            Tap("CancelButton");
        }
        WaitUntilClosed<ConfirmWithCancel>();
        EXPECT_TRUE(IsScreen<ChapterEditorScreen>());
        EXPECT_TRUE(Page()->Listening);
        EXPECT_TRUE(screen->ScriptManager()->Modified());
    }
    Tap("BackButton");
    WaitForDialog<ConfirmWithCancel>();
    Tap("NoButton");
    WaitForScreen<BookDetailScreen>();
    EXPECT_FALSE(Get<EditorScriptManager>()->Modified());
}

// The server may answer a request of the chapter screen only once the author has left the chapter, as a request sent
// again after its time-out does: the import's dialog then opens over no other screen, and a way back that waited takes
// the author nowhere from where they have gone since.
TEST_F(ChapterEditor, ARequestAnsweredOnceTheChapterIsLeftOpensNothing) {
    const auto answered = [this] {
        WaitFor("the late answer", [this] {
            const auto requests = Server().Requests("editor-api/books/get");
            return std::all_of(requests.begin(), requests.end(), [](const auto& request) { return request.Status; });
        });
        Step(SETTLE_SECONDS);
    };
    Open();
    Server().Hang("editor-api/books/get", 1);
    Tap("Import");
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(HasDialog<ImportDialog>());
    Tap("BackButton");
    WaitForScreen<BookDetailScreen>();
    Server().Heal();
    answered();
    EXPECT_FALSE(HasDialog<ImportDialog>());

    Open();
    Server().Hang("editor-api/books/get", 1);
    Tap("BackButton");
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(IsScreen<ChapterEditorScreen>());
    Tap("BackButton");
    WaitForScreen<BookDetailScreen>();
    Tap("BackButton");
    WaitForScreen<BookScreen>();
    Server().Heal();
    answered();
    EXPECT_TRUE(IsScreen<BookScreen>());
}

// Each tool that the pointer reaches has a key too, heard wherever the keys are on the screen, and not over a dialog.
TEST_F(ChapterEditor, TheToolbarsKeysCheckPlayAndOpenTheirDialogs) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->ReportText("*label start\nMary: Hello\nMary: Bye");
    Page()->MoveCaret(1, "Mary: Hello");
    PressKey(Qt::Key_F7);
    WaitForDialog<Alert>();
    WaitForText(Translate("#validateOk"));
    PressKey(Qt::Key_F5);
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(screen->Toolbar()->IsPlaying()) << "not over a dialog";
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    PressKey(Qt::Key_F5);
    EXPECT_TRUE(screen->Toolbar()->IsPlaying());
    PressKey(Qt::Key_F5);
    EXPECT_FALSE(screen->Toolbar()->IsPlaying());
    PressKey(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(screen->Toolbar()->IsPlaying());
    PressKey(Qt::Key_F5);

    PressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    WaitForDialog<CharactersDialog>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<CharactersDialog>();
    PressKey(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    WaitForDialog<XliffDialog>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<XliffDialog>();
    EXPECT_TRUE(Page()->Listening);
    EXPECT_TRUE(IsScreen<ChapterEditorScreen>());
}

// F6 takes the keys from the page to the toolbar, where Tab walks and Return presses, and gives them back; a dialog
// opened from the ring gives them back to the ring. Escape in the page (where it closes nothing of the page's) and
// Escape or Alt+Left on the ring go back to the book, asking about changes; one that folds a list of the toolbar stays.
TEST_F(ChapterEditor, F6MovesTheKeysBetweenThePageAndTheToolbarAndEscapeLeaves) {
    const Ref<ChapterEditorScreen> screen = Open();
    const QString saved = screen->ScriptManager()->Text();
    const Ref<ScreenKeys> keys = Get<ScreenStructureManager>()->ScreenUiContainer()->GetComponent<ScreenKeys>();
    ASSERT_TRUE(keys);
    PressKey(Qt::Key_Tab);
    EXPECT_FALSE(keys->Ringed()) << "Tab is the page's";
    PressKey(Qt::Key_F6);
    Step();
    EXPECT_FALSE(Page()->Listening);
    ASSERT_TRUE(keys->Ringed());
    EXPECT_EQ(keys->Ringed()->Name(), "Save");
    for (const char* name : {"Background", "Music", "Ambient"}) {
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(keys->Ringed()) << name;
        EXPECT_EQ(keys->Ringed()->Name(), name);
    }
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    PressKey(Qt::Key_Return);
    WaitForDialog<SaveScriptDialog>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<SaveScriptDialog>();
    Step();
    ASSERT_TRUE(keys->Ringed()) << "the ring is back where it was";
    EXPECT_EQ(keys->Ringed()->Name(), "Save");
    EXPECT_FALSE(Page()->Listening);
    PressKey(Qt::Key_F6);
    Step();
    EXPECT_TRUE(Page()->Listening);
    EXPECT_FALSE(keys->Ringed());

    // Escape folds the answers' list first, from the page and from the ring.
    Page()->ReportText("*label mine");
    Tap("DropdownOptions");
    PressKey(Qt::Key_Escape);
    Page()->Raise("onEscape", JsonValue::array());
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(screen->Toolbar()->Owner()->FindDescendant("ContentContainer")->IsActiveSelf());
    EXPECT_FALSE(HasDialog<ConfirmWithCancel>());
    const struct {
        const char* way;
        bool ring;
        int key;
        Qt::KeyboardModifiers modifiers;
    } ways[] = {{"Escape in the page", false, Qt::Key_Escape, {}},
                {"Escape on the ring", true, Qt::Key_Escape, {}},
                {"Alt+Left on the ring", true, Qt::Key_Left, Qt::AltModifier}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        if (way.ring) {
            PressKey(Qt::Key_F6);
            Step();
        }
        PressKey(way.key, way.modifiers);
        if (!way.ring) {
            Page()->Raise("onEscape", JsonValue::array());
        }
        WaitForDialog<ConfirmWithCancel>();
        Step(SETTLE_SECONDS);
        PressKey(Qt::Key_Escape);
        WaitUntilClosed<ConfirmWithCancel>();
        EXPECT_TRUE(IsScreen<ChapterEditorScreen>());
        EXPECT_EQ(Page()->Listening, !way.ring);
        if (way.ring) {
            PressKey(Qt::Key_F6);
            Step();
        }
    }
    Page()->ReportText(saved);
    Page()->Raise("onEscape", JsonValue::array());
    WaitForScreen<BookDetailScreen>();
}

TEST_F(ChapterEditor, BackWithoutChangesLeavesAtOnce) {
    Open();
    Tap("BackButton");
    WaitForScreen<BookDetailScreen>();
    EXPECT_FALSE(HasDialog<ConfirmWithCancel>());
}

// Unsaved changes of an earlier run come back with the chapter, and a notice says so once, with their time.
TEST_F(ChapterEditor, ARestoredDraftIsSaidOnceWithTheTimeItWasWritten) {
    Ref<ChapterEditorScreen> screen = Open();
    ScriptSnapshot draft = *screen->ScriptManager()->Snapshot();
    draft.Text = "*label kept";
    Get<ScriptLocalStorage>()->Save(CHAPTER, draft);
    const QDateTime written = Get<ScriptLocalStorage>()->WrittenAt(CHAPTER);
    Tap("BackButton");
    WaitForScreen<BookDetailScreen>();

    screen = Open();
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(QLocale::c().toString(written.toLocalTime(), u"dd.MM.yyyy HH:mm")));
    EXPECT_EQ(screen->ScriptManager()->Text(), "*label kept");
    EXPECT_FALSE(Page()->Listening);
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(Page()->Listening);
    Step(1);
    EXPECT_FALSE(HasDialog<Alert>()) << "said once";
}

// A draft damaged on disk opens with U+FFFD where its bytes are not UTF-8, never silently: the notice names the line
// and the byte, and the file as it was is kept beside it.
TEST_F(ChapterEditor, ADamagedDraftOpensNamingItsLineAndByteAndIsKeptAsItWas) {
    Ref<ChapterEditorScreen> screen = Open();
    ScriptSnapshot draft = *screen->ScriptManager()->Snapshot();
    draft.Text = "*label kept\n*label cafX";
    const QString path = Get<ScriptLocalStorage>()->ResolveFilePath(CHAPTER);
    Get<ScriptLocalStorage>()->Save(CHAPTER, draft);
    Tap("BackButton");
    WaitForScreen<BookDetailScreen>();
    QByteArray bytes = Files::ReadAll(path);
    bytes.replace("cafX", "caf\xE9");
    Files::WritePrivate(path, bytes);

    screen = Open();
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#draftDamaged", {{"line", "2"}, {"byte", "0xE9"}, {"file", path + ".damaged"}})))
        << VisibleTexts().join(" | ").toStdString();
    EXPECT_EQ(screen->ScriptManager()->Text(), QString::fromUtf16(u"*label kept\n*label caf\uFFFD"));
    EXPECT_EQ(Files::ReadAll(path + ".damaged"), bytes);
    Shot("ChapterEditor damaged draft");
    Tap("OkButton");
    WaitUntilClosed<Alert>();
}

// A draft that its file no longer holds as written is never dropped unsaid: the notice names what is wrong, the file
// is kept as it was, and what cannot open leaves the chapter as the server holds it.
TEST_F(ChapterEditor, ADraftCutShortEmptyHalfACharacterOrUtf16IsSaidAndKept) {
    Ref<ChapterEditorScreen> screen = Open();
    const QString saved = screen->ScriptManager()->Text();
    ScriptSnapshot draft = *screen->ScriptManager()->Snapshot();
    draft.Text = "*label kept\n*label cafX \\ud800";
    const QString path = Get<ScriptLocalStorage>()->ResolveFilePath(CHAPTER);
    Get<ScriptLocalStorage>()->Save(CHAPTER, draft);
    const QByteArray written = Files::ReadAll(path);
    Tap("BackButton");
    WaitForScreen<BookDetailScreen>();
    QByteArray utf16 = "\xFF\xFE";
    for (const char16_t unit : QString::fromUtf8(written.mid(3)).toStdU16String()) {
        utf16 += char(unit & 0xFF);
        utf16 += char(unit >> 8);
    }
    // A draft of a line that no chapter holds, of a text past what the server stores, and of a file past any draft.
    draft.Text = "*label kept\n*vibr" + QString(" 1").repeated(3'000);
    Get<ScriptLocalStorage>()->Save(CHAPTER, draft);
    const QByteArray tokens = Files::ReadAll(path);
    draft.Text = QString(qsizetype(StoryLimits::MAX_SCRIPT_BYTES) + 1, u'a');
    Get<ScriptLocalStorage>()->Save(CHAPTER, draft);
    const QByteArray large = Files::ReadAll(path);
    const QByteArray huge = QByteArray(ScriptLocalStorage::MAX_DRAFT_BYTES + 1, ' ');
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* key;
        QString opens;
        const char* length = "";
        const char* megabytes = "";
    };
    const Case cases[] = {
        {"cut short", written.left(written.indexOf("cafX")), "#draftCutShort", saved},
        {"empty", "", "#draftEmpty", saved},
        {"a lone high half", QByteArray(written).replace("cafX", "caf\\ud800"), "#draftDamagedEscape",
         QString::fromUtf16(u"*label kept\n*label caf\uFFFD \\ud800")},
        {"a low half first", QByteArray(written).replace("cafX", "caf\\uDC00\\ud800"), "#draftDamagedEscape",
         QString::fromUtf16(u"*label kept\n*label caf\uFFFD\uFFFD \\ud800")},
        {"UTF-16", utf16, "#draftUtf16", saved},
        {"no snapshot", "\xEF\xBB\xBF[1, 2]", "#draftUnreadable", saved},
        {"no text", "\xEF\xBB\xBF{\"id\":1}", "#draftNoText", saved},
        {"a null text", "\xEF\xBB\xBF{\"id\":1,\"text\":null}", "#draftNoText", saved},
        {"a number for a text", "\xEF\xBB\xBF{\"id\":1,\"text\":5}", "#draftNoText", saved},
        {"a line of more tokens than the game reads", tokens, "#draftLineTooManyTokens", saved, "6005"},
        {"a text past what the server stores", large, "#draftTooLarge", saved, "", "4.1"},
        {"a file past any draft, never read", huge, "#draftTooLarge", saved, "", "32.1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Files::WritePrivate(path, test.bytes);
        screen = Open();
        WaitForDialog<Alert>();
        Shot(QString("ChapterEditor draft, ") + test.name);
        // Written with the language's decimal sign.
        const auto decimal = [](const char* number) {
            return QString(number).replace(u'.', Get<IL10nService>()->Lang() == Lang::RU ? u',' : u'.');
        };
        const QString escape = QString(test.key) == "#draftDamagedEscape"
                                   ? QString::fromLatin1(test.bytes.mid(test.bytes.indexOf("caf") + 3, 6))
                                   : QString();
        EXPECT_TRUE(Shows(Translate(test.key, {{"line", "2"},
                                               {"byte", escape},
                                               {"size", QString::number(test.bytes.size())},
                                               {"megabytes", decimal(test.megabytes)},
                                               {"limit", decimal("4.0")},
                                               {"length", test.length},
                                               {"file", path + ".damaged"}})))
            << VisibleTexts().join(" | ").toStdString();
        EXPECT_EQ(screen->ScriptManager()->Text(), test.opens);
        EXPECT_EQ(Files::ReadAll(path + ".damaged"), test.bytes);
        Tap("OkButton");
        WaitUntilClosed<Alert>();
        EXPECT_EQ(Files::ReadAll(path), test.bytes) << "untouched until the author types";
        Tap("BackButton");
        if (test.opens != saved) {
            WaitForDialog<ConfirmWithCancel>();
            Tap("NoButton");
        }
        WaitForScreen<BookDetailScreen>();
        QFile::remove(path + ".damaged");
    }
}

// Each damaged draft is kept under a name of its own: a later one never writes over the copy of an earlier one, and
// the same draft opened again is not kept twice.
TEST_F(ChapterEditor, EachDamagedDraftIsKeptUnderANameOfItsOwn) {
    Ref<ChapterEditorScreen> screen = Open();
    Tap("BackButton");
    WaitForScreen<BookDetailScreen>();
    const QString path = Get<ScriptLocalStorage>()->ResolveFilePath(CHAPTER);
    const QByteArray first = "\xEF\xBB\xBF{\"id\":1,\"text\":\"cut";
    const QByteArray second = "\xEF\xBB\xBF{\"id\":1}";
    const struct {
        QByteArray Draft;
        QString KeptAs;
    } openings[] = {{first, path + ".damaged"}, {second, path + ".damaged.2"}, {second, path + ".damaged.2"}};
    for (const auto& opening : openings) {
        Files::WritePrivate(path, opening.Draft);
        screen = Open();
        WaitForDialog<Alert>();
        EXPECT_TRUE(VisibleTexts().join(" ").contains(opening.KeptAs)) << VisibleTexts().join(" | ").toStdString();
        Tap("OkButton");
        WaitUntilClosed<Alert>();
        Tap("BackButton");
        WaitForScreen<BookDetailScreen>();
    }
    EXPECT_EQ(Files::ReadAll(path + ".damaged"), first);
    EXPECT_EQ(Files::ReadAll(path + ".damaged.2"), second);
    EXPECT_FALSE(QFile::exists(path + ".damaged.3"));
    QFile::remove(path + ".damaged");
    QFile::remove(path + ".damaged.2");
}

/// Holds every file that the process writes to `bytes` while it lives, as a full disk would hold a copy part way.
class FileSizeBound {
public:
    explicit FileSizeBound(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // A write past the bound fails with EFBIG rather than ending the process.
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit bound{.rlim_cur = bytes, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &bound);
    }
    ~FileSizeBound() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }
    FileSizeBound(const FileSizeBound&) = delete;
    FileSizeBound& operator=(const FileSizeBound&) = delete;

private:
    rlimit _before{};
    void (*_signal)(int) = nullptr;
};

// A draft that cannot be copied aside never keeps its chapter from opening: the chapter opens as saved, the author is
// told where the draft still is and why it could not be kept, and no half-made copy is left behind.
TEST_F(ChapterEditor, ADraftThatCannotBeKeptAsideOpensTheChapterAsSavedAndSaysWhy) {
    Ref<ChapterEditorScreen> screen = Open();
    const QString saved = screen->ScriptManager()->Text();
    ScriptSnapshot draft = *screen->ScriptManager()->Snapshot();
    Tap("BackButton");
    WaitForScreen<BookDetailScreen>();
    const QString path = Get<ScriptLocalStorage>()->ResolveFilePath(CHAPTER);
    // One that does not read, and one that reads but whose line no chapter holds, each larger than the disk takes.
    draft.Text = "*label kept\n*label " + QString(1'500'000, u'a');
    Get<ScriptLocalStorage>()->Save(CHAPTER, draft);
    const QByteArray longLine = Files::ReadAll(path);
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char* Key;
    } cases[] = {
        {"cut short", longLine.left(longLine.size() - 4), "#draftCutShort"},
        {"a line too long", longLine, "#draftLineTooLong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Files::WritePrivate(path, c.Bytes);
        {
            const FileSizeBound full(1 << 20);
            screen = Open();
            WaitForDialog<Alert>();
        }
        const QString text = VisibleTexts().join(" ");
        EXPECT_TRUE(text.contains(Translate(
            c.Key, {{"line", "2"}, {"size", QString::number(c.Bytes.size())}, {"length", "1500007"}, {"file", path}})))
            << text.toStdString();
        EXPECT_TRUE(text.contains(Translate("#draftNotKept", {{"reason", "File too large"}}))) << text.toStdString();
        EXPECT_EQ(screen->ScriptManager()->Text(), saved);
        EXPECT_FALSE(QFile::exists(path + ".damaged")) << "no copy made in part";
        EXPECT_EQ(Files::ReadAll(path), c.Bytes) << "the draft stays where it was";
        Shot(QString("ChapterEditor draft not kept, ") + c.Name);
        Tap("OkButton");
        WaitUntilClosed<Alert>();
        Tap("BackButton");
        WaitForScreen<BookDetailScreen>();
    }
    QFile::remove(path);
}

// Typed and undone back to the saved text, the chapter has no changes: the mark goes, and leaving asks nothing.
TEST_F(ChapterEditor, ATextUndoneBackToTheSavedOneIsUnmodifiedAndLeavesWithoutAQuestion) {
    const Ref<ChapterEditorScreen> screen = Open();
    const QString saved = screen->ScriptManager()->Text();
    const QString mark = "[" + Translate("#modified").toUpper() + "]";
    Page()->ReportText(saved + "x");
    EXPECT_TRUE(screen->Top()->TitleText().contains(mark));
    Page()->ReportText(saved);
    EXPECT_FALSE(screen->ScriptManager()->Modified());
    EXPECT_FALSE(screen->Top()->TitleText().contains(mark)) << screen->Top()->TitleText().toStdString();
    Tap("BackButton");
    WaitForScreen<BookDetailScreen>();
    EXPECT_FALSE(HasDialog<ConfirmWithCancel>());
}

TEST_F(ChapterEditor, LeavingTheChapterFreesItsScreenAndPanelsEachTime) {
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        std::vector<std::pair<const char*, WeakRef<Object>>> parts;
        {
            const Ref<ChapterEditorScreen> screen = Open();
            Page()->MoveCaret(3, "*zoom posX=5");
            Step(0.2);
            ASSERT_TRUE(ShownPanel(screen));
            parts = {{"screen", screen},
                     {"code panel", screen->CodePanel()},
                     {"left panel", screen->LeftPanel()},
                     {"right panel", screen->RightPanel()},
                     {"row panel", ShownPanel(screen)},
                     {"toolbar", screen->Toolbar()},
                     {"top panel", screen->Top()},
                     {"screen object", screen->Owner()}};
        }
        Tap("BackButton");
        WaitForScreen<BookDetailScreen>();
        Step(0.5);
        for (const auto& [name, part] : parts) {
            // Destroyed is not enough: the memory goes only once nothing holds the object.
            EXPECT_EQ(part.Lock().Get(), nullptr) << "the " << name << " outlived the chapter";
        }
    }
}

class ChapterEditorAsEditor : public ChapterEditor {
protected:
    UserRole Role() const override { return UserRole::EDITOR; }
};

TEST_F(ChapterEditorAsEditor, TheSaveDialogHasNoPublishSwitchAndCutsTheDescription) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->ReportText("*label mine");
    const Ref<SaveScriptDialog> dialog = OpenSaveDialog();
    EXPECT_FALSE(Page()->Listening);
    EXPECT_FALSE(dialog->PublishToggle()->Owner()->IsActiveInHierarchy());
    EXPECT_FALSE(dialog->VersionsDropdown()->Interactable());

    dialog->DescriptionInput()->SetText(QString(300, 'd'));
    EXPECT_EQ(dialog->DescriptionInput()->Text(), QString(255, 'd'));
    const int before = screen->ScriptManager()->VersionIndex();
    Tap("SaveButton");
    WaitFor("the save", [screen, before] { return screen->ScriptManager()->VersionIndex() > before; });
    // Once the dialog has gone.
    WaitUntilClosed<SaveScriptDialog>();
    EXPECT_TRUE(Page()->Listening);
    EXPECT_FALSE(screen->ScriptManager()->Modified());
    EXPECT_EQ(screen->Top()->TitleText(), "2.7 The Storm, v" + QString::number(before + 1));
}

// A save that the server refuses, or a text that it would hold otherwise than sent, is not called saved: the alert says
// why, and the title keeps the mark of changes.
TEST_F(ChapterEditor, ASaveThatIsNotStoredSaysWhyAndStaysModified) {
    const Ref<ChapterEditorScreen> screen = Open();
    QString tooManyTokens = "Mary: Hi\n*x";
    for (int i = 0; i < 2'000; ++i) {
        tooManyTokens += " a";
    }
    Page()->ReportText(tooManyTokens);
    const int before = screen->ScriptManager()->VersionIndex();
    Allow("Api Request error");
    Allow("EditorApiClient request error");
    OpenSaveDialog();
    Tap("SaveButton");
    WaitForDialog<Alert>();
    WaitForText(Translate("#chapterRefused",
                          {{"reason", "line 2 holds more tokens than the game reads in a line: at most 2000"}}));
    Shot("ChapterNotSavedRefused");
    Tap("OkButton");
    WaitFor("the keys back", [] { return Page()->Listening; });
    EXPECT_TRUE(screen->ScriptManager()->Modified());
    EXPECT_EQ(screen->ScriptManager()->VersionIndex(), before);
    EXPECT_TRUE(screen->Top()->TitleText().endsWith("[" + Translate("#modified").toUpper() + "]"))
        << screen->Top()->TitleText().toStdString();

    // In the author's language.
    Get<IL10nService>()->SetLang(Lang::RU);
    Page()->ReportText("Mary: Hi\nMary: there");
    Server().Answer("editor-api/scripts/save",
                    {{"conflicting", false}, {"current", {{"id", 900}, {"index", 77}, {"text", "Mary: Hi"}}}}, 1);
    OpenSaveDialog();
    Tap("SaveButton");
    WaitForDialog<Alert>();
    WaitForText("Сервер сохранил главу не такой, какой она была отправлена: в ней 8 знаков из 20 отправленных. Ваш "
                "текст остаётся здесь, несохранённым, и в локальном черновике: сохраните его ещё раз.");
    Shot("ChapterNotSavedCut");
    Tap("OkButton");
    Get<IL10nService>()->SetLang(Lang::EN);
    EXPECT_TRUE(screen->ScriptManager()->Modified());
    EXPECT_EQ(screen->ScriptManager()->Text(), "Mary: Hi\nMary: there");
}

// A server too busy to take the text now, or one that takes no text this large, leaves it modified and in its draft,
// and the alert says which, in the author's language.
TEST_F(ChapterEditor, ASaveTheServerCannotTakeSaysWhetherItIsBusyOrTheTextTooLargeAndKeepsTheDraft) {
    const Ref<ChapterEditorScreen> screen = Open();
    Allow("Api Request error");
    Allow("EditorApiClient request error");
    Allow("Unknown ApiClient Exception");
    const struct {
        int Status;
        Lang Language;
        QString Text;
    } cases[] = {
        {503, Lang::EN, Translate("#eServerBusy", {{"seconds", "1"}})},
        {413, Lang::EN, Translate("#eRequestTooLarge")},
        {503, Lang::RU,
         "Сервер сейчас занят и не смог это принять. Введённое вами сохранено здесь: попробуйте ещё раз "
         "через 1 с."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Status);
        Get<IL10nService>()->SetLang(test.Language);
        const QString text = "Mary: Hi " + QString::number(test.Status) + EnumName(test.Language);
        Page()->ReportText(text);
        const int before = screen->ScriptManager()->VersionIndex();
        Server().FailHttp("editor-api/scripts/save", test.Status);
        OpenSaveDialog();
        Tap("SaveButton");
        WaitForDialog<Alert>();
        WaitForText(test.Text);
        Shot(QString("ChapterNotTaken%1%2").arg(test.Status).arg(EnumName(test.Language)));
        Tap("OkButton");
        WaitUntilClosed<Alert>();
        Server().Heal();
        EXPECT_TRUE(screen->ScriptManager()->Modified());
        EXPECT_EQ(screen->ScriptManager()->VersionIndex(), before);
        Step(11);
        const Ref<ScriptSnapshot> draft = Get<ScriptLocalStorage>()->Load(CHAPTER);
        ASSERT_TRUE(draft);
        EXPECT_EQ(draft->Text, text) << "the draft holds what was sent";
    }
    Get<IL10nService>()->SetLang(Lang::EN);
}

TEST_F(ChapterEditor, CtrlSOpensTheSaveDialogOnceAndNotOverAnotherDialogWithItsDescriptionTakingTheKeys) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->ReportText("Mary: A new line");
    const int asked = Server().Count("editor-api/scripts/currentRevision");
    PressKey(Qt::Key_S, Qt::ControlModifier);
    PressKey(Qt::Key_S, Qt::ControlModifier);
    const Ref<SaveScriptDialog> dialog = WaitForDialog<SaveScriptDialog>();
    EXPECT_FALSE(Page()->Listening);
    PressKey(Qt::Key_S, Qt::ControlModifier);
    Step(1);
    EXPECT_EQ(Server().Count("editor-api/scripts/currentRevision"), asked + 1);
    EXPECT_EQ(Dialogs()->GetNewestOpenDialog<SaveScriptDialog>(), dialog);
    // What changed takes the keys at once.
    Type("pan");
    EXPECT_EQ(dialog->DescriptionInput()->Text(), "pan");
}

TEST_F(ChapterEditor, AnAdminPublishesAfterTheSaveAndTheConfirmation) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->ReportText("Mary: A new line");
    const Ref<SaveScriptDialog> dialog = OpenSaveDialog();
    ASSERT_TRUE(dialog->PublishToggle()->Owner()->IsActiveInHierarchy());
    EXPECT_FALSE(dialog->PublishToggle()->IsOn());
    dialog->PublishToggle()->SetIsOn(true);
    EXPECT_TRUE(dialog->VersionsDropdown()->Interactable());
    // A script without findings has no title for them standing over nothing.
    EXPECT_FALSE(Shows(Translate("#saveScriptFindings")));
    // The switch's knob has slid across before the picture.
    Step(0.5);
    Shot("SaveScriptDialogPublish");
    Tap("SaveButton");
    WaitForDialog<Confirm>();
    Tap("YesButton");
    WaitForDialog<Alert>();
    WaitForText(Translate("#publishOK"));
    Tap("OkButton");
    WaitFor("the keys back", [] { return Page()->Listening; });
}

// An author without a mouse: Ctrl+S, what changed, Tab to the switch, Space, Tab to the version, Ctrl+Return, Return
// on the question, and Return on the alert, which says what was published; the code page has its keys back.
TEST_F(ChapterEditor, AKeyboardAloneSavesAndPublishes) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->ReportText("Mary: By keys");
    PressKey(Qt::Key_S, Qt::ControlModifier);
    const Ref<SaveScriptDialog> dialog = WaitForDialog<SaveScriptDialog>();
    Type("Typed, not clicked");
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Space);
    PressKey(Qt::Key_Tab);
    EXPECT_TRUE(dialog->PublishToggle()->IsOn());
    EXPECT_EQ(dialog->KeyStop(), SaveScriptDialog::Stop::VERSION);
    EXPECT_TRUE(dialog->VersionsDropdown()->Owner()->View().Read<bool>("keyFocus"));
    Step(0.5);
    Shot("SaveScriptDialogByKeys");
    PressKey(Qt::Key_Return, Qt::ControlModifier);
    WaitForDialog<Confirm>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Return);
    WaitForDialog<Alert>();
    WaitForText(Translate("#publishOK"));
    EXPECT_EQ(Server().Last("editor-api/scripts/publish").Param("description"), "Typed, not clicked");
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Return);
    WaitFor("the keys back", [] { return Page()->Listening; });
    EXPECT_FALSE(screen->ScriptManager()->Modified());
}

// The code page's process may end, as when the machine runs out of memory: the page that loads again gets the text the
// program holds and the caret its row, the draft stays as it was, and the author is told.
TEST_F(ChapterEditor, ACodePageThatStartsAgainGetsTheHeldTextAndCaretAndTheAuthorIsTold) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->ReportText("*label start\nMary: Hello\nElias: Hi");
    Page()->MoveCaret(2, "Elias: Hi");
    const size_t inits = Page()->CallsOf("init").size();

    Page()->Restart();
    ASSERT_EQ(Page()->CallsOf("init").size(), inits + 1);
    const std::vector<JsonValue> args = Page()->CallsOf("init").back().Args;
    EXPECT_EQ(args.at(0), "*label start\nMary: Hello\nElias: Hi");
    EXPECT_EQ(args.at(2), Page()->CallsOf("init").front().Args.at(2)) << "read-only as before";
    EXPECT_EQ(args.at(4), Page()->CallsOf("init").front().Args.at(4)) << "the same font";
    WaitFor("the caret's row", [] {
        const auto moves = Page()->CallsOf("goToRow");
        return !moves.empty() && moves.back().Args.at(0) == 2;
    });
    EXPECT_TRUE(screen->ScriptManager()->Modified());
    EXPECT_EQ(screen->ScriptManager()->Text(), "*label start\nMary: Hello\nElias: Hi");

    WaitForDialog<Alert>();
    WaitForText(Translate("#codePageRestarted"));
    EXPECT_FALSE(Page()->Listening);
    Tap("OkButton");
    WaitFor("the keys back", [] { return Page()->Listening; });
}

TEST_F(ChapterEditor, ClosingTheSaveDialogSavesNothingAndGivesTheKeysBack) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->ReportText("*label mine");
    OpenSaveDialog();
    Tap("CloseButton");
    WaitUntilClosed<SaveScriptDialog>();
    EXPECT_TRUE(Page()->Listening);
    EXPECT_TRUE(screen->ScriptManager()->Modified());
}

TEST_F(ChapterEditor, ACleanScriptValidatesOkAndAFaultyOneGoesToItsFirstFinding) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->ReportText("*label start\nMary: Hello");
    Tap("BugCheck");
    WaitForDialog<Alert>();
    WaitForText(Translate("#validateOk"));
    Tap("OkButton");

    Page()->ReportText("*label start\n*goto nowhere");
    Tap("BugCheck");
    WaitFor("the findings", [] { return !Page()->CallsOf("goToRow").empty(); });
    EXPECT_EQ(Page()->CallsOf("goToRow").back().Args.at(0).get<int>(), 1);
    EXPECT_FALSE(HasDialog<Alert>());
}

// A picture beside a counter that never ends changes the story on every pass and still never waits: the check tells
// the jump, and the play stops with the game's reason instead of standing still.
TEST_F(ChapterEditor, APictureBesideACounterThatNeverEndsIsToldByTheCheckAndStopsThePlay) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->ReportText("*label top\n*background bHouse\n*set $n = $n + 1\n*goto top");
    PressKey(Qt::Key_F7);
    WaitFor("the findings", [] { return !Page()->CallsOf("goToRow").empty(); });
    Step(SETTLE_SECONDS);
    const QString jump = Translate("#findingJumpComesRoundWithoutALineThatWaitsForTheReader", {{"label", "top"}});
    EXPECT_TRUE(VisibleTexts().join('\n').contains(jump)) << VisibleTexts().join(" | ").toStdString();
    Shot("ChapterEditor check of a picture loop that never waits");

    // Its way round asks nothing of the counter: the play stops at the jump.
    Allow("endless loop: the script never waits, line: 4");
    PressKey(Qt::Key_F5);
    WaitForDialog<Alert>(60);
    const QString reason = Translate("#findingStoryComesRoundHereAgainAndAgainWithoutALineThatWaitsForTheReader");
    EXPECT_TRUE(Shows(Translate("#playStoppedAtLine", {{"line", "4"}, {"finding", reason}})))
        << VisibleTexts().join(" | ").toStdString();
    Shot("ChapterEditor play of a picture loop that never waits");
    Tap("OkButton");
    WaitUntilClosed<Alert>();
}

TEST_F(ChapterEditor, TheRightPanelSwitchIsStoredAndRestsDuringAPlayTest) {
    StoredSettings::SetInt(EditorTopPanel::RIGHT_PANEL_ENABLED, 0);
    const Ref<ChapterEditorScreen> screen = Open();
    EXPECT_FALSE(screen->IsRightPanelEnabled());

    Tap("RightPanelOff");
    EXPECT_TRUE(screen->IsRightPanelEnabled());
    EXPECT_EQ(StoredSettings::GetInt(EditorTopPanel::RIGHT_PANEL_ENABLED), 1);

    Tap("RightPanelOff");
    EXPECT_FALSE(screen->IsRightPanelEnabled());
    Tap("Play");
    EXPECT_TRUE(screen->Toolbar()->IsPlaying());
    EXPECT_TRUE(screen->IsRightPanelEnabled());
    Tap("RightPanelOff");
    EXPECT_EQ(StoredSettings::GetInt(EditorTopPanel::RIGHT_PANEL_ENABLED), 0);
    screen->Toolbar()->ShowStopState();
    EXPECT_FALSE(screen->IsRightPanelEnabled());
}

TEST_F(ChapterEditor, AReadOnlyToolbarHidesTheEditingButtons) {
    const Ref<ChapterEditorScreen> screen = Open(ChapterEditorSettings::ReadonlyView());
    const Ref<SceneObject> bar = screen->Toolbar()->Owner();
    for (const char* name : {"Save", "Background", "Music", "Ambient", "Sound", "Item", "DropdownOptions"}) {
        EXPECT_FALSE(bar->FindDescendant(name)->IsActiveSelf()) << name;
    }
    for (const char* name : {"Search", "Play", "BugCheck", "Statistic", "Xliff"}) {
        EXPECT_TRUE(bar->FindDescendant(name)->IsActiveSelf()) << name;
    }
}

TEST_F(ChapterEditor, TheAnswerKindsInsertAnOptionOrAChoiceBlock) {
    Open();
    Tap("DropdownOptions");
    Tap("Choice");
    Tap("DropdownOptions");
    Tap("AnswerText");
    std::vector<std::string> inserted;
    for (const FakeWebView::Call& call : Page()->CallsOf("insertAtCurrentRow")) {
        inserted.push_back(call.Args.at(0).get<std::string>());
    }
    EXPECT_EQ(inserted, (std::vector<std::string>{"*choice", "*end", "*option"}));
}

// A long text that the program puts in (an import) goes to the page in pieces, a call each, that never split a
// character; the page puts it in whole with the last one, and the program's copy follows.
TEST_F(ChapterEditor, ALongTextGoesToThePageInPiecesAndInWhole) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->KeepText();
    const qsizetype piece = EditorCodePanel::PIECE_CHARACTERS;
    // Lines of a thousand characters, as a long line is refused.
    const QString lines = QString(QString(999, u'x') + u'\n').repeated(piece / 1000 + 1).left(piece - 1);
    const QString text = lines + "\U0001F30A" + QString("Mary: Hi\n").repeated(30000);
    screen->CodePanel()->InsertAtCurrentRow(text);
    WaitFor("the long text", [] { return !Page()->CallsOf("insertAtCurrentRow").empty(); });
    QString sent;
    for (const FakeWebView::Call& call : Page()->CallsOf("gather")) {
        const QString part = QString::fromStdString(call.Args.at(2).get<std::string>());
        EXPECT_LE(part.size(), piece);
        sent += part;
    }
    EXPECT_EQ(Page()->CallsOf("gather").size(), 2U);
    EXPECT_EQ(Page()->CallsOf("gather").at(0).Args.at(2).get<std::string>().size(), size_t(piece - 1))
        << "a character of two halves was split";
    sent += QString::fromStdString(Page()->CallsOf("insertAtCurrentRow").at(0).Args.at(0).get<std::string>());
    EXPECT_EQ(sent, text);
    EXPECT_TRUE(Page()->Text().contains(text));
    WaitFor("the program's copy", [screen] { return screen->CodePanel()->Text() == Page()->Text(); });
}

// The screen reads the page's copy where it needs the text (a draft, a save, the navigation), so that a key in a long
// chapter changes the copy where it stands rather than copying it whole for whoever held it.
TEST_F(ChapterEditor, AKeyInALongChapterCopiesItsTextForNobody) {
    const Ref<ChapterEditorScreen> screen = Open();
    QString text = QString("Mary: Hi\n").repeated(100000);
    Page()->ReportText(text);
    std::set<const QChar*> buffers;
    for (int key = 0; key < 20; ++key) {
        text[key * 9] = u'W';
        Page()->ReportText(text);
        buffers.insert(screen->CodePanel()->Text().constData());
    }
    EXPECT_LE(buffers.size(), 3U) << "the keys copied the text";
    EXPECT_EQ(screen->ScriptManager()->Text(), text);
    EXPECT_EQ(screen->ScriptManager()->Snapshot()->Text, text);
    EXPECT_TRUE(screen->ScriptManager()->Modified());
}

// A full pass of the script engine's collector over the chapter screen takes milliseconds: it waits for the author's
// pause, and comes once for each pause, whether it followed keys or caret moves.
TEST_F(ChapterEditor, TheScriptEnginesGarbageIsCollectedOnceTheAuthorPausesNeverBetweenKeys) {
    Open();
    Step(ChapterEditorScreen::AUTHOR_PAUSE_SECONDS * 2);
    const int before = Scene::ScriptCollections();
    // Each key, as the page reports it: the change, then the caret's row.
    QString row = "Mary: Hi";
    for (int key = 0; key < 30; ++key) {
        row += u'a';
        Page()->ReportText(row);
        Page()->MoveCaret(0, row);
        Step(0.1);
    }
    EXPECT_EQ(Scene::ScriptCollections(), before) << "collected while the author typed";
    Step(ChapterEditorScreen::AUTHOR_PAUSE_SECONDS + 0.1);
    EXPECT_EQ(Scene::ScriptCollections(), before + 1);
    Step(ChapterEditorScreen::AUTHOR_PAUSE_SECONDS * 4);
    EXPECT_EQ(Scene::ScriptCollections(), before + 1) << "collected again with nothing typed";

    for (int row = 0; row < 5; ++row) {
        Page()->MoveCaret(row, "Hi");
        Step(0.2);
    }
    EXPECT_EQ(Scene::ScriptCollections(), before + 1) << "collected while the caret moved";
    Step(ChapterEditorScreen::AUTHOR_PAUSE_SECONDS + 0.1);
    EXPECT_EQ(Scene::ScriptCollections(), before + 2);
}

// A save checks the program's copy against the page's text by its length and sum: the whole text crosses only where
// they differ, and then the page's text is the one saved.
TEST_F(ChapterEditor, ASaveReadsThePagesWholeTextOnlyWhereTheCopyDiffers) {
    const Ref<ChapterEditorScreen> screen = Open();
    Allow("the program's copy of the page's text differed");
    for (const bool differs : {false, true}) {
        SCOPED_TRACE(differs ? "a copy that differs" : "a copy as the page's");
        Page()->ReportText(differs ? "Mary: Hi\nElias: Ho" : "Mary: Hi");
        if (differs) {
            Page()->SetTextUnreported("Mary: Hi\nElias: Ho!");
        }
        const size_t reads = Page()->CallsOf("getText").size();
        const int before = screen->ScriptManager()->VersionIndex();
        OpenSaveDialog();
        Tap("SaveButton");
        WaitFor("the save", [screen, before] { return screen->ScriptManager()->VersionIndex() > before; });
        WaitUntilClosed<SaveScriptDialog>();
        EXPECT_EQ(Page()->CallsOf("getText").size(), reads + (differs ? 1 : 0));
        EXPECT_EQ(screen->CodePanel()->Text(), Page()->ReportedText());
        EXPECT_EQ(screen->ScriptManager()->Text(), Page()->ReportedText());
    }
}

TEST_F(ChapterEditor, TheSaveDialogListsTheScriptsFindingsUnderTheirTitle) {
    Open();
    Page()->ReportText("Hello\n*goto nowhere");
    const Ref<SaveScriptDialog> dialog = OpenSaveDialog();
    WaitFor("the finding", [dialog] { return bool(dialog->Owner()->GetComponentInChildren<ValidateItemPanel>()); });
    EXPECT_TRUE(Shows(Translate("#saveScriptFindings")));
}

// Ten times the findings make no more rows: the list makes those near its view, and the last finding is reached by its
// bar; the chapter is saved as with none.
TEST_F(ChapterEditor, TheSaveDialogMakesOnlyTheFindingRowsInViewAndStillSaves) {
    const Ref<ChapterEditorScreen> screen = Open();
    std::vector<int> rowsMade;
    for (const int count : {1'000, 10'000}) {
        SCOPED_TRACE(count);
        Page()->ReportText(QStringList(count, "*goto nowhere").join('\n'));
        const Ref<SaveScriptDialog> dialog = OpenSaveDialog();
        const auto scroll = dialog->Owner()->FindDescendant("ValidateScroller")->GetComponent<ScrollView>();
        Step(1);
        const auto shown = [scroll] {
            std::vector<Ref<SceneObject>> rows;
            for (const Ref<SceneObject>& row : scroll->Content()->Children()) {
                if (row->IsActiveSelf()) {
                    rows.push_back(row);
                }
            }
            std::ranges::sort(rows, {}, [](const Ref<SceneObject>& row) { return row->View().Read<float>("y"); });
            return rows;
        };
        const auto text = [](const Ref<SceneObject>& row) {
            return row->FindDescendant("Text")->GetComponent<UILabel>()->Text();
        };
        ASSERT_FALSE(shown().empty());
        EXPECT_TRUE(text(shown().front()).startsWith("[1] ")) << text(shown().front()).toStdString();
        const Rect list = scroll->Owner()->WorldRect();
        // The bar at the list's right edge, from the top to the bottom in one move.
        Drag({list.X + list.Width - 2, list.Y + list.Height - 2}, {list.X + list.Width - 2, list.Y + 2});
        Step(0.5);
        EXPECT_TRUE(text(shown().back()).startsWith(QString("[%1] ").arg(count))) << text(shown().back()).toStdString();
        rowsMade.push_back(int(scroll->Content()->Children().size()));

        const int before = screen->ScriptManager()->VersionIndex();
        Tap("SaveButton");
        WaitFor("the save", [screen, before] { return screen->ScriptManager()->VersionIndex() > before; });
        WaitUntilClosed<SaveScriptDialog>();
        EXPECT_FALSE(screen->ScriptManager()->Modified());
    }
    EXPECT_LT(rowsMade.back(), 60);
    EXPECT_LE(rowsMade.back(), rowsMade.front() + 2) << "ten times the findings";
}

TEST(SaveScriptDialog, ListsTheVersionsNewestFirstAndKeepsAListedRevisionsVersion) {
    const std::vector<VersionItemConfig> versions = {{3, "Three"}, {5, "New phone UI"}, {4, "Four"}};
    const OrderedMap<QString, QString> options = SaveScriptDialog::VersionOptions(versions);
    QStringList keys;
    for (const auto& [key, text] : options) {
        keys << key;
    }
    EXPECT_EQ(keys, QStringList({"5", "4", "3"}));
    EXPECT_EQ(*options.Find("5"), "[5] - New phone UI");

    ScriptRevision listed;
    listed.EngineVersion = 4;
    ScriptRevision gone;
    gone.EngineVersion = 9;
    EXPECT_EQ(SaveScriptDialog::SelectedVersionKey(versions, nullptr), "5");
    EXPECT_EQ(SaveScriptDialog::SelectedVersionKey(versions, &listed), "4");
    EXPECT_EQ(SaveScriptDialog::SelectedVersionKey(versions, &gone), "5");
}

TEST(SaveScriptDialog, AFindingsRowShowsItsLineFromOneAndCutsLongTexts) {
    EXPECT_EQ(ValidateItemPanel::RowText(RowAnnotation::Error(0, QString(150, 'x')), 100),
              "[1] " + QString(100, 'x') + "...");
    EXPECT_EQ(ValidateItemPanel::RowText(RowAnnotation::Warning(6, "No label"), 100), "[7] No label");
}

TEST(CodePage, KeepsARowsIndentationAndSendsAnnotationsAsOneList) {
    const std::pair<const char*, const char*> rows[] = {
        {"    *background a", "    "}, {"*background a", ""}, {"\t*background a", "\t"}, {"  \t x", "  \t "}};
    for (const auto& [row, indentation] : rows) {
        EXPECT_EQ(EditorCodePanel::Indentation(row), indentation) << row;
    }
    const JsonValue list = EditorCodePanel::AnnotationsJson(
        {RowAnnotation::Error(2, "No label"), RowAnnotation::Warning(5, "Long phrase")});
    EXPECT_EQ(list, JsonValue::parse(R"([{"line":2,"text":"No label","type":"error"},)"
                                     R"({"line":5,"text":"Long phrase","type":"warning"}])"));
}

} // namespace
} // namespace Taleon::Editor

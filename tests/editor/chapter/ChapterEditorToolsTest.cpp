#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/base/ui/ScreenKeys.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/chapter/ChapterScreenTest.h"
#include "editor/chapter/service/TestVariablesService.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/chapter/ui/EditorTopPanel.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/script/model/ScriptRecords.h"
#include "editor/script/service/ChapterEditorService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/support/EditorTest.h"
#include "editor/translation/ui/XliffDialogs.h"
#include "engine/state/StoredKeys.h"
#include "engine/state/StoryState.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/scene/StoryView.h"
#include "game/story/suggest/SuggestTranslationDialog.h"
#include "platform/device/Application.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Sprite.h"
#include "platform/storage/StoredSettings.h"
#include "resources/audio/AudioManager.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"
#include "ui/screens/ScreenStructureManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

/// Twelve lines before a branch on a variable, so that a run from line 12 starts at the branch.
const QString SCRIPT = "*music name=mKeeper\n"
                       "@author Line two.\n@author Line three.\n@author Line four.\n@author Line five.\n"
                       "@author Line six.\n@author Line seven.\n@author Line eight.\n@author Line nine.\n"
                       "@author Line ten.\n@author Line eleven.\n"
                       "*if $gold > 5\n"
                       "    @author Rich.\n"
                       "*end\n"
                       "@author The end.";

class PlayTest : public ChapterScreenTest {
protected:
    void SetUp() override {
        StoredSettings::DeleteKey(EditorTopPanel::RIGHT_PANEL_ENABLED);
        StoredSettings::DeleteKey(EditorCodePanel::TEXT_SCALE_KEY);
        StartAs(UserRole::ADMIN);
    }

    Ref<ChapterEditorScreen> Open(int bookId = 1, int index = 1, const QString& script = SCRIPT) {
        const Ref<ChapterEditorScreen> screen =
            OpenChapter({.Id = 101, .BookId = bookId, .Index = index, .Title = "The Last Ferry"});
        Page()->ReportText(script);
        Step(0.2);
        return screen;
    }

    /// The lines that the page was asked to mark, in order.
    static std::vector<int> Marked() {
        std::vector<int> lines;
        for (const FakeWebView::Call& call : Page()->CallsOf("showLineMarker")) {
            lines.push_back(call.Args.at(0).get<int>());
        }
        return lines;
    }

    /// F5 pressed on the chapter: the play started, the keys lent to it. Gives the screen's keys.
    Ref<ScreenKeys> PlayByKeys(const Ref<ChapterEditorScreen>& screen) {
        const Ref<ScreenKeys> keys = Get<ScreenStructureManager>()->ScreenUiContainer()->GetComponent<ScreenKeys>();
        PressKey(Qt::Key_F5);
        WaitForPlayer(screen);
        return keys;
    }

    /// Taps the play on by keys, half a second apart, until `done` or ten taps: Space, or Space and Return by turns.
    void TapByKeysUntil(const std::function<bool()>& done, bool spaceAndReturn = false) {
        for (int taps = 0; taps < 10 && !done(); ++taps) {
            PressKey(spaceAndReturn && taps % 2 == 1 ? Qt::Key_Return : Qt::Key_Space);
            Step(0.5);
        }
    }

    void WaitForPlayer(const Ref<ChapterEditorScreen>& screen) {
        WaitFor("the player", [screen] { return bool(screen->RightPanel()->PlayerView()); }, 60);
        WaitFor("the first line", [] { return !Marked().empty(); });
        Step(1);
    }

    /// Plays the chapter, tapping on, until the play ends with the alert that names the jump on row 3.
    void ExpectGivenUpAtTheJumpOnRow3(const Ref<ChapterEditorScreen>& screen) {
        Tap("Play");
        WaitForPlayer(screen);
        // A tap on a line that is still being written only finishes it.
        for (int taps = 0; taps < 10 && !HasDialog<Alert>(); ++taps) {
            Tap("Stage");
            Step(0.5);
        }
        WaitForDialog<Alert>();
        const QString told = Translate("#playStoppedAtLine", {{"line", "4"}, {"finding", ""}}).trimmed();
        const QStringList texts = VisibleTexts();
        EXPECT_TRUE(std::ranges::any_of(texts, [&told](const QString& text) { return text.startsWith(told); }))
            << texts.join(" | ").toStdString();
        EXPECT_EQ(Page()->CallsOf("goToRow").back().Args.at(0).get<int>(), 3);
        EXPECT_FALSE(screen->RightPanel()->Playing());
        Tap("OkButton");
    }

    static bool StoryMusicPlays() { return AudioManager::IsAudioSourcePlaying(Get<AudioManager>()->Sources().at(1)); }
};

TEST_F(PlayTest, PlaysFromTheCaretsLineMarkingEachLineReachedOnAStageAsWideAsThePanel) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->MoveCaret(11, "*if $gold > 5");
    Tap("PlayLine");
    EXPECT_TRUE(screen->Toolbar()->IsPlaying());
    WaitForPlayer(screen);
    Shot("ChapterEditorPlayTest");
    // Without a value, $gold is no more than 5: the branch is passed over.
    EXPECT_EQ(Marked().front(), 15);
    const std::vector<int> marked = Marked();
    EXPECT_EQ(*std::ranges::min_element(marked), 15);

    // With the chapter's test value gold = 9 the run takes the branch.
    PostEditorApi(
        "testVariables/save", EditorToken(UserRole::ADMIN),
        {{"testVariables", R"({"chapterId":101,"variables":{"gold":"9"},"characteristics":{},"relations":{}})"}});
    Page()->Calls.clear();
    Tap("PlayLine");
    WaitForPlayer(screen);
    EXPECT_EQ(Marked().front(), 13);
    const Ref<SceneObject> stage = Find("Stage");
    EXPECT_NEAR(stage->LocalScale().X * EditorRightPanel::STAGE_WIDTH, stage->Parent()->Width(), 1);

    // A row change while it plays leaves the player alone.
    Page()->MoveCaret(2, "@author Line three.");
    Step(0.2);
    EXPECT_TRUE(screen->RightPanel()->PlayerView());
}

// A value typed as true is the boolean that the script's own `true` makes, not the text "true".
TEST_F(PlayTest, ABooleanTestValueTakesTheBranchThatTheScriptsLiteralWould) {
    PostEditorApi("testVariables/save", EditorToken(UserRole::ADMIN),
                  {{"testVariables", R"({"chapterId":101,"variables":{"lanternLit":"true","doorOpen":"false"}})"}});
    const Ref<ChapterEditorScreen> screen = Open(1, 1,
                                                 "*if $lanternLit == true\n    @author Lit.\n*else\n"
                                                 "    @author Dark.\n*end\n*if $doorOpen == false\n"
                                                 "    @author Shut.\n*end\n@author The end.");
    Tap("Play");
    WaitForPlayer(screen);
    EXPECT_EQ(Marked().front(), 2);
    const Ref<StoryState> state = Get<StoryContext>()->StoryStateService()->State();
    ASSERT_TRUE(state);
    EXPECT_EQ(JsonRules::ToText(state->Variables), R"({"lanternLit":true,"doorOpen":false})");
}

TEST_F(PlayTest, APlayFromALineWithoutAnInstructionStartsAtTheNextOne) {
    const Ref<ChapterEditorScreen> screen = Open(1, 1, "@author One.\n\n// A note.\n@author Four.\n@author Five.");
    Page()->MoveCaret(1, "");
    Tap("PlayLine");
    WaitForPlayer(screen);
    EXPECT_EQ(Marked().front(), 4);
}

// The reader who comes to a line has the scene set before it: a play from there shows the last background above it,
// with its camera and elements, at once rather than behind an opening curtain, and a later background is not taken.
TEST_F(PlayTest, APlayFromALineShowsTheBackgroundSetAboveIt) {
    const Ref<ChapterEditorScreen> screen =
        Open(1, 1,
             "*background name=bCottage\n@author One.\n"
             "*background name=bLampRoom pan=70 shown=flame hidden=signal\n@author Three.\n@author Four.\n"
             "*background name=bCliffNight\n@author Six.");
    Page()->MoveCaret(4, "@author Five.");
    Tap("PlayLine");
    WaitFor("the player", [screen] { return bool(screen->RightPanel()->PlayerView()); }, 60);
    // The scenery lies on the stage, outside the player's own objects.
    const auto curtain = [] { return Find("Stage")->FindDescendant("Curtain"); };
    std::vector<float> fading;
    WaitFor("the first line", [&] {
        if (curtain() && curtain()->Alpha() > 0 && curtain()->Alpha() < 1) {
            fading.push_back(curtain()->Alpha());
        }
        return !Marked().empty();
    });
    EXPECT_TRUE(fading.empty()) << "the curtain opened slowly, over " << fading.size() << " frames";
    Step(1);
    ASSERT_TRUE(curtain());
    EXPECT_EQ(curtain()->Alpha(), 0);
    EXPECT_EQ(Marked().front(), 5);
    Shot("ChapterEditorPlayFromALine");
    const Ref<StoryState> state = Get<StoryContext>()->StoryStateService()->State();
    EXPECT_EQ(state->Background, "bLampRoom");
    EXPECT_EQ(state->Camera, 70);
    EXPECT_EQ(StoredKeys::Get(state->ShownBackElements, "bLampRoom"), "flame");
    EXPECT_EQ(StoredKeys::Get(state->HiddenBackElements, "bLampRoom"), "signal");

    // From the second line the first background is the one above.
    Page()->Calls.clear();
    Page()->MoveCaret(1, "@author One.");
    Tap("PlayLine");
    WaitForPlayer(screen);
    EXPECT_EQ(Get<StoryContext>()->StoryStateService()->State()->Background, "bCottage");
}

TEST_F(PlayTest, PlayAgainStopsTheStoryAndItsMusic) {
    const Ref<ChapterEditorScreen> screen = Open();
    Tap("Play");
    WaitForPlayer(screen);
    WaitFor("the story music", &StoryMusicPlays);
    EXPECT_EQ(Marked().back(), 2);
    Tap("Stage");
    WaitFor("the next line", [] { return Marked().back() == 3; });
    const Ref<StoryView> view = screen->RightPanel()->PlayerView();

    Tap("Play");
    Step(0.5);
    EXPECT_FALSE(screen->Toolbar()->IsPlaying());
    EXPECT_FALSE(screen->RightPanel()->Playing());
    EXPECT_FALSE(screen->RightPanel()->PlayerView());
    EXPECT_FALSE(view->Owner()->IsActiveInHierarchy());
    EXPECT_FALSE(StoryMusicPlays());
    EXPECT_FALSE(Page()->CallsOf("hideLineMarker").empty());
}

TEST_F(PlayTest, APlayDuringARunEndsTheOldRunFirst) {
    const Ref<ChapterEditorScreen> screen = Open();
    Tap("Play");
    // The first run is still loading when the second starts: only the second gets a player.
    Tap("PlayLine");
    WaitForPlayer(screen);
    Step(2);
    int views = 0;
    for (const Ref<SceneObject>& child : Find("Stage")->Children()) {
        views += child->GetComponent<StoryView>() ? 1 : 0;
    }
    EXPECT_EQ(views, 1);
    EXPECT_EQ(Marked().front(), 2) << "the caret stood on no row: the run starts at the top";

    const Ref<StoryView> first = screen->RightPanel()->PlayerView();
    Tap("PlayLine");
    WaitFor(
        "the new player",
        [screen, first] { return screen->RightPanel()->PlayerView() && screen->RightPanel()->PlayerView() != first; },
        60);
    EXPECT_FALSE(first->Owner()->IsActiveInHierarchy());
}

TEST_F(PlayTest, AParseErrorMarksItsRowAndResetsThePlayButton) {
    const Ref<ChapterEditorScreen> screen = Open(1, 1, "@author One.\n@author Two.\n*goto\n@author Four.");
    Tap("Play");
    WaitFor("the error", [] { return !Page()->CallsOf("showAnnotations").empty(); });
    const JsonValue annotations = Page()->CallsOf("showAnnotations").back().Args.at(0);
    ASSERT_FALSE(annotations.empty());
    EXPECT_EQ(annotations[0]["line"], 2);
    EXPECT_EQ(annotations[0]["type"], "error");
    EXPECT_FALSE(screen->Toolbar()->IsPlaying());
    EXPECT_FALSE(screen->RightPanel()->Playing());
    EXPECT_FALSE(screen->RightPanel()->PlayerView());
    WaitForDialog<Alert>();
    Tap("OkButton");

    // The next press plays again instead of stopping.
    Page()->ReportText(SCRIPT);
    Tap("Play");
    WaitForPlayer(screen);
}

TEST_F(PlayTest, APlayKeepsTheChecksMarksAndOneThatCannotStartSaysWhichLineStopsIt) {
    // The check finds the jump without a label on row 15; the play-test does not mind it.
    const QString checked = SCRIPT + "\n*goto nowhere";
    const Ref<ChapterEditorScreen> screen = Open(1, 1, checked);
    Tap("BugCheck");
    WaitFor("the findings", [] { return !Page()->CallsOf("showAnnotations").empty(); });
    const JsonValue findings = Page()->CallsOf("showAnnotations").back().Args.at(0);
    ASSERT_FALSE(findings.empty());
    const auto lastMarks = [] { return Page()->CallsOf("showAnnotations").back().Args.at(0); };
    const size_t marked = Page()->CallsOf("showAnnotations").size();

    Tap("Play");
    WaitForPlayer(screen);
    Tap("Play");
    Step(0.5);
    EXPECT_EQ(Page()->CallsOf("showAnnotations").size(), marked);
    EXPECT_TRUE(Page()->CallsOf("clearAnnotations").empty());

    // A jump without its label does not parse: line 17 stops the run from any line.
    Page()->ReportText(checked + "\n*goto");
    Page()->MoveCaret(1, "@author Line two.");
    Tap("PlayLine");
    WaitForDialog<Alert>();
    Step(0.3);
    const QString told = Translate("#playStoppedAtLine", {{"line", "17"}, {"finding", ""}}).trimmed();
    const QStringList texts = VisibleTexts();
    const auto message = std::ranges::find_if(texts, [&told](const QString& text) { return text.startsWith(told); });
    ASSERT_NE(message, texts.end()) << texts.join(" | ").toStdString();
    EXPECT_GT(message->size(), told.size() + 1) << "and what is wrong there";
    EXPECT_EQ(Page()->CallsOf("goToRow").back().Args.at(0).get<int>(), 16);
    ASSERT_EQ(lastMarks().size(), findings.size() + 1);
    EXPECT_EQ(lastMarks().back()["line"], 16);
    JsonValue checkMarks = lastMarks();
    checkMarks.erase(checkMarks.end() - 1);
    EXPECT_EQ(checkMarks, findings) << "the check's marks stay beside it";
    EXPECT_FALSE(screen->RightPanel()->Playing());
    Tap("OkButton");

    // Mended, the chapter plays; the stopper's mark goes and the check's stay.
    Page()->ReportText(checked);
    Tap("Play");
    WaitForPlayer(screen);
    EXPECT_EQ(lastMarks(), findings);
    EXPECT_TRUE(Page()->CallsOf("clearAnnotations").empty());
}

// A loop whose command goes on at once plays in the editor as in the game: it is given up at the jump that comes
// back with nothing changed, and the author is told on which line, as for a line that does not parse.
TEST_F(PlayTest, ALoopThatNeverWaitsEndsThePlayAndSaysWhereTheGameGivesItUp) {
    Allow("endless loop: the script never waits, line: 4");
    ExpectGivenUpAtTheJumpOnRow3(Open(1, 1, "@author Start.\n*label a\n*vibr 100\n*goto a"));
}

// A later chapter plays as after the earlier ones: a value that they alone give is held, under the lower-camel-case
// name that the game keeps it by (`*set $Door = 1` holds `$door` at 1), and the chapter's play-test values stand over
// it.
TEST_F(PlayTest, ALaterChapterPlaysWithWhatTheEarlierOnesSetAndItsTestValuesOverThem) {
    Allow("endless loop: the script never waits, line: 4");
    Await(Get<EditorScriptManager>()->SaveWithoutContext("first", "*set $Door = 1\nHi", 101));
    const Ref<ChapterEditorScreen> screen =
        Open(1, 2, "@author Start.\n*label a\n*if $door == 1\n*goto a\n*end\n@author Out.");
    ExpectGivenUpAtTheJumpOnRow3(screen);

    TestVariables values{.ChapterId = 101};
    values.Variables.Set("Door", "2");
    Await(Get<TestVariablesService>()->Save(values));
    Page()->Calls.clear();
    Tap("Play");
    WaitForPlayer(screen);
    Tap("Stage");
    WaitFor("the line after the loop", [] { return Marked().back() == 6; });
    EXPECT_TRUE(screen->RightPanel()->Playing());
}

// A counter passes its lines tens of thousands of times in one step: the page is asked to mark a line only when the
// marked line changes, so that a check or a save after the play is not kept waiting behind the page's queue.
TEST_F(PlayTest, ACounterThatEndsPlaysToItsEndAndTheLineMarkerMovesOncePerStep) {
    const Ref<ChapterEditorScreen> screen = Open(
        1, 1, "@author Start.\n*set $i = 0\n*label a\n*set $i = $i + 1\n*if $i < 20000\n*goto a\n*end\n@author Out.");
    Tap("Play");
    WaitForPlayer(screen);
    Tap("Stage");
    WaitFor("the line after the counter", [] { return Marked().back() == 8; });
    EXPECT_EQ(Marked(), std::vector<int>({1, 8}));
    EXPECT_TRUE(screen->RightPanel()->Playing());
}

// F5 hands the keys to the play, the ring on its stage: Space and Return tap the story on and type nothing into the
// chapter; the answers take the ring as they come, the arrows and Tab go through them and Return chooses; then the
// stage has the ring again, and F5 gives the keys back to the page.
TEST_F(PlayTest, AChapterIsPlayedAndItsAnswersChosenByKeys) {
    const Ref<ChapterEditorScreen> screen = Open(1, 1,
                                                 "@author The ferry leaves you on an empty quay.\n"
                                                 "*choice What do you say?\n"
                                                 "*option Where is everyone?\n"
                                                 "    @author Gone, since the light went out.\n"
                                                 "*option Say nothing\n"
                                                 "    @author Silence.\n"
                                                 "*end\n"
                                                 "@author The end.");
    const Ref<ScreenKeys> keys = PlayByKeys(screen);
    const Ref<SceneObject> stage = Find("Stage");
    EXPECT_FALSE(Page()->Listening) << "the keys are the play's";
    ASSERT_EQ(keys->Ringed(), stage) << (keys->Ringed() ? keys->Ringed()->Name().toStdString() : "no ring");
    EXPECT_TRUE(stage->View().Read<bool>("keyFocus"));
    Shot("PlayByKeysStage");

    const auto ringedText = [&] {
        const Ref<SceneObject> ringed = keys->Ringed();
        return ringed && ringed != stage ? VisibleTexts(ringed).join(" ") : QString();
    };
    TapByKeysUntil([&] { return !ringedText().isEmpty(); }, true);
    ASSERT_EQ(ringedText(), "Where is everyone?") << "the first answer takes the ring";
    EXPECT_TRUE(InSight(keys->Ringed()));
    Shot("PlayByKeysAnswer");
    PressKey(Qt::Key_Down);
    EXPECT_EQ(ringedText(), "Say nothing");
    PressKey(Qt::Key_Up);
    EXPECT_EQ(ringedText(), "Where is everyone?");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(ringedText(), "Say nothing");
    Shot("PlayByKeysSecondAnswer");
    PressKey(Qt::Key_Return);
    WaitFor("the answer's line", [] { return Marked().back() == 6; });
    WaitFor("the ring back on the stage", [&] { return keys->Ringed() == stage; });
    TapByKeysUntil([] { return Marked().back() == 8; });
    EXPECT_EQ(Marked().back(), 8) << "played on to the end";
    EXPECT_EQ(std::ranges::count(Marked(), 4), 0) << "the other answer's line is not reached";
    EXPECT_FALSE(Page()->Listening) << "Space and Return never reached the chapter's text";

    PressKey(Qt::Key_F5);
    Step();
    EXPECT_FALSE(screen->RightPanel()->Playing());
    EXPECT_TRUE(Page()->Listening) << "the keys are the page's again";
    EXPECT_FALSE(keys->Ringed());
}

// A choice of looks is answered by its own controls: they take the ring as it comes, the keys turn its strip and
// Return on its Choose takes the look, and the play goes on.
TEST_F(PlayTest, AChoiceOfLooksIsMadeByKeys) {
    const Ref<ChapterEditorScreen> screen = Open(1, 1,
                                                 "@author The ferry leaves you on an empty quay.\n"
                                                 "*choice Who looks back from the cabin window?\n"
                                                 "*heroOption FaceEUR\n"
                                                 "*heroOption FaceASN\n"
                                                 "*end\n"
                                                 "@author The end.");
    const Ref<ScreenKeys> keys = PlayByKeys(screen);
    const Ref<SceneObject> stage = Find("Stage");
    const auto ringedName = [&] {
        const Ref<SceneObject> ringed = keys->Ringed();
        return ringed && ringed != stage ? ringed->Name() : QString();
    };
    TapByKeysUntil([&] { return !ringedName().isEmpty(); });
    ASSERT_FALSE(ringedName().isEmpty()) << "the choice's controls take the ring";
    EXPECT_TRUE(InSight(keys->Ringed()));
    for (int tabs = 0; tabs < 6 && ringedName() != "ConfirmButton"; ++tabs) {
        PressKey(Qt::Key_Tab);
        Step(SETTLE_SECONDS);
    }
    ASSERT_EQ(ringedName(), "ConfirmButton") << "Tab reaches Choose";
    Shot("PlayByKeysLooks");
    PressKey(Qt::Key_Return);
    for (int taps = 0; taps < 10 && Marked().back() != 6; ++taps) {
        Step(0.5);
        PressKey(Qt::Key_Space);
    }
    EXPECT_EQ(Marked().back(), 6) << "played on past the choice";
    EXPECT_FALSE(Page()->Listening) << "no key reached the chapter's text";
}

TEST_F(PlayTest, AStoppedPlayGivesBackThePanelOfTheCaretsRow) {
    const Ref<ChapterEditorScreen> screen = Open();
    Page()->MoveCaret(0, "*music name=mKeeper");
    WaitFor("the music's panel", [screen] { return bool(screen->RightPanel()->InstructionPanel()); });
    Tap("Play");
    WaitForPlayer(screen);
    EXPECT_FALSE(screen->RightPanel()->InstructionPanel());
    Tap("Play");
    WaitFor("the music's panel again", [screen] { return bool(screen->RightPanel()->InstructionPanel()); });
    EXPECT_FALSE(screen->RightPanel()->PlayerView());
}

TEST_F(PlayTest, TheBundleListOfNoch2ChapterThreeIsWrittenAndThePanelIsFreeAgain) {
    const int bookId = PostEditorApi("books/create", EditorToken(UserRole::ADMIN),
                                     {{"title", " Ночь 2 "},
                                      {"summary", "Night."},
                                      {"coverPrefix", ""},
                                      {"chaptersPlanned", 3},
                                      {"startBook", "False"},
                                      {"language", 1},
                                      {"bookKey", ""},
                                      {"wardrobeBack", "bForest"},
                                      {"endEpisodeBack", "Dunes"}})
                           .Parsed()["id"];
    const QString folder = ExportFiles::BookFolder(bookId);
    const QString file = QDir(folder).filePath("noch2_ep3.txt");
    const Ref<ChapterEditorScreen> screen = Open(bookId, 3, "*background name=bFerry\n@author One.");
    Tap("Bundles");
    const Ref<ExportedAlert> alert = WaitForDialog<ExportedAlert>();
    WaitForText(Translate("#saveBundlesListSuccess"));
    EXPECT_TRUE(Shows(QDir::toNativeSeparators(file))) << "the whole path";
    EXPECT_EQ(alert->Folder(), QDir::toNativeSeparators(folder));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts);
    written.close();
    EXPECT_TRUE(lines.contains("bforest"));
    EXPECT_TRUE(lines.contains("eedunes"));
    EXPECT_GT(lines.size(), 2) << "the chapter's own bundles";
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();

    // A list that is there, edited by hand perhaps, is replaced only on Yes.
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("edited\n");
    written.close();
    const auto read = [&written] {
        const bool opened = written.open(QIODevice::ReadOnly);
        const QByteArray bytes = opened ? written.readAll() : QByteArray();
        written.close();
        return bytes;
    };
    Tap("Bundles");
    WaitForDialog<ConfirmKeeping>();
    EXPECT_TRUE(Shows(QDir::toNativeSeparators(file)));
    Tap("NoButton");
    WaitUntilClosed<ConfirmKeeping>();
    EXPECT_EQ(read(), "edited\n");
    EXPECT_FALSE(HasDialog<ExportedAlert>());
    Tap("Bundles");
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitForDialog<ExportedAlert>();
    EXPECT_TRUE(read().contains("bforest"));
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();

    EXPECT_FALSE(screen->RightPanel()->Playing());
    EXPECT_TRUE(screen->IsRightPanelEnabled());
    Tap("Play");
    WaitForPlayer(screen);
}

TEST_F(PlayTest, TheBundleListIsWrittenWithTheRightPanelSwitchedOff) {
    const Ref<ChapterEditorScreen> screen = Open();
    Tap("RightPanelOff");
    ASSERT_FALSE(screen->IsRightPanelEnabled());
    Tap("Bundles");
    WaitForDialog<ExportedAlert>();
    EXPECT_TRUE(QFile::exists(QDir(ExportFiles::BookFolder(1)).filePath("thelighthouse_ep1.txt")));
    EXPECT_FALSE(screen->RightPanel()->Playing());
}

// Where the book's export folder cannot be made, the list is said not to be written, naming that folder.
TEST_F(PlayTest, ABundleListThatCannotBeWrittenIsSaidToHaveFailed) {
    const QString exports = QDir(Application::PersistentDataPath()).filePath("exports");
    ASSERT_TRUE(QDir().mkpath(exports));
    QFile blocker(QDir(exports).filePath("book1"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Open();
    Tap("Bundles");
    WaitForDialog<PathAlert>();
    WaitForText(Translate("#saveBundlesListFailed"));
    EXPECT_TRUE(Shows(QDir::toNativeSeparators(blocker.fileName()))) << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(HasDialog<ExportedAlert>());
}

TEST_F(PlayTest, ASuggestionFromThePlayTestsMenuIsNotSentForABookThatTheGameDoesNotListAndTheStoryGoesOn) {
    const Ref<ChapterEditorScreen> screen = Open();
    Tap("Play");
    WaitForPlayer(screen);
    const int line = Marked().back();
    Tap("pfStoryTopPanel/MenuButton");
    Tap("SuggestButton");
    WaitForDialog<Taleon::SuggestTranslationDialog>();
    Tap("EnterText");
    Type("!");
    Tap("SendButton");
    WaitForText(Translate("#suggestIsNoSended"));
    Tap("OkButton");
    Tap("prCloseButtonNew");
    WaitUntilClosed<Taleon::SuggestTranslationDialog>();
    EXPECT_EQ(Server().Count("suggestTranslation/send"), 0);
    Tap("Stage");
    WaitFor("the next line", [line] { return Marked().back() == line + 1; });
}

class Toolbar : public PlayTest {};

// The scale control sizes the code page's text, which the next opening keeps; its pop-up goes as any pop-up goes.
TEST_F(Toolbar, TheScaleControlSizesThePagesTextWithinTheSlidersBoundsAndKeepsIt) {
    Open();
    Tap("Scale");
    const Ref<SceneObject> panel = Find("ScaleSliderPanel");
    ASSERT_TRUE(panel->IsActiveInHierarchy());
    EXPECT_LT(Find("ArrowScale")->LocalScale().X, 0);
    Step(0.2);
    const Ref<Slider> slider = Find("ScaleSlider")->GetComponent<Slider>();
    const Ref<TextInput> field = Find("ScaleInputField")->GetComponent<TextInput>();
    EXPECT_FLOAT_EQ(slider->Value(), 1) << "never set";
    EXPECT_EQ(Page()->CallsOf("init").at(0).Args.at(7), 1.0);

    const std::tuple<const char*, float, const char*> typed[] = {
        {"1.505", 1.5F, "1.5"}, {"abc", 1.5F, "1.5"}, {"-", 1.5F, "1.5"}, {"9", 2, "2"}, {"0.1", 0.5F, "0.5"}};
    for (const auto& [text, value, shown] : typed) {
        field->SetText(text);
        EXPECT_FLOAT_EQ(slider->Value(), value) << text;
        EXPECT_EQ(field->Text(), shown) << text;
    }
    std::vector<double> sized;
    for (const FakeWebView::Call& call : Page()->CallsOf("setTextScale")) {
        sized.push_back(call.Args.at(0).get<double>());
    }
    EXPECT_EQ(sized, std::vector<double>({1.5, 2, 0.5})) << "a value that stays sends nothing";
    EXPECT_TRUE(Page()->CallsOf("changeFont").empty());

    Tap("Scale");
    EXPECT_FALSE(panel->IsActiveInHierarchy());
    EXPECT_GT(Find("ArrowScale")->LocalScale().X, 0);
    // Escape, a press elsewhere and a dialog put it away; a press on it leaves it.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [this] { PressKey(Qt::Key_Escape); }},
        {"a press on the page", [this] { TapAt(Find("CodePanel")->WorldRect().Center()); }},
        {"the save dialog", [this] { PressKey(Qt::Key_S, Qt::ControlModifier); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        Tap("Scale");
        ASSERT_TRUE(panel->IsActiveInHierarchy());
        TapAt(slider->Owner()->WorldRect().Center());
        EXPECT_TRUE(panel->IsActiveInHierarchy());
        close();
        Step(0.2);
        EXPECT_FALSE(panel->IsActiveInHierarchy());
        EXPECT_GT(Find("ArrowScale")->LocalScale().X, 0);
    }
    PressKey(Qt::Key_Escape);
    Step(0.5);

    // The next opening gives the page the kept size, and the slider stands at it.
    const float kept = slider->Value();
    Open();
    // The first opening's changes, kept unsaved, come back with a word.
    Tap("OkButton");
    EXPECT_EQ(Page()->CallsOf("init").at(0).Args.at(7).get<double>(), kept);
    Tap("Scale");
    Step(0.2);
    EXPECT_FLOAT_EQ(Find("ScaleSlider")->GetComponent<Slider>()->Value(), kept);
}

TEST_F(Toolbar, ThePlayAndSwitchButtonsShowTheirStateInTheirIcons) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto icon = [](const char* button) { return Find(button)->GetComponentInChildren<Image>(true)->GetSprite(); };
    WaitFor("the icons",
            [&icon] { return icon("Play") && icon("VoiceOff") && icon("RightPanelOff") && icon("NavigatePanelOff"); });
    const Ref<Sprite> play = icon("Play");
    const Ref<Sprite> rightPanelOn = icon("RightPanelOff");
    Tap("RightPanelOff");
    WaitFor("the panel's icon", [&] { return icon("RightPanelOff") != rightPanelOn; });
    Tap("RightPanelOff");
    WaitFor("the panel's icon back", [&] { return icon("RightPanelOff") == rightPanelOn; });

    Tap("Play");
    WaitFor("the stop icon", [&] { return icon("Play") != play; });
    Tap("Play");
    WaitFor("the play icon", [&] { return icon("Play") == play; });
}

TEST_F(Toolbar, TheImportAndXliffDialogsTakeTheKeysUntilClosed) {
    Open();
    Tap("Import");
    WaitForDialog<ImportDialog>();
    EXPECT_FALSE(Page()->Listening);
    Tap("CloseButton");
    WaitUntilClosed<ImportDialog>();
    EXPECT_TRUE(Page()->Listening);
    // Escape is its close button too.
    Tap("Import");
    WaitForDialog<ImportDialog>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<ImportDialog>();
    EXPECT_TRUE(Page()->Listening);

    Tap("Xliff");
    WaitForDialog<XliffDialog>();
    EXPECT_FALSE(Page()->Listening);
    Tap("CloseButton");
    WaitUntilClosed<XliffDialog>();
    EXPECT_TRUE(Page()->Listening);
}

// A text that the code page would refuse is never said to be imported: the dialog tells why, and the page is
// given nothing.
TEST_F(Toolbar, AnImportThatTheCodePageWouldRefuseSaysWhyAndPutsNothingIn) {
    FakeWebView::SetKeepsText(true);
    Open(1, 1, "@author Hi.");
    FakeWebView::SetKeepsText(false);
    const auto import = [this](const QString& skeleton, const QString& xliff) {
        Tap("Import");
        WaitForDialog<ImportDialog>();
        Tap("SkeletonPathInput");
        Type(skeleton);
        Tap("XliffPathInput");
        Type(xliff);
        Tap("ImportButton");
    };
    // The refusal is told, nothing reaches the page, and the dialog stays for another file.
    const auto expectRefused = [this](const char* name, const QString& told) {
        SCOPED_TRACE(name);
        const size_t replaced = Page()->CallsOf("replaceText").size();
        WaitForDialog<Alert>();
        EXPECT_TRUE(Shows(told)) << VisibleTexts().join(" | ").toStdString();
        EXPECT_FALSE(Shows(Translate("#importCompleted")));
        Shot(QString("Import refused, ") + name);
        EXPECT_TRUE(Page()->CallsOf("insertAtCurrentRow").empty());
        EXPECT_TRUE(Page()->CallsOf("gather").empty());
        EXPECT_EQ(Page()->CallsOf("replaceText").size(), replaced);
        Tap("OkButton");
        WaitUntilClosed<Alert>();
        EXPECT_TRUE(HasDialog<ImportDialog>());
        // The typed paths go only on Yes.
        Tap("CloseButton");
        WaitForDialog<ConfirmKeeping>();
        Tap("YesButton");
        WaitUntilClosed<ImportDialog>();
    };

    // A skeleton's own line, which no translation makes, never reaches the page: an import reads its files against
    // the author's chapter, which holds no such line (the editor opens none), and a file of which no line is the
    // chapter's is refused before the page is asked. So are a line longer than the page takes and a command of more
    // tokens than the game reads; a translation cannot make either from the chapter, as its unit is kept out when it
    // is longer than a line and when it would change how its line reads.
    QTemporaryDir dir;
    QFile xliff(dir.filePath("long.xliff"));
    ASSERT_TRUE(xliff.open(QIODevice::WriteOnly));
    xliff.write(
        R"(<?xml version="1.0" encoding="utf-8"?><xliff xmlns="urn:oasis:names:tc:xliff:document:1.2" )"
        R"(version="1.2"><file original="s" source-language="ru" target-language="en" datatype="plaintext">)"
        R"(<body><trans-unit><source id="a_1">A</source><target>B</target></trans-unit></body></file></xliff>)");
    xliff.close();
    const std::pair<const char*, QByteArray> handMade[] = {
        {"a long line", "%a_1%\n" + QByteArray(150'000, 'w') + "\n"},
        {"a command of more tokens than the game reads", "%a_1%\n*vibr" + QByteArray(" 1").repeated(3'000) + "\n"},
    };
    for (const auto& [name, text] : handMade) {
        QFile skeleton(dir.filePath("longSkeleton.xml"));
        ASSERT_TRUE(skeleton.open(QIODevice::WriteOnly | QIODevice::Truncate));
        skeleton.write("<?xml version=\"1.0\"?><skeleton><![CDATA[" + text + "]]></skeleton>");
        skeleton.close();
        import(dir.filePath("longSkeleton"), dir.filePath("long"));
        expectRefused(name, Translate("#importNotFromChapter", {{"file", "longSkeleton.xml"}}));
    }

    // The chapter's own files, exported into its language.
    Tap("Xliff");
    WaitForDialog<XliffDialog>();
    Find("TargetLanguageDropdown")->GetComponent<Dropdown>()->SetValue("EN");
    Tap("FileNameInput");
    Type("hi");
    Tap("ConvertButton");
    WaitForDialog<ExportedAlert>();
    Tap("OkButton");
    WaitUntilClosed<XliffDialog>();
    QFile exported(QDir(ExportFiles::BookFolder(1)).filePath("hi.xliff"));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray untranslated = exported.readAll();
    exported.close();
    const auto translate = [&exported, &untranslated](const QByteArray& target) {
        ASSERT_TRUE(exported.open(QIODevice::WriteOnly | QIODevice::Truncate));
        exported.write(QByteArray(untranslated).replace("</source>", "</source><target>" + target + "</target>"));
        exported.close();
    };
    // A first import takes the chapter's place; the author then writes the chapter anew, so that it no longer holds
    // what the import put in: the text from before the import is no longer the file's original, and a second import
    // of the same files, of which no text is the chapter's now, is refused before the page is asked.
    translate("Hello.");
    import("hiSkeleton.xml", "hi.xliff");
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    Tap("YesButton");
    WaitForText(Translate("#importCompleted"));
    Tap("OkButton");
    WaitUntilClosed<ImportDialog>();
    Page()->ReportText("Hi\n    \nBye");
    Page()->MoveCaret(1, "    ");
    Step(SETTLE_SECONDS);
    translate(QByteArray(99'990, 'w'));
    import("hiSkeleton.xml", "hi.xliff");
    expectRefused("a chapter written anew since the import",
                  Translate("#importNotFromChapter", {{"file", "hiSkeleton.xml"}}));

    // A translation that its line holds, "@author " and 99,990 characters, but not after the row's indentation, which
    // the page puts before the text's first line: the same files, as another chapter of the same text exported them,
    // are taken by the author into this chapter, which reads otherwise, so the import goes in at the caret's row.
    const Ref<ChapterEditorService> scripts = Get<ChapterEditorService>();
    const Ref<ScriptSnapshot> current = Await(scripts->GetCurrentSnapshot(102));
    const Ref<ScriptSnapshot> other = New<ScriptSnapshot>();
    other->Id = current ? current->Id : 0;
    other->Index = current ? current->Index : 0;
    other->Text = "@author Hi.";
    Await(scripts->SaveSnapshot(102, "the same text", other));
    QFile skeleton(QDir(ExportFiles::BookFolder(1)).filePath("hiSkeleton.xml"));
    ASSERT_TRUE(skeleton.open(QIODevice::ReadOnly));
    QByteArray ofOther = skeleton.readAll();
    skeleton.close();
    ASSERT_TRUE(ofOther.contains("chapter=\"101\""));
    ofOther.replace("chapter=\"101\"", "chapter=\"102\"");
    QFile otherSkeleton(QDir(ExportFiles::BookFolder(1)).filePath("otherSkeleton.xml"));
    ASSERT_TRUE(otherSkeleton.open(QIODevice::WriteOnly));
    otherSkeleton.write(ofOther);
    otherSkeleton.close();
    import("otherSkeleton.xml", "hi.xliff");
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    Tap("YesButton");
    const QString tooLong =
        Translate("#codePageLineTooLong", {{"line", "2"}, {"length", "100002"}, {"limit", "100000"}});
    expectRefused("a line that the indentation makes too long", Translate("#importNotInserted", {{"reason", tooLong}}));
}

// A chapter exported and imported into itself, its files named as the export named them: the translation takes the
// place of the chapter's text, one step to undo, and the caret stays on its row; the chapter never holds it twice.
TEST_F(Toolbar, AnImportIntoTheChapterItWasMadeFromTakesItsPlaceAndNeverDoublesIt) {
    FakeWebView::SetKeepsText(true);
    const Ref<ChapterEditorScreen> screen = Open();
    FakeWebView::SetKeepsText(false);
    screen->CodePanel()->ReplaceText(SCRIPT);
    WaitFor("the chapter", [screen] { return screen->CodePanel()->Text() == SCRIPT; });
    Tap("Xliff");
    WaitForDialog<XliffDialog>();
    // Into the chapter's own language, as a file for this chapter must be.
    Find("TargetLanguageDropdown")->GetComponent<Dropdown>()->SetValue("EN");
    Tap("FileNameInput");
    Type("ferry");
    Tap("ConvertButton");
    WaitForDialog<ExportedAlert>();
    Tap("OkButton");
    WaitUntilClosed<XliffDialog>();
    // A translator's tool gives every text its translation.
    const QString xliffPath = QDir(ExportFiles::BookFolder(1)).filePath("ferry.xliff");
    QFile xliff(xliffPath);
    ASSERT_TRUE(xliff.open(QIODevice::ReadOnly));
    const QByteArray translated = xliff.readAll().replace("</source>", "</source><target>Переведено.</target>");
    xliff.close();
    ASSERT_TRUE(xliff.open(QIODevice::WriteOnly | QIODevice::Truncate));
    xliff.write(translated);
    xliff.close();

    Page()->PutCaret(5);
    Step(SETTLE_SECONDS);
    const size_t replaced = Page()->CallsOf("replaceText").size();
    Tap("Import");
    WaitForDialog<ImportDialog>();
    Tap("SkeletonPathInput");
    Type("ferrySkeleton.xml");
    Tap("XliffPathInput");
    Type("ferry.xliff");
    Tap("ImportButton");
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    const int lines = int(SCRIPT.count('\n')) + 1;
    EXPECT_TRUE(Shows(
        Get<IL10nService>()->Plural("#importInPlaceOfText", lines, {{"count", QString::number(lines)}, {"row", "6"}})))
        << VisibleTexts().join(" | ").toStdString();
    Tap("YesButton");
    WaitForText(Translate("#importCompleted"));
    Tap("OkButton");
    WaitUntilClosed<ImportDialog>();
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Page()->Text().count('\n'), SCRIPT.count('\n')) << Page()->Text().toStdString();
    EXPECT_EQ(Page()->Text().count("*if $gold > 5"), 1);
    EXPECT_TRUE(Page()->Text().contains("@author Переведено.")) << Page()->Text().toStdString();
    EXPECT_FALSE(Page()->Text().contains("Line two")) << Page()->Text().toStdString();
    EXPECT_EQ(Page()->CaretRow(), 5);
    EXPECT_EQ(Page()->CallsOf("replaceText").size(), replaced + 1);
    EXPECT_TRUE(Page()->CallsOf("insertAtCurrentRow").empty());
    EXPECT_EQ(screen->CodePanel()->Text(), Page()->Text());
}

TEST_F(Toolbar, AnEmptyScriptIsNoXliffExportButAnAlertThatGivesTheKeysBack) {
    Open();
    Page()->ReportText("");
    Tap("Xliff");
    WaitForDialog<Alert>();
    WaitForText(Translate("#scriptErrors"));
    EXPECT_FALSE(HasDialog<XliffDialog>());
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(Page()->Listening);
}

TEST_F(Toolbar, ASaveOverANewerSnapshotSaysSoOnThePlainRoadAndBeforeLeaving) {
    const Ref<ChapterEditorScreen> screen = Open();
    // Someone else saves over the snapshot that this editor started from.
    const QString token = EditorToken(UserRole::EDITOR);
    const auto current = PostEditorApi("scripts/currentSnapshot", token, {{"chapterId", 101}}).Parsed();
    PostEditorApi("scripts/save", token,
                  {{"chapterId", 101},
                   {"prevHistoryId", current.at("id")},
                   {"prevIndex", current.at("index")},
                   {"text", "*label theirs"},
                   {"description", "theirs"}});

    Tap("Save");
    WaitForDialog<SaveScriptDialog>();
    Tap("SaveButton");
    WaitForDialog<Alert>();
    WaitForText(Translate("#saveWarn"));
    EXPECT_FALSE(Page()->Listening);
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(Page()->Listening);

    PostEditorApi("scripts/save", token,
                  {{"chapterId", 101},
                   {"prevHistoryId", current.at("id")},
                   {"prevIndex", current.at("index")},
                   {"text", "*label theirs again"},
                   {"description", "theirs"}});
    Page()->ReportText("*label mine");
    Tap("BackButton");
    WaitForDialog<ConfirmWithCancel>();
    Tap("YesButton");
    WaitForDialog<SaveScriptDialog>();
    Tap("SaveButton");
    WaitForText(Translate("#saveWarn"));
    EXPECT_TRUE(IsScreen<ChapterEditorScreen>()) << "the author reads the warning before leaving";
    Tap("OkButton");
    WaitForScreen<BookDetailScreen>();
}

TEST(BundleList, IsNamedAfterTheBooksTitleInLatinLettersAndTheChaptersIndex) {
    const std::pair<const char*, const char*> names[] = {
        {" Ночь 2 ", "noch2_ep3.txt"}, {"The Storm!", "thestorm_ep3.txt"}, {"Ёлка", "elka_ep3.txt"}};
    for (const auto& [title, name] : names) {
        EXPECT_EQ(ChapterEditorScreen::BundlesFileName(title, 3), name) << title;
    }
}

} // namespace
} // namespace Taleon::Editor

/*
 * Checks the side panels for camera, sound, vibration, effect, branch and phone call rows, each
 * opened from a script line and then edited. A test shows the row, waits for whatever loads late,
 * changes a control or calls a handler, and compares the full text written to the page. Some
 * panels write their row on opening and others stay silent until an edit, so the expected list of
 * writes differs from panel to panel. The fixtures build on one another: the plain one opens a
 * fixed chapter, one adds helpers for vibration rows, and one opens books by id for panels that
 * need a cast.
 */
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/panels/PanelTest.h"
#include "editor/panels/ui/content/SelectMusicDialog.h"
#include "editor/panels/ui/instructions/AudioInstructionPanels.h"
#include "editor/panels/ui/instructions/BeepInstructionPanel.h"
#include "editor/panels/ui/instructions/CallPhoneInstructionPanel.h"
#include "editor/panels/ui/instructions/CameraInstructionPanel.h"
#include "editor/panels/ui/instructions/EffectInstructionPanels.h"
#include "editor/panels/ui/instructions/RelationIfInstructionPanel.h"
#include "editor/panels/ui/instructions/VibrInstructionPanel.h"
#include "editor/script/model/ChapterEditorSettings.h"
#include "platform/scene/Scene.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

constexpr int CHAPTER = 101; // The first chapter of "The Lighthouse", book 1.

class PanelRows : public PanelTest {
protected:
    Ref<ChapterEditorScreen> Open(ChapterEditorScreen::Settings settings = {}) {
        return OpenChapter(CHAPTER, 1, 2, 7, "The Storm", std::move(settings));
    }
};

// The two leading spaces belong to the script's structure and must survive each rewrite. Comparing
// the whole list of writes after the first edit also shows that one edit causes exactly one write.
TEST_F(PanelRows, TheCameraPanelShowsThePanAndWritesTheWholeLineKeepingTheIndentation) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowRow<CameraInstructionPanel>(screen, "  *camera pan=90 duration=2000");
    Shot("CameraInstructionPanel");
    EXPECT_EQ(Control<PercentSlider>(panel, "PercentSlider")->Value(), 90);
    EXPECT_EQ(Control<NumericInput>(panel, "TimeInput")->Value(), 2000);
    EXPECT_TRUE(Written().isEmpty());

    panel->OnPositionChange(45);
    EXPECT_EQ(Written(), QStringList({"  *camera pan=45 duration=2000"}));
    Tap("OutFadeToggle");
    Step();
    // The fade was not in the row, so its attribute is added at the end once the switch is turned
    // on.
    EXPECT_EQ(Written().back(), "  *camera pan=45 duration=2000 outfade=True");
}

// The handler is called directly as well, because a disabled slider alone would not prove that the
// panel itself refuses to write.
TEST_F(PanelRows, AReadOnlyCameraPanelDisablesItsControlsAndWritesNothing) {
    const Ref<ChapterEditorScreen> screen = Open(ChapterEditorSettings::ReadonlyView());
    const auto panel = ShowRow<CameraInstructionPanel>(screen, "*camera pan=90 duration=2000");
    EXPECT_FALSE(Control<PercentSlider>(panel, "PercentSlider")->Owner()->IsInteractable());
    EXPECT_FALSE(Control<NumericInput>(panel, "TimeInput")->Owner()->IsInteractable());
    panel->OnPositionChange(45);
    Tap("OutFadeToggle");
    Step();
    EXPECT_TRUE(Page()->CallsOf("replaceCurrentRow").empty());
}

/// Every row of a panel's scrolling column that ends under the column's scroll bar, or within a unit of it.
QStringList UnderTheScrollBar(const Ref<Component>& panel) {
    // The panel must contain a "Scroll" object with a "Content" below it, as neither lookup is
    // checked for null.
    const Ref<SceneObject> scroll = panel->Owner()->FindDescendant("Scroll");
    const Rect box = scroll->WorldRect();
    // The view's width and barWidth are in layout units while WorldRect() is in world units, so
    // this is the factor between them.
    const double units = box.Width / scroll->View().Read<double>("width");
    // The left edge of the bar, moved one more layout unit to the left. With a box at X 0 and 600
    // wide, a layout width of 300 and a bar of 9, the factor is 2 and the limit 600 - 2 * 10 =
    // 580.
    const double bar = box.X + box.Width - units * (scroll->View().Read<double>("barWidth") + 1);
    QStringList under;
    // Walks the tree with an explicit stack, starting from the children of Content; the container
    // itself is not measured. The order of the names returned is therefore not the order on
    // screen.
    std::vector<Ref<SceneObject>> nodes = scroll->FindDescendant("Content")->Children();
    while (!nodes.empty()) {
        const Ref<SceneObject> node = nodes.back();
        nodes.pop_back();
        // A hidden node is skipped together with everything below it, since its children are not
        // pushed.
        if (!node->IsActiveInHierarchy()) {
            continue;
        }
        // Nodes without width draw nothing here and are not reported, but their children are still
        // visited below. Ending exactly on the limit is allowed.
        if (const Rect rect = node->WorldRect(); rect.Width > 0 && rect.X + rect.Width > bar) {
            under << node->Name();
        }
        for (const Ref<SceneObject>& child : node->Children()) {
            nodes.push_back(child);
        }
    }
    return under;
}

// In the smallest window the editor opens, the rows' switches and fields end before the scroll bar.
TEST_F(PanelRows, NothingInARowsPanelRunsUnderItsScrollBar) {
    // Set before the screen opens, so that the panels are laid out at this size from the start.
    Screen::Resize(1366, 768);
    const Ref<ChapterEditorScreen> screen = Open();
    EXPECT_EQ(UnderTheScrollBar(ShowRow<CameraInstructionPanel>(screen, "*camera pan=90 duration=2000")),
              QStringList());
    EXPECT_EQ(UnderTheScrollBar(ShowRow<CallPhoneInstructionPanel>(
                  screen, "*callphone left=hero right=elias background=bHarbourDay")),
              QStringList());
    EXPECT_EQ(UnderTheScrollBar(ShowRow<BeepInstructionPanel>(screen, "*beep delay=500")), QStringList());
    // The window size outlives the test, so it is put back for the ones that follow. The checks
    // above are non-fatal and do not skip this line when they fail.
    Screen::Resize(1600, 900);
}

TEST_F(PanelRows, TheMusicPanelChoosesInThePickerAndKeepsTheTodoQuotesOut) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowRow<MusicInstructionPanel>(screen, "*music mHome");
    Shot("MusicInstructionPanel");
    Tap("ChangeButton");
    EXPECT_FALSE(Page()->Listening);
    const Ref<SelectMusicDialog> picker = WaitForDialog<SelectMusicDialog>();
    // The empty check is needed because all_of is true for an empty range, which would end the
    // wait before a single row exists. The rest waits until each row has its sound loaded.
    WaitFor("the rows", [&] {
        return !picker->Panels().empty() &&
               std::ranges::all_of(picker->Panels(), [](const auto& row) { return bool(row->AudioClip()); });
    });
    const auto keeper =
        std::ranges::find_if(picker->Panels(), [](const auto& row) { return row->Content().Id == "mKeeper"; });
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(keeper, picker->Panels().end());
    (*keeper)->OnSelectButton();
    WaitUntilClosed<SelectMusicDialog>();
    EXPECT_TRUE(Page()->Listening);
    EXPECT_EQ(Written().back(), "*music mKeeper");

    Tap("TodoToggle");
    Tap("TodoInput");
    // Each quote becomes a space and the end is trimmed, so say "hi" is stored as say, two spaces,
    // hi.
    Type("say \"hi\"");
    Step();
    EXPECT_EQ(Written().back(), "*music name=mKeeper todo=\"say  hi\"");
    Tap("TodoToggle");
    Step();
    EXPECT_EQ(Written().back(), "*music mKeeper");
}

// The note stays readable in a locked panel; only the ways to change it are closed.
TEST_F(PanelRows, AReadOnlyAudioPanelOffersNoChangeAndNoTodo) {
    const Ref<ChapterEditorScreen> screen = Open(ChapterEditorSettings::ReadonlyView());
    const auto panel = ShowRow<SoundInstructionPanel>(screen, "*sound name=sBell todo=\"louder\"");
    EXPECT_FALSE(panel->Owner()->FindDescendant("ChangeButton")->IsActiveSelf());
    EXPECT_FALSE(Control<TextInput>(panel, "TodoInput")->Owner()->IsInteractable());
    EXPECT_EQ(Control<TextInput>(panel, "TodoInput")->Text(), "louder");
}

// Opening writes the row once even though its text is unchanged. Numbers read from the script stay
// unquoted until their own field is edited, so after the first edit delay=400 stands beside
// repeat="5".
TEST_F(PanelRows, TheBeepPanelWritesTheRowInFullOnOpeningAndQuotesTheNumbersTyped) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowRow<BeepInstructionPanel>(screen, "*beep delay=400 repeat=3");
    Shot("BeepInstructionPanel");
    EXPECT_EQ(Written(), QStringList({"*beep delay=400 repeat=3"}));
    EXPECT_EQ(Control<TextInput>(panel, "DelayInput")->Text(), "400");

    Control<TextInput>(panel, "RepeatsInput")->SetText("5");
    EXPECT_EQ(Written().back(), "*beep delay=400 repeat=\"5\"");
    // Text that is not a number is written as "0"; the row never receives the word itself.
    Control<TextInput>(panel, "DelayInput")->SetText("soon");
    EXPECT_EQ(Written().back(), "*beep delay=\"0\" repeat=\"5\"");
    // A row without the ios attribute counts as switched on, so the first tap writes False.
    Tap("iOsToggle");
    Step();
    EXPECT_EQ(Written().back(), "*beep delay=\"0\" repeat=\"5\" ios=False");
}

// A vibration pattern is edited as a column of rows, each holding a delay and a vibration. These
// helpers look at the rows in use and check the state that must hold after each addition or
// deletion.
class VibrPanelRows : public PanelRows {
protected:
    // Items() may hold rows that are switched off, so they are filtered by Enabled. The result is
    // a snapshot: call this again after adding or deleting, or the positions no longer fit.
    static std::vector<Ref<VibrInstructionPanelItem>> Shown(const Ref<VibrInstructionPanel>& panel) {
        std::vector<Ref<VibrInstructionPanelItem>> shown;
        std::ranges::copy_if(panel->Items(), std::back_inserter(shown), [](const auto& row) { return row->Enabled; });
        return shown;
    }

    // The last row alone can add, and the others can only delete, so a single remaining row cannot
    // be removed. Ids must be renumbered from 0 without gaps, matching the position in the column.
    static void ExpectLastHasTheAddButton(const std::vector<Ref<VibrInstructionPanelItem>>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool last = i + 1 == rows.size();
            EXPECT_EQ(rows[i]->Owner()->FindDescendant("AddButton")->IsActiveSelf(), last) << i;
            EXPECT_EQ(rows[i]->Owner()->FindDescendant("DelButton")->IsActiveSelf(), !last) << i;
            EXPECT_EQ(rows[i]->Id(), int(i));
        }
    }
};

// The numbers are read in pairs of delay and vibration. With 100,200,300 the last delay has no
// partner, so a 0 is added and the rows are (100, 200) and (300, 0); the completed line is written
// on opening.
TEST_F(VibrPanelRows, AnOddPatternIsCompletedAndItsRowsAddAndDeletePairs) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowRow<VibrInstructionPanel>(screen, "*vibr line=\"100,200,300\" repeat=\"1\"");
    WaitFor("the rows", [&] { return panel->Items().size() == 2; });
    Step(SETTLE_SECONDS);
    Shot("VibrInstructionPanel");
    EXPECT_EQ(Written().back(), "*vibr line=\"100,200,300,0\" repeat=\"1\"");
    EXPECT_TRUE(Control<Toggle>(panel, "Special")->IsOn());
    EXPECT_FALSE(panel->Owner()->FindDescendant("SingleInfo")->IsActiveSelf());
    ExpectLastHasTheAddButton(Shown(panel));
    EXPECT_EQ(Control<TextInput>(panel->Items()[1], "DelayInput")->Text(), "300");

    // Adding from the last row appends the pair (0, 0), which turns four numbers into six.
    panel->Items()[1]->OnAddClick();
    WaitFor("the new row", [&] { return Shown(panel).size() == 3; });
    EXPECT_EQ(Written().back(), "*vibr line=\"100,200,300,0,0,0\" repeat=\"1\"");
    ExpectLastHasTheAddButton(Shown(panel));
    EXPECT_EQ(Control<TextInput>(Shown(panel)[2], "VibrationInput")->Text(), "0");

    // Text that is not a number counts as 0, so the new pair becomes (50, 0) after the delay is
    // set.
    Control<TextInput>(Shown(panel)[2], "VibrationInput")->SetText("x");
    Control<TextInput>(Shown(panel)[2], "DelayInput")->SetText("50");
    EXPECT_EQ(Written().back(), "*vibr line=\"100,200,300,0,50,0\" repeat=\"1\"");
    // Deleting a row takes out both its numbers: without (100, 200) the line is 300,0,50,0, and
    // deleting the new first row leaves 50,0.
    Shown(panel)[0]->OnDeleteClick();
    EXPECT_EQ(Written().back(), "*vibr line=\"300,0,50,0\" repeat=\"1\"");
    ExpectLastHasTheAddButton(Shown(panel));
    Shown(panel)[0]->OnDeleteClick();
    EXPECT_EQ(Written().back(), "*vibr line=\"50,0\" repeat=\"1\"");
    Control<TextInput>(panel, "RepeatsInput")->SetText("4");
    EXPECT_EQ(Written().back(), "*vibr line=\"50,0\" repeat=\"4\"");
}

// A line with one number opens the panel in single mode, with the pattern's rows hidden.
TEST_F(VibrPanelRows, ASingleVibrationOpensUnquotedAndTheModesStartFromZero) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowRow<VibrInstructionPanel>(screen, "*vibr line=\"700\" repeat=\"2\"");
    EXPECT_EQ(Written(), QStringList({"*vibr line=\"700\" repeat=\"2\""}));
    EXPECT_EQ(Control<TextInput>(panel, "VibrationInput")->Text(), "700");
    EXPECT_TRUE(Control<Toggle>(panel, "Single")->IsOn());
    EXPECT_FALSE(panel->Owner()->FindDescendant("pfVerticalScrollView")->IsActiveSelf());

    Control<TextInput>(panel, "VibrationInput")->SetText("250");
    EXPECT_EQ(Written().back(), "*vibr line=\"250\" repeat=\"2\"");
    // Changing the mode discards the numbers of the other one: 250 becomes the pair 0,0, and going
    // back gives 0 and not 250. The repeat count belongs to both modes and stays.
    Tap("Special");
    WaitFor("the zero pair", [&] { return Shown(panel).size() == 1; });
    EXPECT_EQ(Written().back(), "*vibr line=\"0,0\" repeat=\"2\"");
    EXPECT_FALSE(Control<Toggle>(panel, "Single")->IsOn());
    Tap("Single");
    Step();
    EXPECT_EQ(Written().back(), "*vibr line=\"0\" repeat=\"2\"");
    EXPECT_TRUE(panel->Owner()->FindDescendant("SingleInfo")->IsActiveSelf());
}

class CharacterRows : public PanelRows {
protected:
    // Backstage, book 3, has a hero and characters besides; the tests of other books name theirs.
    Ref<ChapterEditorScreen> OpenBackstage(ChapterEditorScreen::Settings settings = {}) {
        return OpenBook(3, 301, std::move(settings));
    }

    // For tests that depend on who is in the book's cast. The title is the same for each book, so
    // nothing should be read from it.
    Ref<ChapterEditorScreen> OpenBook(int bookId, int chapterId, ChapterEditorScreen::Settings settings = {}) {
        return OpenChapter({.Id = chapterId, .BookId = bookId, .Title = "The First Chapter"}, std::move(settings));
    }
};

// Neither the hero nor a forced second actor belongs here: right= is optional and follows the
// switch. Opening writes nothing, as the stored names are both on offer.
TEST_F(CharacterRows, TheRelationIfPanelOffersNoHeroAndDropsTheSecondActor) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<RelationIfInstructionPanel>(screen, "*relationIf left=elias right=nadia branch=true");
    WaitFor("the characters", [&] { return panel->CharactersShown(); });
    Step(SETTLE_SECONDS);
    Shot("RelationIfInstructionPanel");
    const Ref<Dropdown> first = Control<Dropdown>(panel, "ActorDropdown1");
    EXPECT_EQ(first->Value(), "elias");
    EXPECT_EQ(Control<Dropdown>(panel, "ActorDropdown2")->Value(), "nadia");
    EXPECT_EQ(first->GetOptionIndex("hero"), -1);
    EXPECT_EQ(Control<Dropdown>(panel, "BranchDropdown")->Value(), "true");
    EXPECT_TRUE(Written().isEmpty());

    Tap("SecondActorToggle");
    Step();
    EXPECT_EQ(Written().back(), "*relationIf left=elias branch=true");
    EXPECT_FALSE(panel->Owner()->FindDescendant("ActorDropdown2")->IsActiveSelf());
    panel->OnBranchSelected(0, "false");
    EXPECT_EQ(Written().back(), "*relationIf left=elias branch=false");
    // The panel remembers the second actor while the switch is off, so turning it on again
    // restores nadia along with the branch changed in between.
    Tap("SecondActorToggle");
    Step();
    EXPECT_EQ(Written().back(), "*relationIf left=elias right=nadia branch=false");
}

// The branch list shows false for the value maybe, which it does not offer. A row without right=
// opens with the second actor switched off, and in read-only mode none of the three lists can be
// used.
TEST_F(CharacterRows, AnUnlistedBranchStaysAndAReadOnlyRelationIfPanelOffersNoChoice) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage(ChapterEditorSettings::ReadonlyView());
    const auto panel = ShowRow<RelationIfInstructionPanel>(screen, "*relationIf left=nadia branch=maybe");
    WaitFor("the characters", [&] { return panel->CharactersShown(); });
    EXPECT_EQ(Control<Dropdown>(panel, "BranchDropdown")->Value(), "false");
    EXPECT_FALSE(Control<Toggle>(panel, "SecondActorToggle")->IsOn());
    for (const QString& name : {"ActorDropdown1", "ActorDropdown2", "BranchDropdown"}) {
        EXPECT_FALSE(Control<Dropdown>(panel, name)->Interactable()) << name.toStdString();
    }
    EXPECT_EQ(Control<Dropdown>(panel, "ActorDropdown1")->Value(), "nadia");
}

// Each effect must sit at its own index in the catalogue's order; a duplicate would push the later
// ones down and break the comparison.
TEST_F(PanelRows, TheEffectListHoldsEachEffectOnceAndAnUnlistedEffectStays) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowRow<EffectInstructionPanel>(screen, "*effect effect=off");
    Shot("EffectInstructionPanel");
    const Ref<Dropdown> list = Control<Dropdown>(panel, "EffectDropdown");
    const auto effects = Get<AssetDescriptorAccess>()->GetByType(AssetType::EFFECT);
    ASSERT_FALSE(effects.empty());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(list->GetOptionIndex(effects[i]->Id), int(i));
    }
    EXPECT_EQ(list->Value(), "off") << "the list shows the row's effect, not its first";
    // A value the catalogue lacks is appended after the known effects. With five effects at 0 to
    // 4, "off" would stand at 5.
    EXPECT_EQ(list->GetOptionIndex("off"), int(effects.size()));
    EXPECT_TRUE(Written().isEmpty());
    panel->OnEffectSelected(0, effects[0]->Id);
    EXPECT_EQ(Written().back(), "*effect effect=\"" + effects[0]->Id + "\"");
}

TEST_F(PanelRows, SelectingAVideoSettingsRowRewritesItAtOnce) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowRow<VideoSettingsInstructionPanel>(screen, "*videoSettings   lockTime=300");
    // Fatal, so that the count and the two texts compared below start from exactly one write, the
    // one made on opening.
    ASSERT_EQ(Written().size(), 1u);
    panel->OnPanToggle(true);
    EXPECT_EQ(Written().size(), 2u);
    EXPECT_NE(Written().back(), Written().front());
}

// The hero can call but cannot be called, so right=hero is replaced by the first character of the
// list, elias, and the corrected row is written when the cast arrives.
TEST_F(CharacterRows, TheCallPhonePanelWritesTheBooksNamesOnceTheCharactersArrive) {
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<CallPhoneInstructionPanel>(
        screen, "*callphone left=hero right=hero background=bHarbourDay incoming=true");
    WaitFor("the characters", [&] { return panel->Inited(); });
    Step(SETTLE_SECONDS);
    Shot("CallPhoneInstructionPanel");
    const Ref<Dropdown> right = Control<Dropdown>(panel, "RightActorDropdown");
    const Ref<Dropdown> left = Control<Dropdown>(panel, "LeftActorDropdown");
    ASSERT_FALSE(right->IsEmpty());
    EXPECT_EQ(right->GetOptionIndex("hero"), -1);
    // The left list has the hero in front, so the same character has different positions in the
    // two lists: elias is at 1 here and at 0 on the right.
    EXPECT_EQ(left->GetOptionIndex("hero"), 0);
    EXPECT_EQ(right->Value(), "elias");
    EXPECT_EQ(left->GetOptionIndex("elias"), 1);
    EXPECT_EQ(Written(), QStringList({"*callphone left=hero right=elias background=bHarbourDay incoming=true"}));

    panel->OnRightActorSelected(1, "nadia");
    EXPECT_EQ(Written().back(), "*callphone left=hero right=nadia background=bHarbourDay incoming=true");
    Tap("IsIncomingToggle");
    Step();
    // The stored spelling true is kept through the other edits; only the switch itself writes its
    // own form, False.
    EXPECT_EQ(Written().back(), "*callphone left=hero right=nadia background=bHarbourDay incoming=False");
}

TEST_F(CharacterRows, ACallPhoneActorTheBookLacksStaysAsWrittenAndListed) {
    // A character renamed or gone: showing the row must not hand the call to the first character of the book.
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto panel = ShowRow<CallPhoneInstructionPanel>(
        screen, "*callphone left=robin right=mira background=bHarbourDay incoming=true");
    WaitFor("the characters", [&] { return panel->Inited(); });
    EXPECT_EQ(Control<Dropdown>(panel, "LeftActorDropdown")->Value(), "robin");
    EXPECT_EQ(Control<Dropdown>(panel, "RightActorDropdown")->Value(), "mira");
    EXPECT_EQ(Written(), QStringList({"*callphone left=robin right=mira background=bHarbourDay incoming=true"}));
    // A pick changes its own side only; robin is not in the book either and still stays.
    panel->OnRightActorSelected(0, "elias");
    EXPECT_EQ(Written().back(), "*callphone left=robin right=elias background=bHarbourDay incoming=true");
}

// With nobody but the hero, the right list is empty while the left one is not. The panel must
// still count as ready, or later edits would never be written.
TEST_F(CharacterRows, ACallPhonePanelInABookWithOnlyAHeroStillWritesItsChanges) {
    const Ref<ChapterEditorScreen> screen = OpenBook(8, 801); // Blossom: nobody but the hero.
    const auto panel =
        ShowRow<CallPhoneInstructionPanel>(screen, "*callphone left=hero right=mira background=bHarbourDay");
    WaitFor("the characters", [&] { return panel->Inited(); });
    EXPECT_TRUE(Control<Dropdown>(panel, "RightActorDropdown")->IsEmpty());
    EXPECT_FALSE(Control<Dropdown>(panel, "LeftActorDropdown")->IsEmpty());
    ASSERT_EQ(Written().size(), 1);
    // The space after mira is part of the check, so a longer name starting the same way would not
    // match.
    EXPECT_TRUE(Written()[0].contains("right=mira ")) << Written()[0].toStdString();
    panel->OnIsIncomingChange(false);
    EXPECT_TRUE(Written().back().contains("incoming=False")) << Written().back().toStdString();
}

TEST_F(CharacterRows, OpeningAndClosingEachListOfAStoredRowRewritesNoRow) {
    // A list reports its value as it opens and again as it closes; neither is a choice of the author's, and written
    // back it could only respell the row: quotes go, letter case and defaults change.
    const Ref<ChapterEditorScreen> screen = OpenBackstage();
    const auto effects = Get<AssetDescriptorAccess>()->GetByType(AssetType::EFFECT);
    ASSERT_FALSE(effects.empty());
    // Pairs a row with the dropdowns its panel must contain. To cover another kind of row, add it
    // here with the object names of its lists; a name that is not found keeps the wait below from
    // ending.
    const std::vector<std::pair<QString, QStringList>> rows = {
        {"*youtube actor=\"nadia\" title=\"Live\" views=5", {"CharacterDropdown"}},
        {"*twitch actor=Elias title=\"Live\" views=5", {"CharacterDropdown"}},
        {"*relationIf left=\"elias\" right=nadia branch=True", {"ActorDropdown1", "ActorDropdown2", "BranchDropdown"}},
        {"*callphone left=hero right=nadia background=bHarbourDay incoming=true",
         {"LeftActorDropdown", "RightActorDropdown"}},
        {"*actorOption Default | actor=\"elias\"", {"ActorDropdown"}},
        {"*characterOption Fisherman | actor=\"elias\" appearance=Default clothes=Oilskin", {"ActorDropdown"}},
        {"*clothes actor=elias name=Oilskin", {"HeroDropdown"}},
        {"*bShake name=bHarbourDay type=rotation", {"TypeDropdown"}},
        {"*effect effect=\"" + effects[0]->Id + "\"", {"EffectDropdown"}},
        {"*accessoriesOption Glasses | typeAccessories=GLASSES", {"AccessoriesType"}},
        {"*option Pay the toll. | price=3 product=\"toll\"", {"ChoiceTypeDropdown"}},
    };
    // Remembers the panel of the row before, so that the wait cannot be satisfied by a panel still
    // on display. It starts out null, which makes the first round wait for any panel at all.
    Ref<Component> previous;
    for (const auto& [row, names] : rows) {
        Page()->MoveCaret(3, row);
        // Looks the list up afresh on each call, because the panel is exchanged as the caret
        // moves. It gives null while the panel or the object is missing, which lets the wait below
        // poll without a crash.
        const auto list = [&](const QString& name) {
            const Ref<Component> panel = screen->RightPanel()->InstructionPanel();
            const Ref<SceneObject> object = panel ? panel->Owner()->FindDescendant(name) : nullptr;
            return object ? object->GetComponent<Dropdown>() : nullptr;
        };
        // The lists must be filled too: a list without options has no stored choice to report, so
        // the check would prove nothing.
        WaitFor("the panel and its lists", [&] {
            return screen->RightPanel()->InstructionPanel() != previous &&
                   std::ranges::all_of(names,
                                       [&](const QString& name) { return list(name) && !list(name)->IsEmpty(); });
        });
        Step(SETTLE_SECONDS);
        previous = screen->RightPanel()->InstructionPanel();
        for (const QString& name : names) {
            // Taken anew for each list and after the panel has settled, because some panels, such
            // as the phone call's, write their row on opening.
            const std::size_t writes = Page()->CallsOf("replaceCurrentRow").size();
            list(name)->OnDropdownValueChanged(list(name)->ValueIndex(), list(name)->Value());
            list(name)->OnDropdownValueChanged(list(name)->ValueIndex(), list(name)->Value());
            // Gives a write that is put off to the next frame the chance to show up before the
            // count is compared.
            Step();
            EXPECT_EQ(Page()->CallsOf("replaceCurrentRow").size(), writes)
                << row.toStdString() << " " << name.toStdString();
        }
    }
}

} // namespace
} // namespace Taleon::Editor

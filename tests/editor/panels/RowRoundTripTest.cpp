/*
 * These tests check that the instruction panels change a script row without disturbing the rest of
 * what its author wrote. Tables name a panel, a row and the actions on its controls; the fixture's
 * static helpers build those actions as functions that run later, on a panel that is already open.
 * A test puts the caret on a row, waits for the panel, acts on it and reads the rows that the fake
 * page was asked to write. That record grows over the whole test, so a check first notes its size
 * and looks only at what came after. The later tests compare a refilled panel with a new one, keep
 * the CRLF line ends of a chapter, and check which panels are made before their row is reached.
 */
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/panels/PanelTest.h"
#include "editor/panels/ui/content/ContentItemPanel.h"
#include "editor/panels/ui/content/SelectContentDialog.h"
#include "editor/panels/ui/content/SelectMusicDialog.h"
#include "editor/panels/ui/instructions/AccessoriesOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/ActorOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/AudioInstructionPanels.h"
#include "editor/panels/ui/instructions/BackgroundInstructionPanel.h"
#include "editor/panels/ui/instructions/BackgroundOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/BeepInstructionPanel.h"
#include "editor/panels/ui/instructions/CallPhoneInstructionPanel.h"
#include "editor/panels/ui/instructions/CameraInstructionPanel.h"
#include "editor/panels/ui/instructions/CharacterOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/ClothesAndAppearancesPanels.h"
#include "editor/panels/ui/instructions/CutsceneInstructionPanels.h"
#include "editor/panels/ui/instructions/EffectInstructionPanels.h"
#include "editor/panels/ui/instructions/HeroLookOptionPanels.h"
#include "editor/panels/ui/instructions/ItemInstructionPanels.h"
#include "editor/panels/ui/instructions/RelationIfInstructionPanel.h"
#include "editor/panels/ui/instructions/ShakeBackgroundInstructionPanel.h"
#include "editor/panels/ui/instructions/StreamInstructionPanels.h"
#include "editor/panels/ui/instructions/TextOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/VibrInstructionPanel.h"
#include "editor/panels/ui/instructions/ZoomInstructionPanel.h"
#include "editor/script/model/instructions/ScriptInstruction.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/script/service/InstructionService.h"
#include "editor/script/service/parsers/LineTokens.h"
#include "platform/quick/NodeItem.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Sprite.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <QMetaProperty>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

// Declared ahead because the function types take the fixture by reference, and the tables of
// functions are defined before the class itself.
class RowRoundTrip;
using Show = std::function<Ref<Component>(RowRoundTrip& test, const Ref<ChapterEditorScreen>& screen, QString row)>;
using Act = std::function<void(RowRoundTrip& test, const Ref<Component>& panel)>;

/// A row as an author may write it, one change made through the panel's controls, and the change undone.
struct Trip {
    const char* Name;
    Show Open;
    const char* Row;
    // Runs on the panel that Open returned. Changed is the whole row expected after it, so a stray
    // edit anywhere in the row fails as well.
    Act Change;
    const char* Changed;
    // Null where a single action does not lead back, as for the look panel's off button. The test
    // then ends after the change.
    Act Undo;
};

// Backstage, book 3: Robin the hero, Elias and Nadia.
class RowRoundTrip : public PanelTest {
public:
    // Builds the opener for one kind of panel. The `requires` tests are settled when the template
    // is compiled: a panel that has Filled(), CharactersShown() or Inited() is waited for by that
    // method, and one without them just gets the settling step. A panel with a new sort of
    // readiness needs a branch here, or its controls may be used before they hold the row's
    // values.
    template <class Panel>
    static Show Shows() {
        return [](RowRoundTrip& test, const Ref<ChapterEditorScreen>& screen, QString row) -> Ref<Component> {
            const Ref<Panel> panel = test.ShowRow<Panel>(screen, row);
            if constexpr (requires { panel->Filled(); }) {
                test.WaitFor("the form", [&] { return panel->Filled(); });
            }
            if constexpr (requires { panel->CharactersShown(); }) {
                test.WaitFor("the characters", [&] { return panel->CharactersShown(); });
            }
            if constexpr (requires { panel->Inited(); }) {
                test.WaitFor("the form", [&] { return panel->Inited(); });
            }
            test.Step(SETTLE_SECONDS);
            return panel;
        };
    }

    // T names the control's type and decides the call: SetText for a TextInput, SetValue for the
    // others. The value is copied into the returned function, which runs long after this call. The
    // step afterwards lets the panel react before the written rows are read.
    template <class T>
    static Act Set(const char* control, auto value) {
        return [control, value](RowRoundTrip& test, const Ref<Component>& panel) {
            const Ref<T> found = Control<T>(panel, control);
            if constexpr (std::is_same_v<T, TextInput>) {
                found->SetText(value);
            } else {
                found->SetValue(value);
            }
            test.Step();
        };
    }

    /// The list opened, the entry of that key picked and the list closed, as the author's pick goes.
    static Act Choose(const char* control, const char* key) {
        return [control, key](RowRoundTrip& test, const Ref<Component>& panel) {
            const Ref<Dropdown> list = Control<Dropdown>(panel, control);
            list->Owner()->View().Write("expanded", true);
            // The key is turned into an index when the action runs, as the options belong to the
            // open panel. The list and the field are two components on the same object: one knows
            // the keys, the other takes the pick.
            list->Owner()->GetComponent<DropdownField>()->SetValue(list->GetOptionIndex(key));
            list->Owner()->View().Write("expanded", false);
            test.Step();
        };
    }

    /// A press on the slider at that share of its width, as the author's pointer makes it.
    static Act Slide(const char* control, int percent) {
        return [control, percent](RowRoundTrip& test, const Ref<Component>& panel) {
            const Ref<Slider> slider =
                Control<PercentSlider>(panel, control)->Owner()->GetComponentInChildren<Slider>();
            const Rect rect = slider->Owner()->WorldRect();
            // The press lands at that share of the track's width and at half its height. On a
            // track 200 wide, 45 percent is 90 from its left edge. It goes through the pointer, so
            // the slider's own handling of a press is part of the test.
            test.TapAt({rect.X + rect.Width * float(percent) / 100, rect.Y + rect.Height / 2});
            test.Step();
        };
    }

    // The same press for a control already at hand. The sweep below finds its sliders by type and
    // has no name to pass.
    void Slide(const Ref<PercentSlider>& control, int percent) {
        const Ref<Slider> slider = control->Owner()->GetComponentInChildren<Slider>();
        const Rect rect = slider->Owner()->WorldRect();
        TapAt({rect.X + rect.Width * float(percent) / 100, rect.Y + rect.Height / 2});
        Step();
    }

    /// Opens the picker and chooses an entry that the row does not name, or with `again` the one that it names. A
    /// picker of another kind is closed unused.
    void PickAnother(const Ref<SceneObject>& button, const QString& row, bool again) {
        // One test serves both directions. For "*sound name=sBell" a clip named sBell is passed
        // over when `again` is false and is the one wanted when it is true. The match is on text
        // within the row, so a name that is part of another name in the row counts as named.
        const auto wanted = [&](const QString& name) { return !name.isEmpty() && row.contains(name) == again; };
        Tap(button);
        Step(SETTLE_SECONDS);
        // The button is the same for all panels, so the picker's kind is known only once it is
        // open. The settling step before this gives it time to appear.
        if (HasDialog<SelectMusicDialog>()) {
            const Ref<SelectMusicDialog> dialog = WaitForDialog<SelectMusicDialog>();
            // Names are read from the loaded clips, so all rows must have theirs before the
            // search. A second row is needed for there to be another choice at all.
            WaitFor("the clips", [&] {
                return dialog->Panels().size() > 1 &&
                       std::ranges::all_of(dialog->Panels(), [](const auto& row) { return bool(row->AudioClip()); });
            });
            const auto clip = std::ranges::find_if(
                dialog->Panels(), [&](const Ref<AudioTagPanel>& panel) { return wanted(panel->AudioClip()->Name()); });
            if (clip != dialog->Panels().end()) {
                (*clip)->OnSelectButton();
            } else {
                // No entry fits, so the picker is closed without a choice and the row stays as it
                // was. The wait below needs the dialog gone in either case.
                PressKey(Qt::Key_Escape);
            }
            WaitUntilClosed<SelectMusicDialog>();
        } else if (HasDialog<SelectContentDialog>()) {
            const Ref<SelectContentDialog> picker = WaitForDialog<SelectContentDialog>();
            WaitFor("the tiles", [&] { return !picker->Panels().empty(); });
            Step(SETTLE_SECONDS);
            const auto tile = std::ranges::find_if(picker->Panels(), [&](const Ref<ContentItemPanel>& panel) {
                // A tile may hold no item at this moment, so its content is checked before its id
                // is read.
                return panel->Content() && wanted(panel->Content()->Id);
            });
            if (tile != picker->Panels().end()) {
                Tap((*tile)->Owner());
            } else {
                PressKey(Qt::Key_Escape);
            }
            WaitUntilClosed<SelectContentDialog>();
        } else {
            PressKey(Qt::Key_Escape);
        }
        Step(SETTLE_SECONDS);
    }

    // Looks for the control under the panel and not in the whole scene, so a control of the same
    // name elsewhere is not tapped.
    static Act Click(const char* control) {
        return [control](RowRoundTrip& test, const Ref<Component>& panel) {
            test.Tap(panel->Owner()->FindDescendant(control));
            test.Step();
        };
    }

    // Runs the two in order on the same panel. The order counts for a note: its toggle has to be
    // on before text is put into its input.
    static Act Both(Act first, Act second) {
        return [first, second](RowRoundTrip& test, const Ref<Component>& panel) {
            first(test, panel);
            second(test, panel);
        };
    }

    using PanelTest::ShowRow;
    using PanelTest::Step;
    using PanelTest::Tap;
    using PanelTest::TapAt;
    using PanelTest::WaitFor;
};

// The last row written after a change must equal the expected text, and after the undo the
// author's row. That covers spacing, quotes, the spelling of flags and whether a value was named,
// so a panel cannot simply write the row out afresh from what it has read.
TEST_F(RowRoundTrip, AChangeRewritesOnlyItsValueAndUndoingItGivesTheRowBackByteForByte) {
    // Typed text comes back quoted (repeat=3 becomes repeat="5"), yet undoing gives the bare 3
    // again. A value missing from the row is added when changed and removed at its default: the
    // shake gets duration=600 and loses it at 1000. "incoming=true" becomes False and returns in
    // the author's lower case. In "*appearance nadia off" the unnamed actor gains a name when
    // changed and loses it when undone.
    const std::vector<Trip> trips = {
        {"camera slider", Shows<CameraInstructionPanel>(), "*camera  pan=30 duration=2000", Slide("PercentSlider", 45),
         "*camera  pan=45 duration=2000", Slide("PercentSlider", 30)},
        {"camera toggle", Shows<CameraInstructionPanel>(), "*camera pan=30 duration=2000", Click("OutFadeToggle"),
         "*camera pan=30 duration=2000 outfade=True", Click("OutFadeToggle")},
        {"beep", Shows<BeepInstructionPanel>(), "*beep delay=400 repeat=3 ios=no", Set<TextInput>("RepeatsInput", "5"),
         "*beep delay=400 repeat=\"5\" ios=no", Set<TextInput>("RepeatsInput", "3")},
        {"music", Shows<MusicInstructionPanel>(), "*music mHome",
         Both(Click("TodoToggle"), Set<TextInput>("TodoInput", "softly")), "*music mHome todo=\"softly\"",
         Click("TodoToggle")},
        {"call phone", Shows<CallPhoneInstructionPanel>(),
         "*callphone left=elias right=nadia background=bHarbourDay incoming=true", Click("IsIncomingToggle"),
         "*callphone left=elias right=nadia background=bHarbourDay incoming=False", Click("IsIncomingToggle")},
        {"relation if", Shows<RelationIfInstructionPanel>(), "*relationIf elias nadia branch=true",
         Choose("BranchDropdown", "false"), "*relationIf elias nadia branch=false", Choose("BranchDropdown", "true")},
        {"zoom", Shows<ZoomInstructionPanel>(), "*zoom background=bHarbourDay posX=20 posY=-10 scale=50 time=900",
         Set<NumericInput>("TimeInput", 400), "*zoom background=bHarbourDay posX=20 posY=-10 scale=50 time=400",
         Set<NumericInput>("TimeInput", 900)},
        {"shake", Shows<ShakeBackgroundInstructionPanel>(), "*bShake name=bHarbourDay type=rotation forceX=-30",
         Set<NumericInput>("DurationInput", 600), "*bShake name=bHarbourDay type=rotation duration=600 forceX=-30",
         Set<NumericInput>("DurationInput", 1000)},
        {"background", Shows<BackgroundInstructionPanel>(), "*background bHarbourDay pan=30", Slide("PanSlider", 60),
         "*background bHarbourDay pan=60", Slide("PanSlider", 30)},
        {"cutscene", Shows<CutsceneInstructionPanel>(), "*saveCutscene name=bCave group=caves",
         Set<TextInput>("GroupInput", "grottoes"), "*saveCutscene name=bCave group=\"grottoes\"",
         Set<TextInput>("GroupInput", "caves")},
        {"switch animation", Shows<SwitchAnimInstructionPanel>(), "*switchAnim name=bCliffNight anim=sweep",
         Set<TextInput>("AnimInput", "roll"), "*switchAnim name=bCliffNight anim=\"roll\"",
         Set<TextInput>("AnimInput", "sweep")},
        {"video settings", Shows<VideoSettingsInstructionPanel>(), "*videoSettings   lockTime=300",
         Set<NumericInput>("TimeInput", 500), "*videoSettings   lockTime=500", Set<NumericInput>("TimeInput", 300)},
        {"vibration", Shows<VibrInstructionPanel>(), "*vibr line=700 repeat=2", Set<TextInput>("VibrationInput", "250"),
         "*vibr line=\"250\" repeat=2", Set<TextInput>("VibrationInput", "700")},
        {"item", Shows<ItemInstructionPanel>(), "*item id=iTicket title=\"On the house\"",
         Set<TextInput>("TitleInput", "Free"), "*item id=iTicket title=\"Free\"",
         Set<TextInput>("TitleInput", "On the house")},
        {"youtube", Shows<YoutubeInstructionPanel>(), "*youtube actor=nadia title=Live likes=5",
         Set<NumericInput>("LikesInput", 6), "*youtube actor=nadia title=Live likes=6",
         Set<NumericInput>("LikesInput", 5)},
        {"twitch", Shows<TwitchInstructionPanel>(), "*twitch actor=elias title=Live views=310",
         Set<NumericInput>("ViewsInput", 320), "*twitch actor=elias title=Live views=320",
         Set<NumericInput>("ViewsInput", 310)},
        {"look: actor", Shows<ClothesAndAppearancesPanel>(), "*clothes actor=nadia name=off",
         Choose("HeroDropdown", "elias"), "*clothes actor=\"elias\" name=off", Choose("HeroDropdown", "nadia")},
        {"look: off", Shows<ClothesAndAppearancesPanel>(), "*clothes actor=elias name=Oilskin", Click("OffButton"),
         "*clothes actor=elias name=off", nullptr},
        {"look: appearance", Shows<ClothesAndAppearancesPanel>(), "*appearance nadia off",
         Choose("HeroDropdown", "elias"), "*appearance actor=\"elias\" off", Choose("HeroDropdown", "nadia")},
        {"look: hero", Shows<ClothesAndAppearancesPanel>(), "*heroClothes  name=Ember", Click("OffButton"),
         "*heroClothes  name=off", nullptr},
        {"relation if: second actor", Shows<RelationIfInstructionPanel>(), "*relationIf left=elias right=nadia",
         Click("SecondActorToggle"), "*relationIf left=elias", Click("SecondActorToggle")},
        {"sound", Shows<SoundInstructionPanel>(), "*sound name=sBell todo=louder", Click("TodoToggle"),
         "*sound name=sBell", Both(Click("TodoToggle"), Set<TextInput>("TodoInput", "louder"))},
        {"actor answer", Shows<ActorOptionInstructionPanel>(), "*actorOption Default | actor=elias", Click("AdToggle"),
         "*actorOption Default | actor=elias ad=true", Click("AdToggle")},
        {"accessories answer", Shows<AccessoriesOptionInstructionPanel>(),
         "*accessoriesOption Glasses | typeAccessories=GLASSES title=Spectacles", Click("OnceToggle"),
         "*accessoriesOption Glasses | typeAccessories=GLASSES title=Spectacles once=true", Click("OnceToggle")},
        {"text answer", Shows<TextOptionInstructionPanel>(), "*option Go home|once=true", Click("OnceToggle"),
         "*option Go home", Click("OnceToggle")},
        {"item answer", Shows<ItemOptionInstructionPanel>(), "*itemOption iCompass",
         Both(Click("FreeToggle"), Set<NumericInput>("PriceInput", 5)), "*itemOption iCompass | price=5",
         Click("FreeToggle")},
        {"hair answer", Shows<HairOptionInstructionPanel>(), "*hairOption Rose | price=5 product=bs_rose",
         Set<TextInput>("ProductInput", "bs_roses"), "*hairOption Rose | price=5 product=\"bs_roses\"",
         Set<TextInput>("ProductInput", "bs_rose")},
        {"clothes answer", Shows<ClothesOptionInstructionPanel>(),
         "*clothesOption Oilskin | title=Coat once=yes actor=elias", Set<TextInput>("TitleInput", "Raincoat"),
         "*clothesOption Oilskin | title=\"Raincoat\" once=yes actor=elias", Set<TextInput>("TitleInput", "Coat")},
        {"background answer", Shows<BackgroundOptionInstructionPanel>(), "*backOption bHarbourDay | pan=20",
         Set<NumericInput>("PanNumericInput", 35), "*backOption bHarbourDay | pan=35",
         Set<NumericInput>("PanNumericInput", 20)},
    };
    const Ref<ChapterEditorScreen> screen = OpenChapter(301, 3, 1, 1, "The First Chapter", {});
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.Name);
        // The page records the writes of all trips, so this marks where the current one starts.
        // The lambda after it reads the record anew at each call and leaves out the earlier rows.
        const qsizetype before = Written().size();
        const auto written = [before] { return Written().mid(before); };
        const Ref<Component> panel = trip.Open(*this, screen, trip.Row);
        ASSERT_TRUE(panel);
        // A panel that writes its row on opening writes it as it stands.
        for (const QString& line : written()) {
            EXPECT_EQ(line, trip.Row);
        }
        trip.Change(*this, panel);
        // value() returns an empty string for an index out of range. With nothing written the
        // index is -1, and the check fails with a message instead of reading past the list.
        EXPECT_EQ(written().value(written().size() - 1), trip.Changed);
        if (trip.Undo) {
            trip.Undo(*this, panel);
            EXPECT_EQ(written().value(written().size() - 1), trip.Row);
        }
        // The next row's panel starts from a row of its own.
        Page()->MoveCaret(1, "");
        Step();
    }
}

/// One value of a row as the author wrote it: its name (or its place) and its text.
using RowValue = std::pair<QString, QString>;

/// The values of a row: each token after the command word, or after an answer's pipe; an answer without a pipe has
/// none but its text.
QList<RowValue> ValuesOf(const QString& row) {
    // For "*option Go home|once=true" only the part after the pipe holds values, so the answer's
    // text is left out and the result is the single value once=true.
    const qsizetype pipe = row.indexOf(u'|');
    const auto command = LineTokens::ReadCommand(row);
    // The ending without its first letter matches both "option" and the longer words such as
    // "actorOption" and "backOption", whose O is a capital.
    const bool answer = command && command->Word.endsWith("ption");
    const QString values = pipe >= 0 ? row.mid(pipe + 1) : command && !answer ? command->Rest : QString();
    QList<RowValue> written;
    int place = 0;
    for (const LineTokens::Token& token : LineTokens::Read(values)) {
        // The text is cut from the row itself, so quotes and spelling stay as written and "5"
        // differs from 5. Blanks between tokens are not part of any value; the test compares those
        // when it compares whole rows.
        written.append({token.IsNamed() ? token.Name : '#' + QString::number(place),
                        values.mid(token.Start, token.End - token.Start)});
        // Named tokens are counted too, so a place is the position among all values. In
        // "*appearance nadia off" the values are #0 and #1; when the first becomes actor="elias",
        // `off` is still #1 and counts as untouched.
        ++place;
    }
    return written;
}

// Parses a row and writes it out again in the instruction's own form, which removes differences of
// spelling. Two rows with the same result say the same thing. A row that does not parse gives an
// empty string.
QString Canonical(const QString& line) {
    const Ref<IScriptInstruction> instruction = InstructionService::Parse(line);
    return instruction ? instruction->ToString() : QString();
}

/// A row of each panel's kind, every value named and spaced as an author may write it.
struct Sweep {
    // Unlike a trip, a sweep has no expected text: the rules that hold for any control are checked
    // against the row alone. A row added here is therefore tried with all the controls its panel
    // offers.
    const char* Name;
    Show Open;
    const char* Row;
};

/// One control's change and the way back from it.
struct ControlChange {
    // The object's name is also the key by which the control is found again after the panel has
    // been reopened.
    QString Name;
    // True for toggles. Switching one off may take away the values it governs, so the limit on
    // removed values does not apply to it.
    bool Switch = false;
    // Both functions hold the controls of the panel that was open when they were made, with the
    // values those had then. They are to be run while that panel still shows that row.
    std::function<void()> Change;
    std::function<void()> Undo;
};

// Every control of every panel, each on a panel opened afresh for the author's row: a change rewrites at most the one
// value it touched (a switch may take away the values it governs), leaves every other value as the author wrote it
// and never drops a name the author gave; undone, the row comes back byte for byte.
TEST_F(RowRoundTrip, EveryControlOfEveryPanelKeepsWhatTheAuthorWroteAndItsUndoGivesTheRowBack) {
    // The double blanks are deliberate: a panel that put the row together from its values would
    // lose them, and the comparison after the undo would fail. Flags are spelled in different ways
    // (False, no, yes, true) for the same reason.
    const std::vector<Sweep> sweeps = {
        {"camera", Shows<CameraInstructionPanel>(), "*camera  pan=30 duration=2000 outfade=False"},
        {"beep", Shows<BeepInstructionPanel>(), "*beep delay=400 repeat=3  ios=no android=yes"},
        {"music", Shows<MusicInstructionPanel>(), "*music name=mKeeper"},
        {"ambient", Shows<AmbientInstructionPanel>(), "*ambient  name=aSurf"},
        {"sound", Shows<SoundInstructionPanel>(), "*sound name=sBell todo=louder"},
        {"sound without a note", Shows<SoundInstructionPanel>(), "*sound  name=sBell"},
        {"effect", Shows<EffectInstructionPanel>(), "*effect  effect=off"},
        {"video settings", Shows<VideoSettingsInstructionPanel>(), "*videoSettings  once=true lockTime=300"},
        {"vibration", Shows<VibrInstructionPanel>(), "*vibr line=700 repeat=2"},
        {"relation if", Shows<RelationIfInstructionPanel>(), "*relationIf left=elias  right=nadia branch=true"},
        {"call phone", Shows<CallPhoneInstructionPanel>(),
         "*callphone left=elias right=nadia  background=bHarbourDay incoming=true"},
        {"zoom", Shows<ZoomInstructionPanel>(), "*zoom background=bHarbourDay posX=20 posY=-10  scale=50 time=900"},
        {"shake", Shows<ShakeBackgroundInstructionPanel>(),
         "*bShake name=bHarbourDay type=rotation  duration=800 forceX=-30 forceY=5 vibrato=10 random=50"},
        {"background", Shows<BackgroundInstructionPanel>(),
         "*background  name=bHarbourDay pan=30 in=10 out=20 todo=\"dusk\""},
        {"cutscene", Shows<CutsceneInstructionPanel>(), "*saveCutscene name=bCave  group=caves"},
        {"switch animation", Shows<SwitchAnimInstructionPanel>(), "*switchAnim name=bCliffNight  anim=sweep"},
        {"item", Shows<ItemInstructionPanel>(), "*item id=iTicket  title=\"On the house\" name=Ticket button=Take"},
        {"youtube", Shows<YoutubeInstructionPanel>(), "*youtube actor=nadia  title=Live likes=5"},
        {"twitch", Shows<TwitchInstructionPanel>(), "*twitch actor=elias title=Live  views=310"},
        {"look", Shows<ClothesAndAppearancesPanel>(), "*clothes actor=nadia  name=off"},
        {"actor answer", Shows<ActorOptionInstructionPanel>(), "*actorOption Default | actor=elias  ad=false"},
        {"accessories answer", Shows<AccessoriesOptionInstructionPanel>(),
         "*accessoriesOption Glasses | typeAccessories=GLASSES  title=Spectacles"},
        {"character answer", Shows<CharacterOptionInstructionPanel>(),
         "*characterOption Fisherman | actor=elias  appearance=Default"},
        {"hero answer", Shows<HeroOptionInstructionPanel>(), "*heroOption FaceEUR |  price=3"},
        {"hair answer", Shows<HairOptionInstructionPanel>(), "*hairOption Rose | price=5  product=bs_rose"},
        {"clothes answer", Shows<ClothesOptionInstructionPanel>(),
         "*clothesOption Oilskin | title=Coat  once=yes actor=elias"},
        {"item answer", Shows<ItemOptionInstructionPanel>(), "*itemOption iCompass |  price=5 product=bs_compass"},
        {"background answer", Shows<BackgroundOptionInstructionPanel>(), "*backOption bHarbourDay |  pan=20"},
        {"text answer", Shows<TextOptionInstructionPanel>(), "*option Go home |  once=true"},
    };
    // A control counts when neither it nor any parent is disabled and it is visible through all
    // its parents. The walk is needed because a group can be disabled as a whole while its
    // controls keep their own flag.
    const auto live = [](const Ref<SceneObject>& object) {
        for (Ref<SceneObject> at = object; at; at = at->Parent()) {
            if (!at->IsInteractable()) {
                return false;
            }
        }
        return object->IsActiveInHierarchy();
    };
    // Captured by reference: reopen stores the row here, and changesOf reads it for the picker. So
    // reopen has to run first, as it does in changesOf(reopen(sweep)).
    QString panelRow;
    const auto changesOf = [this, live, &panelRow](const Ref<Component>& panel) {
        std::vector<ControlChange> changes;
        for (const Ref<Toggle>& toggle : panel->Owner()->GetComponentsInChildren<Toggle>(true)) {
            // A toggle is its own way back, so the same tap serves as change and undo.
            const auto tap = [this, toggle] { Tap(toggle->Owner()); };
            changes.push_back({toggle->Owner()->Name(), true, tap, tap});
        }
        for (const Ref<NumericInput>& input : panel->Owner()->GetComponentsInChildren<NumericInput>(true)) {
            // The value is taken now, while the panel shows the author's row. Read later, inside
            // the undo, it would be the changed one.
            const int value = input->Value();
            changes.push_back({input->Owner()->Name(), false, [input, value] { input->SetValue(value + 1); },
                               [input, value] { input->SetValue(value); }});
        }
        for (const Ref<TextInput>& input : panel->Owner()->GetComponentsInChildren<TextInput>(true)) {
            const QString text = input->Text();
            changes.push_back({input->Owner()->Name(), false, [input, text] { input->SetText(text + "1"); },
                               [input, text] { input->SetText(text); }});
        }
        for (const Ref<PercentSlider>& slider : panel->Owner()->GetComponentsInChildren<PercentSlider>(true)) {
            const int value = slider->Value();
            // The target lies well away from the value, so the press is a real change: 30 goes to
            // 70 and 80 goes to 20. The smallest move is from 49 to 70.
            changes.push_back({slider->Owner()->Name(), false, [=, this] { Slide(slider, value < 50 ? 70 : 20); },
                               [=, this] { Slide(slider, value); }});
        }
        for (const Ref<Dropdown>& list : panel->Owner()->GetComponentsInChildren<Dropdown>(true)) {
            const Ref<DropdownField> field = list->Owner()->GetComponent<DropdownField>();
            // With fewer than two options there is no other entry to pick, so the list is left out
            // and does not count as a control.
            if (!field || field->Options().size() < 2) {
                continue;
            }
            const int index = field->Value();
            const auto pick = [this, list, field](int at) {
                list->Owner()->View().Write("expanded", true);
                field->SetValue(at);
                list->Owner()->View().Write("expanded", false);
                Step();
            };
            // Takes the next entry and wraps at the end: in a list of three, index 2 goes to 0.
            // With at least two options this differs from the current one.
            changes.push_back({list->Owner()->Name(), false,
                               [pick, index, field] { pick((index + 1) % int(field->Options().size())); },
                               [pick, index] { pick(index); }});
        }
        // A picker: its list opened and another entry chosen, the author's again to undo.
        if (const Ref<SceneObject> change = panel->Owner()->FindDescendant("ChangeButton"); change && live(change)) {
            // The row is put in its canonical form and copied here, so the undo looks for the
            // author's entry and not for the one chosen in between.
            const QString row = Canonical(panelRow);
            const auto choose = [this, change, row](bool again) { PickAnother(change, row, again); };
            changes.push_back({"ChangeButton", false, [choose] { choose(false); }, [choose] { choose(true); }});
        }
        // Drops the controls that an author could not reach in this state, such as an input whose
        // toggle is off. It runs last, over the changes of all kinds, so a new kind collected
        // above is filtered too.
        std::erase_if(changes,
                      [&](const ControlChange& change) { return !live(panel->Owner()->FindDescendant(change.Name)); });
        return changes;
    };
    const Ref<ChapterEditorScreen> screen = OpenChapter(301, 3, 1, 1, "The First Chapter", {});
    // The caret goes to another row first, so that the panel is filled again for this row, even
    // when it is the row just tested. Without that, one control's change would still be in the
    // panel when the next is tried.
    const auto reopen = [&](const Sweep& sweep) {
        Page()->MoveCaret(1, "");
        Step();
        panelRow = sweep.Row;
        return sweep.Open(*this, screen, sweep.Row);
    };
    int controls = 0;
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.Name);
        const QList<RowValue> authors = ValuesOf(sweep.Row);
        const auto withoutName = [](const QList<RowValue>& values) {
            // Counts the values that are known by their place only; ValuesOf marks those with '#'.
            return std::ranges::count_if(values, [](const RowValue& value) { return value.first.startsWith('#'); });
        };
        QStringList names;
        // This pass takes just the names. The functions made here are dropped, since the panel is
        // reopened for each name and they would carry what the earlier controls left behind.
        for (const ControlChange& change : changesOf(reopen(sweep))) {
            names << change.Name;
        }
        EXPECT_FALSE(names.isEmpty()) << "the panel has controls";
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            const std::vector<ControlChange> changes = changesOf(reopen(sweep));
            const auto found = std::ranges::find(changes, name, &ControlChange::Name);
            // A control seen in the first pass need not be there when the panel is reopened. Only
            // those found are counted and tried.
            if (found == changes.end()) {
                continue;
            }
            ++controls;
            const qsizetype before = Written().size();
            found->Change();
            Step();
            // Some changes do not reach the row, such as a picker closed without a choice. There
            // is then no new row to judge, but the control still counts as tried.
            if (Written().size() == before) {
                continue;
            }
            const QString changed = Written().back();
            const QList<RowValue> kept = ValuesOf(changed);
            int rewritten = 0;
            int removed = 0;
            for (const RowValue& value : authors) {
                const auto same = std::ranges::find(kept, value.first, &RowValue::first);
                rewritten += same != kept.end() && same->second != value.second ? 1 : 0;
                removed += same == kept.end() ? 1 : 0;
            }
            EXPECT_LE(rewritten, 1) << "the change rewrote more than its value: " << changed.toStdString();
            if (!found->Switch) {
                // For the other controls the two share one limit: a change may replace its value
                // or take it away, but not replace one and drop another.
                EXPECT_LE(rewritten + removed, 1) << "the change took more than its value: " << changed.toStdString();
            }
            // Catches "name=bHarbourDay" turning into a bare "bHarbourDay": the value would still
            // be right, but it would now be known by its place and the author's name for it would
            // be lost.
            EXPECT_LE(withoutName(kept), withoutName(authors)) << "a name went: " << changed.toStdString();
            found->Undo();
            Step();
            // The bytes are compared only when the row means the same as before. Tapping a toggle
            // twice need not bring back the text it governed: the sound trip above has to type
            // "louder" again. Where the meaning is back, the spelling must be too.
            if (Canonical(Written().back()) == Canonical(sweep.Row)) {
                EXPECT_EQ(Written().back(), sweep.Row) << "undone, the row is the author's again";
            }
        }
    }
    // Asks for more than two controls per row on average. If the search for controls broke and
    // found next to nothing, the loops above would pass without having tested much, and this line
    // would fail.
    EXPECT_GT(controls, 2 * int(sweeps.size())) << "the sweep reached the panels' controls";
}

/// What a panel shows, object by object: activity, the values that its items declare, placement, pictures, scroll.
QStringList Looks(const Ref<SceneObject>& object, const QString& path = {}) {
    // Each line starts with the path from the panel's root, so a difference names the object it
    // belongs to. The lines follow the order of the children, which lets two panels be compared
    // line by line.
    const QString here = path + '/' + object->Name();
    QStringList looks{here + (object->IsActiveSelf() ? " active" : " inactive")};
    const auto text = [](const QVariant& value) {
        // QVariant has no text for a point and would give an empty string, as it would for a list
        // of several strings. Two different values would then look alike, so both are written out
        // by hand.
        if (value.typeId() == QMetaType::QPointF) {
            return QString("%1,%2").arg(value.toPointF().x()).arg(value.toPointF().y());
        }
        if (value.typeId() == QMetaType::QStringList) {
            return value.toStringList().join('|');
        }
        return value.toString();
    };
    if (const QObject* item = object->View().Get()) {
        const QMetaObject& meta = *item->metaObject();
        // Starts behind the properties of QQuickItem itself, which leaves those that the items add
        // in their own types. Opacity is one of the skipped ones and is read separately below.
        for (int index = QQuickItem::staticMetaObject.propertyCount(); index < meta.propertyCount(); ++index) {
            const QMetaProperty property = meta.property(index);
            // Where a hidden object would stand in its layout is not shown.
            const bool placement = QByteArrayList{"anchoredPosition", "sizeDelta"}.contains(property.name());
            // Pointer states depend on where the last tap of the test was, not on the row, so they
            // are left out.
            if (!QByteArrayList{"pressed", "hovered", "pointer"}.contains(property.name()) &&
                (object->IsActiveInHierarchy() || !placement)) {
                looks << here + ' ' + property.name() + '=' + text(property.read(item));
            }
        }
        looks << here + " opacity=" + text(item->property("opacity"));
    }
    looks << here + QString(" scale=%1,%2").arg(object->LocalScale().X).arg(object->LocalScale().Y);
    // For other objects the layout sets the place, so position and size are listed only where the
    // anchors decide them.
    if (object->Item()->IsPlacedByAnchors()) {
        looks << here + QString(" at=%1,%2 size=%3,%4")
                            .arg(object->AnchoredPosition().X)
                            .arg(object->AnchoredPosition().Y)
                            .arg(object->SizeDelta().X)
                            .arg(object->SizeDelta().Y);
    }
    if (const Ref<Image> image = object->GetComponent<Image>()) {
        // Compares pictures by name, with "none" for an image without one, so a picture left over
        // from the row before shows up as a difference.
        looks << here + " sprite=" + (image->GetSprite() ? image->GetSprite()->Name() : QString("none"));
    }
    if (const Ref<ScrollView> scroll = object->GetComponent<ScrollView>()) {
        // A reused panel has to start from the same scroll position as a new one, and not where
        // the last row left it.
        looks << here + QString(" scrolled=%1").arg(scroll->Offset().Y);
    }
    for (const Ref<SceneObject>& child : object->Children()) {
        looks << Looks(child, here);
    }
    return looks;
}

/// Two rows of one kind: the first sets what the second leaves out or sets otherwise.
struct Refill {
    const char* Name;
    Show Open;
    // Shown just before Row on the same panel, so that anything not reset is still there to be
    // seen. Going from "*camera pan=80 duration=500 outfade=True" to "*camera pan=30" would leave
    // 500 and the toggle if only the given values were filled in.
    const char* Before;
    const char* Row;
};

// The kinds are first shown once each, and their looks and writes are kept. Then each panel is
// filled with the Before row and with the Row again, and must match what was kept. The number of
// panels made must not grow in the second round, which shows that the panels compared there were
// reused ones.
TEST_F(RowRoundTrip, APanelFilledAgainForAnotherRowShowsAndWritesWhatANewOneDoes) {
    const std::vector<Refill> refills = {
        {"camera", Shows<CameraInstructionPanel>(), "*camera pan=80 duration=500 outfade=True", "*camera pan=30"},
        {"beep", Shows<BeepInstructionPanel>(), "*beep delay=400 repeat=3 ios=no", "*beep delay=100"},
        {"music", Shows<MusicInstructionPanel>(), "*music mHome todo=\"softly\"", "*music mHome"},
        {"sound", Shows<SoundInstructionPanel>(), "*sound name=sBell todo=louder", "*sound name=sBell"},
        {"call phone", Shows<CallPhoneInstructionPanel>(),
         "*callphone left=elias right=nadia background=bHarbourDay incoming=true",
         "*callphone left=nadia right=elias background=bCave incoming=false"},
        {"relation if", Shows<RelationIfInstructionPanel>(), "*relationIf elias nadia branch=true",
         "*relationIf left=elias"},
        {"zoom", Shows<ZoomInstructionPanel>(), "*zoom background=bHarbourDay posX=20 posY=-10 scale=50 time=900",
         "*zoom background=bCave time=300"},
        {"shake", Shows<ShakeBackgroundInstructionPanel>(), "*bShake name=bHarbourDay type=rotation forceX=-30",
         "*bShake name=bCave"},
        {"background", Shows<BackgroundInstructionPanel>(), "*background bHarbourDay pan=30 in=10 todo=\"dusk\"",
         "*background bCave"},
        {"cutscene", Shows<CutsceneInstructionPanel>(), "*saveCutscene name=bCave group=caves",
         "*saveCutscene name=bHarbourDay"},
        {"switch animation", Shows<SwitchAnimInstructionPanel>(), "*switchAnim name=bCliffNight anim=sweep",
         "*switchAnim name=bCliffNight"},
        {"video settings", Shows<VideoSettingsInstructionPanel>(), "*videoSettings lockTime=300",
         "*videoSettings lockTime=20"},
        {"vibration", Shows<VibrInstructionPanel>(), "*vibr line=700 repeat=2", "*vibr line=100"},
        {"item", Shows<ItemInstructionPanel>(), "*item id=iTicket title=\"On the house\"", "*item id=iCompass"},
        {"youtube", Shows<YoutubeInstructionPanel>(), "*youtube actor=nadia title=Live likes=5",
         "*youtube actor=elias"},
        {"look", Shows<ClothesAndAppearancesPanel>(), "*clothes actor=elias name=Oilskin", "*appearance nadia off"},
        {"actor answer", Shows<ActorOptionInstructionPanel>(), "*actorOption Default | actor=elias ad=true",
         "*actorOption Default | actor=nadia"},
        {"accessories answer", Shows<AccessoriesOptionInstructionPanel>(),
         "*accessoriesOption Glasses | typeAccessories=GLASSES title=Spectacles once=true",
         "*accessoriesOption Glasses | typeAccessories=GLASSES"},
        {"text answer", Shows<TextOptionInstructionPanel>(), "*option Go home|once=true", "*option Stay"},
        {"item answer", Shows<ItemOptionInstructionPanel>(), "*itemOption iCompass | price=5", "*itemOption iTicket"},
        {"hair answer", Shows<HairOptionInstructionPanel>(), "*hairOption Rose | price=5 product=bs_rose",
         "*hairOption Rose"},
        {"clothes answer", Shows<ClothesOptionInstructionPanel>(),
         "*clothesOption Oilskin | title=Coat once=yes actor=elias", "*clothesOption Oilskin"},
        {"background answer", Shows<BackgroundOptionInstructionPanel>(), "*backOption bHarbourDay | pan=20",
         "*backOption bCave"},
    };
    const Ref<ChapterEditorScreen> screen = OpenChapter(301, 3, 1, 1, "The First Chapter", {});
    const Ref<EditorRightPanel> right = screen->RightPanel();
    const auto show = [&](const Refill& refill, const char* row, QStringList& written) {
        const qsizetype before = Written().size();
        // The looks are taken while the caret is on the row. Only afterwards are the writes
        // collected and the caret moved away, so the next row starts with this panel put aside.
        const QStringList looks = Looks(refill.Open(*this, screen, row)->Owner());
        written = Written().mid(before);
        Page()->MoveCaret(1, "");
        Step();
        return looks;
    };
    // Each kind's first panel is a new one, made for its row or, for the chapter's kinds near the caret, ahead of it.
    std::vector<std::optional<QStringList>> fresh(refills.size());
    std::vector<QStringList> freshWrites(refills.size());
    for (size_t index = 0; index < refills.size(); ++index) {
        SCOPED_TRACE(refills[index].Name);
        fresh[index] = show(refills[index], refills[index].Row, freshWrites[index]);
    }
    // Taken once all kinds have been shown, so any panel made after this is one that should have
    // been reused.
    const int made = right->PanelsMade();
    for (size_t index = 0; index < refills.size(); ++index) {
        SCOPED_TRACE(refills[index].Name);
        QStringList written;
        // The looks of this filling are not needed, and its writes are replaced by those of the
        // next call. It is there just to leave its values in the panel.
        show(refills[index], refills[index].Before, written);
        const QStringList again = show(refills[index], refills[index].Row, written);
        EXPECT_EQ(written, freshWrites[index]) << "writes nothing that a new panel would not";
        QStringList differences;
        // Runs to the longer of the two lists. value() gives an empty string past the end, so an
        // object that is missing or left over is reported as a difference too.
        for (qsizetype line = 0; line < std::max(again.size(), fresh[index]->size()); ++line) {
            if (again.value(line) != fresh[index]->value(line)) {
                differences << again.value(line) + " against new: " + fresh[index]->value(line);
            }
        }
        // Compared with an empty list and not by a flag, so that a failure prints the lines that
        // differ.
        EXPECT_EQ(differences, QStringList());
    }
    EXPECT_EQ(right->PanelsMade(), made) << "every panel was filled again";
}

// A panel's change to a row of a CRLF chapter changes that value alone: the chapter keeps its CRLF, and no row gains
// or loses a character of a line end.
TEST_F(RowRoundTrip, APanelsChangeInACrlfChapterKeepsItsLineEnds) {
    // The camera row is indented by two blanks and stands between two other rows, all ending in
    // CRLF. The expected text differs from this in one place, 30 to 45, so a lost indent, a
    // doubled \r or a bare \n anywhere fails.
    const QString before = "@author A line.\r\n  *camera pan=30 duration=2000\r\n*label end\r\n";
    const QString token = EditorToken(UserRole::ADMIN);
    SaveOverCurrent(301, before.toStdString(), "crlf", token);
    const Ref<ChapterEditorScreen> screen = OpenChapter(301, 3, 1, 1, "The First Chapter", {});
    Page()->KeepText();
    // The caret is placed by number, so the row's text comes from the chapter itself, with its
    // indent and line end. Row 1 is the camera's, as rows count from 0.
    Page()->PutCaret(1);
    WaitFor("the panel", [&] { return bool(screen->RightPanel()->InstructionPanel().As<CameraInstructionPanel>()); });
    Step(SETTLE_SECONDS);
    // Slide returns a function and does nothing by itself; the second pair of brackets runs it on
    // this test and the open panel.
    Slide("PercentSlider", 45)(*this, screen->RightPanel()->InstructionPanel());
    const QString after = "@author A line.\r\n  *camera pan=45 duration=2000\r\n*label end\r\n";
    // The change arrives in the editor's copy a little later, hence the wait. The page and the
    // script manager hold the text as well, and all three must agree to the character.
    WaitFor("the program's copy", [&] { return screen->CodePanel()->Text() == after; });
    EXPECT_EQ(Page()->Text(), after);
    EXPECT_EQ(screen->ScriptManager()->Text(), after);
}

TEST_F(RowRoundTrip, ThePanelsOfTheKindsNearTheCaretAreMadeAheadAndTheirFirstRowsFillThem) {
    // Rows count from 0. The camera stands at 2 and again at 41, the beep at 40 and the vibration
    // at 140. Two cameras must give one panel, so two panels are expected for the three rows near
    // the top.
    QStringList lines(150, "@author A line.");
    lines[2] = "*camera pan=80";
    lines[40] = "*beep delay=400";
    lines[41] = "*camera pan=10";
    lines[140] = "*vibr line=700";
    const QString token = EditorToken(UserRole::ADMIN);
    SaveOverCurrent(301, lines.join('\n').toStdString(), "kinds", token);
    const Ref<ChapterEditorScreen> screen = OpenChapter(301, 3, 1, 1, "The First Chapter", {});
    const Ref<EditorRightPanel> right = screen->RightPanel();
    // Taken before the panels are made ahead, so the comparison below shows any row that one of
    // them writes while nobody has selected it.
    const QStringList written = Written();
    WaitFor("the panels of the camera and the beep", [&] { return right->PanelsMade() == 2; });
    // Waiting for two panels proves that two were made; this pause gives a third the time to
    // appear before the count is checked again.
    Step(SETTLE_SECONDS);
    EXPECT_EQ(right->PanelsMade(), 2) << "the vibration's row is far below";
    EXPECT_EQ(Written(), written) << "a panel made ahead writes nothing";
    EXPECT_FALSE(right->InstructionPanel()) << "nor is it shown";
    // Read from the item at each call, because the hint has to be seen both before and after the
    // first panel is shown.
    const auto hintShown = [&] { return right->Owner()->FindDescendant("EmptyHint")->View().Read<bool>("visible"); };
    EXPECT_TRUE(hintShown()) << "the panel still says what comes there";

    // The row's values differ from the chapter's (pan=30 against 80 and 10). The panel made ahead
    // has to be filled for the row that the caret is on, not for the one that caused it to be
    // made.
    Shows<CameraInstructionPanel>()(*this, screen, "*camera pan=30");
    EXPECT_FALSE(hintShown()) << "a row's panel takes its place";
    Shows<BeepInstructionPanel>()(*this, screen, "*beep delay=100");
    EXPECT_EQ(right->PanelsMade(), 2) << "their rows filled the panels made ahead";

    // Ten rows above the vibration, its kind comes near enough and the third panel is made while
    // the caret is still on a plain line. Selecting the vibration's row afterwards must fill that
    // panel, so the count stays at three.
    Page()->MoveCaret(130, "@author A line.");
    WaitFor("the vibration's panel", [&] { return right->PanelsMade() == 3; });
    Shows<VibrInstructionPanel>()(*this, screen, "*vibr line=100");
    EXPECT_EQ(right->PanelsMade(), 3);
}

} // namespace
} // namespace Taleon::Editor

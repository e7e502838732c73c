/*
 * Exercises the panels that edit background, zoom, shake, cutscene and switch-animation rows,
 * together with the element dialog, the background picker and its big preview. Most tests open a
 * chapter, show a panel for one script row, change a control and compare the last line in
 * Written() with the row expected. Previews load over several frames, so positions and sprites are
 * read only after a wait or some steps. While the element dialog is open the page stops listening,
 * and it has to listen again once the dialog is closed.
 */
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorRightPanel.h"
#include "editor/panels/PanelTest.h"
#include "editor/panels/ui/content/BackgroundBigPreview.h"
#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/panels/ui/content/SelectBackgroundElements.h"
#include "editor/panels/ui/instructions/BackgroundInstructionPanel.h"
#include "editor/panels/ui/instructions/CutsceneInstructionPanels.h"
#include "editor/panels/ui/instructions/ShakeBackgroundInstructionPanel.h"
#include "editor/panels/ui/instructions/ZoomInstructionPanel.h"
#include "editor/script/model/ChapterEditorSettings.h"
#include "editor/script/service/ContentPreviewService.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/Sprite.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

constexpr int CHAPTER = 101; // The first chapter of "The Lighthouse", book 1.

// Helpers shared by the tests below. They look scene objects up by name beneath a panel's owner,
// so renaming an object in a layout breaks the tests that ask for it.
class BackgroundRows : public PanelTest {
protected:
    Ref<ChapterEditorScreen> Open(ChapterEditorScreen::Settings settings = {}) {
        return OpenChapter(CHAPTER, 1, 1, 1, "The Ferry", std::move(settings));
    }

    // Returns once the preview has loaded and the layout has had time to settle, so that callers
    // can measure positions at once. It suits only backgrounds that exist: the test with an
    // unknown name calls ShowRow itself and merely steps.
    Ref<BackgroundInstructionPanel> ShowBackgroundRow(const Ref<ChapterEditorScreen>& screen, const QString& row) {
        const auto panel = ShowRow<BackgroundInstructionPanel>(screen, row);
        WaitFor("the preview", [&] { return panel->PreviewReady(); });
        Step(SETTLE_SECONDS);
        return panel;
    }

    static Ref<SceneObject> Part(const Ref<Component>& panel, const QString& name) {
        return panel->Owner()->FindDescendant(name);
    }

    template <class T>
    static Ref<T> Control(const Ref<Component>& panel, const QString& name) {
        return Part(panel, name)->GetComponent<T>();
    }

    // Taps the button of the panel on screen and waits for the rows, which arrive after the dialog
    // itself. A background without elements needs another condition, as the table test below
    // shows.
    Ref<SelectBackgroundElements> OpenElements() {
        Tap("ElementsButton");
        const Ref<SelectBackgroundElements> dialog = WaitForDialog<SelectBackgroundElements>();
        WaitFor("the element rows", [&] { return dialog->Ready(); });
        Step(SETTLE_SECONDS);
        return dialog;
    }

    // Returns null when no row has the name. The callers use the result directly, so they must ask
    // for an element that the background has.
    static Ref<BackElement> Row(const Ref<SelectBackgroundElements>& dialog, const QString& name) {
        for (const Ref<BackElement>& row : dialog->Rows()) {
            if (row->Name() == name) {
                return row;
            }
        }
        return nullptr;
    }

    // A row's column is simply its parent in the scene, so moving a row to another column means
    // giving it a new parent, and this reads the result of the move.
    static QString ColumnOf(const Ref<BackElement>& row) { return row->Owner()->Parent()->Name(); }
};

TEST_F(BackgroundRows, ThePreviewLightsTheFireAndPutsTheCameraAtThePan) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowBackgroundRow(screen, "*background name=bCottage pan=60 shown=fire hidden=letter");
    Shot("BackgroundInstructionPanelCottage");
    // Filling the controls from the row must not count as an edit, or merely selecting a row would
    // rewrite the script.
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_EQ(Control<UILabel>(panel, "BackgroundText")->Text(), "bCottage");
    const Ref<SceneObject> copy = Part(panel, "AnimPrefabContainer");
    ASSERT_EQ(copy->ChildCount(), 1);
    EXPECT_TRUE(copy->FindDescendant("Fire")->IsActiveSelf());
    EXPECT_FALSE(copy->FindDescendant("Letter")->IsActiveSelf());

    // A standard background, 1536 pixels of 2048, is drawn 187.5 units wide in the middle of the 250.
    const float shown = 1536.0F * 250 / 2048;
    // The picture leaves (250 - 187.5) / 2 = 31.25 units free on each side, which is where pan 0
    // puts the frame's left edge. One percent of pan is a hundredth of the picture's width less
    // the frame's own, so at pan 100 the right edge lies at 31.25 + 187.5 = 218.75.
    const Ref<SceneObject> camera = Part(panel, "Camera");
    EXPECT_FLOAT_EQ(panel->CameraMin(), (250 - shown) / 2);
    EXPECT_FLOAT_EQ(panel->CameraStep(), (shown - camera->Width()) / 100);
    EXPECT_FLOAT_EQ(camera->AnchoredPosition().X, panel->CameraMin() + 60 * panel->CameraStep());
    EXPECT_EQ(Control<PercentSlider>(panel, "PanSlider")->Value(), 60);

    // Zero is a value of its own and is written as pan=0, not left out. The other parameters keep
    // their text and their order.
    panel->OnPanChange(0);
    EXPECT_FLOAT_EQ(camera->AnchoredPosition().X, panel->CameraMin());
    EXPECT_EQ(Written().back(), "*background name=bCottage pan=0 shown=fire hidden=letter");
}

TEST_F(BackgroundRows, ThePanFrameIsAsTallAsThePictureAndAsWideAsTheStageShowsOfIt) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowBackgroundRow(screen, "*background name=bFerry pan=100");
    const Ref<Sprite> picture = Control<Image>(panel, "ImagePreview")->GetSprite();
    ASSERT_TRUE(picture);
    ASSERT_GT(picture->Size().X, picture->Size().Y) << "a picture wider than high, so that it does not fill the box";
    // The picture is fitted to the 250 units by its width. One twice as wide as high would be 125
    // units high, and the 1080 by 1920 stage would then give a frame 125 * 1080 / 1920 = 70.3125
    // units wide.
    const float height = 250 * picture->Size().Y / picture->Size().X;
    for (const char* name : {"Camera", "ZoomCamera"}) {
        EXPECT_FLOAT_EQ(Part(panel, name)->Height(), height) << name;
        EXPECT_FLOAT_EQ(Part(panel, name)->Width(), height * 1080 / 1920) << name;
    }
    // At the right end of the pan the frame's edge meets the picture's.
    const Ref<SceneObject> camera = Part(panel, "Camera");
    // The picture is centred, so its right edge is as far from 250 as its left edge is from 0. The
    // tolerance absorbs the rounding of a position summed up from a hundred steps.
    EXPECT_NEAR(camera->AnchoredPosition().X + camera->Width(), 250 - panel->CameraMin(), 0.01);
}

TEST_F(BackgroundRows, TheElementDialogWorksOnCopiesThatOnlySaveHandsOver) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowBackgroundRow(screen, "*background name=bCottage pan=60 shown=fire hidden=letter");

    Ref<SelectBackgroundElements> dialog = OpenElements();
    EXPECT_FALSE(Page()->Listening);
    ASSERT_EQ(dialog->Rows().size(), 2u);
    EXPECT_EQ(ColumnOf(Row(dialog, "fire")), "ShownElementsContent");
    EXPECT_EQ(ColumnOf(Row(dialog, "letter")), "HiddenElementsContent");
    EXPECT_TRUE(dialog->ElementObjects().Get("fire")->IsActiveSelf());
    // One click to the left takes the letter from the hidden column to the middle one, which
    // belongs to neither set.
    Row(dialog, "letter")->OnLeftClick();
    EXPECT_EQ(ColumnOf(Row(dialog, "letter")), "ElementsContent");
    Tap("CloseButton");
    WaitUntilClosed<SelectBackgroundElements>();
    EXPECT_TRUE(Page()->Listening);
    EXPECT_TRUE(Written().isEmpty());
    // The cancelled move shows only in the next line written: hidden=letter is still there, so the
    // dialog did not touch the panel's own sets.
    panel->OnPanChange(40);
    EXPECT_EQ(Written().back(), "*background name=bCottage pan=40 shown=fire hidden=letter");

    dialog = OpenElements();
    // The second dialog starts from the panel's sets again and not from where the first one was
    // left.
    EXPECT_EQ(ColumnOf(Row(dialog, "letter")), "HiddenElementsContent");
    Row(dialog, "letter")->OnLeftClick();
    Shot("SelectBackgroundElementsMoved");
    Tap("SaveButton");
    WaitUntilClosed<SelectBackgroundElements>();
    EXPECT_TRUE(Page()->Listening);
    // The letter now sits in the middle column. The hidden set is therefore empty, and an empty
    // set drops its parameter from the row altogether.
    EXPECT_EQ(Written().back(), "*background name=bCottage pan=40 shown=fire");
}

TEST_F(BackgroundRows, ElementsFollowThePlayerHiddenWinsAndUnknownNamesGo) {
    const auto service = Get<ContentPreviewService>();
    // Shown and Hidden are names joined by a plus sign, as a row holds them. The After lists are
    // what the save callback must receive, and Rows is how many elements the dialog lists, whether
    // the sets name them or not.
    struct Case {
        QString Background;
        QString Shown;
        QString Hidden;
        QStringList ShownAfter;
        QStringList HiddenAfter;
        int Rows;
    };
    // In the first case x and y match no element of the lamp room and vanish, while flame, named
    // by both sets, stays only in the hidden one. Both of the background's elements are listed all
    // the same, hence two rows.
    const Case cases[] = {
        // Both sets name the flame: it is hidden, and listed so. The signal keeps its own state.
        {"bLampRoom", "flame+x", "flame+y", {}, {"flame"}, 2},
        {"bLampRoom", "signal", "", {"signal"}, {}, 2},
        // A still has no elements: every name goes.
        {"bHarbourDay", "fire", "letter", {}, {}, 0},
        // A video shows its still and leaves the sets alone.
        {"vStorm", "fire", "letter", {"fire"}, {"letter"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Background.toStdString() + " " + c.Shown.toStdString() + " / " + c.Hidden.toStdString());
        // Being optional, this tells a save that hands over two empty sets, as the still does,
        // from a callback that never came.
        std::optional<std::pair<QStringList, QStringList>> saved;
        Dialogs()->ShowModal<SelectBackgroundElements>(
            service->RequireAsset(c.Background), ElementSet::Parse(c.Shown), ElementSet::Parse(c.Hidden),
            SelectBackgroundElements::OnSave([&saved](const ElementSet& shown, const ElementSet& hidden) {
                saved = {shown.Names(), hidden.Names()};
            }),
            Action<>());
        const Ref<SelectBackgroundElements> dialog = WaitForDialog<SelectBackgroundElements>();
        // Where no rows are expected the wait ends at once instead of depending on Ready(), and
        // the step after it gives the dialog a frame to draw its text.
        WaitFor("the rows", [&] { return dialog->Ready() || c.Rows == 0; });
        Step(1);
        EXPECT_EQ(int(dialog->Rows().size()), c.Rows);
        // A background without elements says so in place of rows and of the arrows' hint.
        EXPECT_EQ(Shows(Translate("#elementsNone")), c.Rows == 0);
        EXPECT_EQ(Shows(Translate("#elementsHint")), c.Rows > 0);
        // Only the first case meets both conditions. The signal is in neither set there, so its
        // row belongs in the middle column.
        if (c.Background == "bLampRoom" && c.Hidden.contains("flame")) {
            EXPECT_FALSE(dialog->ElementObjects().Get("flame")->IsActiveSelf());
            EXPECT_EQ(ColumnOf(Row(dialog, "flame")), "HiddenElementsContent");
            EXPECT_EQ(ColumnOf(Row(dialog, "signal")), "ElementsContent");
        }
        // The still has to be visible although the dialog lists no element for a video.
        if (c.Background == "vStorm") {
            Shot("SelectBackgroundElementsVideo");
            EXPECT_TRUE(dialog->Owner()->FindDescendant("Image")->GetComponent<Image>()->GetSprite());
        }
        Tap("SaveButton");
        WaitUntilClosed<SelectBackgroundElements>();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->first, c.ShownAfter);
        EXPECT_EQ(saved->second, c.HiddenAfter);
    }
}

TEST_F(BackgroundRows, ARowMovesOneColumnPerClickAndTheElementFollowsOnlyIntoTheOuterColumns) {
    // Opened without a panel, since only the dialog's own state is examined; nothing is saved, so
    // both callbacks stay empty.
    Dialogs()->ShowModal<SelectBackgroundElements>(Get<ContentPreviewService>()->RequireAsset("bCottage"),
                                                   ElementSet::Parse("fire"), ElementSet(),
                                                   SelectBackgroundElements::OnSave(), Action<>());
    const Ref<SelectBackgroundElements> dialog = WaitForDialog<SelectBackgroundElements>();
    WaitFor("the rows", [&] { return dialog->Ready(); });
    const Ref<BackElement> fire = Row(dialog, "fire");
    const Ref<SceneObject> flames = dialog->ElementObjects().Get("fire");
    // The fire starts in the leftmost column, the shown one, where there is nothing further left
    // to move to.
    EXPECT_FALSE(fire->Owner()->FindDescendant("LeftButton")->IsActiveSelf());
    fire->OnRightClick();
    EXPECT_EQ(ColumnOf(fire), "ElementsContent");
    // The middle column means that the row says nothing about the element, so the object keeps the
    // state it had. The flames still burn although the shown set no longer contains them.
    EXPECT_TRUE(flames->IsActiveSelf());
    EXPECT_FALSE(dialog->Shown().Contains("fire"));
    fire->OnRightClick();
    EXPECT_EQ(ColumnOf(fire), "HiddenElementsContent");
    EXPECT_FALSE(flames->IsActiveSelf());
    EXPECT_FALSE(fire->Owner()->FindDescendant("RightButton")->IsActiveSelf());
    // A third click at the right edge must neither wrap around nor add the name a second time.
    fire->OnRightClick();
    EXPECT_EQ(fire->Position(), BackElementsPosition::HIDDEN);
    EXPECT_EQ(dialog->Hidden().Names(), QStringList({"fire"}));
}

TEST_F(BackgroundRows, PreZoomHalvesTheFrameHidesTheEntranceAndLeavesItOutOfTheLine) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowBackgroundRow(screen, "*background name=bHarbourDay in=0 pan=30");
    EXPECT_TRUE(Part(panel, "InContainer")->IsActiveSelf());
    EXPECT_FALSE(Part(panel, "ZoomCamera")->IsActiveSelf());
    // Switching the zoom on also withdraws the entrance: its controls disappear, and in=0 is
    // missing from the line expected below although the row began with it.
    Tap("PreZoomToggle");
    Step();
    EXPECT_FALSE(Part(panel, "InContainer")->IsActiveSelf());
    EXPECT_TRUE(Part(panel, "ZoomCamera")->IsActiveSelf());
    Control<NumericInput>(panel, "ZoomScaleInput")->SetValue(50);
    Step(SETTLE_SECONDS);
    Shot("BackgroundInstructionPanelPreZoom");
    // Position and scale are written even where they are zero, and only the two positions stand in
    // quotes.
    EXPECT_EQ(Written().back(), "*background name=bHarbourDay pan=30 prezoom=True zoomx='0' zoomy='0' zoomscale=50");
    const Ref<SceneObject> frame = Part(panel, "ZoomCamera");
    EXPECT_FLOAT_EQ(frame->LocalScale().X, 0.5F);

    // At 100 % the frame's edge meets the edge of the picture, 2560 pixels of 2048 wide.
    panel->OnZoomPosXPercentChange(100.9F);
    EXPECT_TRUE(Written().back().contains("zoomx='100'")) << Written().back().toStdString();
    // The position is measured from the centre of the picture. Half the width of the frame at half
    // scale is added to reach its edge, which must lie at 2560 / 2048 * 125 = 156.25 units.
    EXPECT_FLOAT_EQ(frame->AnchoredPosition().X + frame->Width() * 0.5F / 2, 2560.0F / 2048 * 125);
    panel->OnZoomPosYPercentChange(-37.9F);
    EXPECT_TRUE(Written().back().contains("zoomy='-37'")) << Written().back().toStdString();
}

TEST_F(BackgroundRows, LeftOutValuesStartSwitchedOffAndTheTodoKeepsNoQuotes) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowBackgroundRow(screen, "*background name=bHarbourDay");
    for (const char* name : {"PanToggle", "InToggle", "OutToggle", "TodoToggle"}) {
        EXPECT_FALSE(Control<Toggle>(panel, name)->IsOn()) << name;
    }
    EXPECT_FALSE(Part(panel, "PanSlider")->IsActiveSelf());
    // Without a pan in the row, the frame rests at the left end, just as with pan=0, but nothing
    // is written for it.
    EXPECT_FLOAT_EQ(Part(panel, "Camera")->AnchoredPosition().X, panel->CameraMin());
    EXPECT_TRUE(Written().isEmpty());
    // The slider gets its value while the toggle is off, and switching the toggle on then writes
    // that value.
    Control<PercentSlider>(panel, "PanSlider")->SetValue(25);
    Tap("PanToggle");
    Step();
    EXPECT_EQ(Written().back(), "*background name=bHarbourDay pan=25");
    Tap("TodoToggle");
    Step();
    // Quotes would end the parameter early, so each becomes a space and the ends are trimmed. The
    // space before the word and the one made from its opening quote both remain, which is why two
    // stand between "a" and "sky".
    Control<TextInput>(panel, "TodoInput")->SetText(" a \"sky\" ");
    EXPECT_EQ(Written().back(), "*background name=bHarbourDay pan=25 todo=\"a  sky\"");
    Tap("TodoToggle");
    Step();
    EXPECT_EQ(Written().back(), "*background name=bHarbourDay pan=25");
}

TEST_F(BackgroundRows, AnUnknownBackgroundShowsNothingAndItsElementsOpenNothing) {
    const Ref<ChapterEditorScreen> screen = Open();
    // Not ShowBackgroundRow, because that waits for a preview to become ready and this name has
    // none to load.
    const auto panel = ShowRow<BackgroundInstructionPanel>(screen, "*background name=bNowhere");
    Step(1);
    Shot("BackgroundInstructionPanelUnknown");
    EXPECT_TRUE(Control<UILabel>(panel, "BackgroundText")->Text().isEmpty());
    EXPECT_FALSE(Control<Image>(panel, "ImagePreview")->GetSprite());
    EXPECT_EQ(Part(panel, "AnimPrefabContainer")->ChildCount(), 0);
    Tap("ElementsButton");
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(HasDialog<SelectBackgroundElements>());
    // The tap must not leave the page deaf: with no dialog to close, nothing would switch
    // listening back on.
    EXPECT_TRUE(Page()->Listening);
    panel->OnPanChange(10);
    // The label is empty, yet the name from the row survives an edit, so changing the pan does not
    // destroy a reference that cannot be resolved.
    EXPECT_EQ(Written().back(), "*background name=bNowhere pan=10");
}

TEST_F(BackgroundRows, AReadOnlyBackgroundPanelShowsTheRowButOffersNoChange) {
    const Ref<ChapterEditorScreen> screen = Open(ChapterEditorSettings::ReadonlyView());
    const auto panel = ShowBackgroundRow(screen, "*background name=bCottage pan=60 todo=\"fix sky\"");
    EXPECT_FALSE(Part(panel, "ChangeButton")->IsActiveSelf());
    EXPECT_FALSE(Part(panel, "ElementsButton")->IsActiveSelf());
    EXPECT_FALSE(Control<PercentSlider>(panel, "PanSlider")->Owner()->IsInteractable());
    EXPECT_FALSE(Control<TextInput>(panel, "TodoInput")->Owner()->IsInteractable());
    EXPECT_EQ(Control<TextInput>(panel, "TodoInput")->Text(), "fix sky");
    // Calls the handler directly, past the locked slider. The panel itself has to hold back the
    // change, so the page is asked whether it ever received a row to replace.
    panel->OnPanChange(20);
    EXPECT_TRUE(Page()->CallsOf("replaceCurrentRow").empty());
}

TEST_F(BackgroundRows, TheZoomFrameShowsTheScaleAndAResetDropsScaleAndPosition) {
    const Ref<ChapterEditorScreen> screen = Open();
    auto panel = ShowRow<ZoomInstructionPanel>(screen, "*zoom posX=20 posY=10 scale=35 time=1200");
    // The scale says how much is taken away: 35 percent leaves a frame of 1 - 0.35 = 0.65.
    EXPECT_FLOAT_EQ(Part(panel, "Camera")->LocalScale().X, 0.65F);
    EXPECT_EQ(Control<NumericInput>(panel, "ScaleInput")->Value(), 35);
    EXPECT_EQ(Control<NumericInput>(panel, "TimeInput")->Value(), 1200);
    EXPECT_TRUE(Written().isEmpty());
    Tap("ResetZoomToggle");
    Step();
    for (const char* name : {"PosXContainer", "PosYContainer", "ScaleText"}) {
        EXPECT_FALSE(Part(panel, name)->IsActiveSelf()) << name;
    }
    // A reset replaces position and scale but still takes time, so time=1200 has to survive while
    // posX and scale go.
    const QString reset = Written().back();
    EXPECT_TRUE(reset.contains("reset=True") && reset.contains("time=1200")) << reset.toStdString();
    EXPECT_FALSE(reset.contains("posX") || reset.contains("scale")) << reset.toStdString();

    panel = ShowRow<ZoomInstructionPanel>(screen, "*zoom background=bHarbourDay posX=20 posY=-10 scale=50 time=900");
    WaitFor("the preview", [&] { return panel->PreviewReady(); });
    Step(SETTLE_SECONDS);
    Shot("ZoomInstructionPanel");
    const Ref<SceneObject> frame = Part(panel, "Camera");
    // Half size, and at 100 % its edge would meet the edge of the picture, 2560 pixels of 2048 wide.
    EXPECT_FLOAT_EQ(panel->PosXCoef(), (125 * 2560.0F / 2048 - frame->Width() * 0.5F * 0.5F) / 100);
    // Each coefficient is the distance in units for one percent: half the picture less half the
    // frame at half size, divided by 100. Across, half the picture is 125 * 2560 / 2048 = 156.25
    // units; upwards it is 125.
    EXPECT_FLOAT_EQ(panel->PosYCoef(), (125 - frame->Height() * 0.5F * 0.5F) / 100);
    EXPECT_FLOAT_EQ(frame->AnchoredPosition().X, panel->PosXCoef() * 20);
    EXPECT_FLOAT_EQ(frame->AnchoredPosition().Y, panel->PosYCoef() * -10);
    // The same cut towards zero as in the background panel, so that both write equal numbers for
    // equal slider positions.
    panel->OnPosXPercentChange(-37.9F);
    EXPECT_TRUE(Written().back().contains("posX='-37'")) << Written().back().toStdString();
    panel->OnBackgroundChange(Get<ContentPreviewService>()->RequireAsset("bCottage"));
    EXPECT_TRUE(Written().back().contains("background=bCottage")) << Written().back().toStdString();
    WaitFor("the new preview", [&] { return panel->PreviewReady(); });
    // The cottage is drawn from a copied object and not from a sprite. The still of the previous
    // background has to be cleared, or both would be shown at once.
    EXPECT_EQ(Part(panel, "AnimPrefabContainer")->ChildCount(), 1);
    EXPECT_FALSE(Control<Image>(panel, "ImagePreview")->GetSprite());
}

TEST_F(BackgroundRows, TheShakePanelKeepsEveryValueAndPlaysOneShakeAtATime) {
    const Ref<ChapterEditorScreen> screen = Open();
    auto panel = ShowRow<ShakeBackgroundInstructionPanel>(
        screen, "*bShake type=POSITION duration=800 forceX=2500 forceY=2500 vibrato=15 fadeOut=true");
    Step(1);
    Shot("ShakeBackgroundInstructionPanel");
    // This panel does write when it is shown. That is harmless only as long as each line repeats
    // the row exactly, so every one of them is compared and not just the last.
    ASSERT_FALSE(Written().isEmpty());
    for (const QString& line : Written()) {
        EXPECT_EQ(line, "*bShake type=POSITION duration=800 forceX=2500 forceY=2500 vibrato=15 fadeOut=true");
    }
    EXPECT_EQ(Control<NumericInput>(panel, "ForceXInput")->Value(), 2500);
    EXPECT_EQ(Control<Dropdown>(panel, "TypeDropdown")->Value(), "POSITION");

    const Ref<SceneObject> stage = Part(panel, "BackgroundContainer");
    const Vector2 rest = stage->AnchoredPosition();
    panel->OnShakePreviewClick();
    EXPECT_TRUE(panel->IsShaking());
    Step(0.4);
    EXPECT_NE(stage->AnchoredPosition(), rest);
    // The click comes 0.4 seconds into a shake of 0.8 and must not begin another. After 0.5 more,
    // at 0.9, the first one is over, whereas one restarted here would run until 1.2.
    panel->OnShakePreviewClick();
    Step(0.5);
    EXPECT_FALSE(panel->IsShaking());
    // The stage must return to exactly where it was, or repeated previews would make it drift.
    EXPECT_EQ(stage->AnchoredPosition(), rest);

    panel = ShowRow<ShakeBackgroundInstructionPanel>(screen, "*bShake name=bHarbourDay type=rotation forceX=-30");
    const Ref<Dropdown> kinds = Control<Dropdown>(panel, "TypeDropdown");
    // The type is matched without regard to case, but the row keeps its own spelling until another
    // type is chosen: the line still says rotation after the random value has changed, and SCALE
    // only after the dropdown has.
    EXPECT_EQ(kinds->Value(), "ROTATION");
    // The list shows each kind by its text, capitalised.
    QString rotation = Translate("#rotationShake");
    rotation[0] = rotation[0].toUpper();
    EXPECT_EQ(kinds->GetOptionValue(kinds->ValueIndex()), rotation);
    EXPECT_EQ(Written().back(), "*bShake name=bHarbourDay type=rotation forceX=-30");
    panel->OnRandomSliderChanged(42.8F);
    EXPECT_TRUE(Written().back().contains("type=rotation") && Written().back().contains("random=42"))
        << Written().back().toStdString();
    panel->OnTypeDropdownChanged(2, "SCALE");
    EXPECT_TRUE(Written().back().contains("type=SCALE")) << Written().back().toStdString();
}

TEST_F(BackgroundRows, TheCutscenePanelShowsItsElementsAndSavesTheirSets) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowRow<CutsceneInstructionPanel>(screen, "*saveCutscene name=bLampRoom shown=flame");
    WaitFor("the preview", [&] { return panel->PreviewShown(); });
    Step(SETTLE_SECONDS);
    Shot("CutsceneInstructionPanel");
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_TRUE(Part(panel, "AnimPrefabContainer")->FindDescendant("Flame")->IsActiveSelf());
    // Treated like the note of a background row: quotes turn into spaces and the ends are trimmed,
    // leaving two spaces before "lamp".
    Control<TextInput>(panel, "GroupInput")->SetText(" the \"lamp\" ");
    EXPECT_EQ(Written().back(), "*saveCutscene name=bLampRoom group=\"the  lamp\" shown=flame");

    const Ref<SelectBackgroundElements> dialog = OpenElements();
    // The signal is in neither set, so its row starts in the middle and one click to the right
    // hides it.
    Row(dialog, "signal")->OnRightClick();
    Tap("SaveButton");
    WaitUntilClosed<SelectBackgroundElements>();
    EXPECT_TRUE(Page()->Listening);
    // Only the set that changed is written anew, in quotes; shown=flame keeps the form it had in
    // the row.
    EXPECT_EQ(Written().back(), "*saveCutscene name=bLampRoom group=\"the  lamp\" shown=flame hidden=\"signal\"");
    panel->OnBackgroundChange(Get<ContentPreviewService>()->RequireAsset("bCliffNight"));
    // Choosing another background replaces the name alone. Group and both sets are carried over as
    // they are.
    EXPECT_EQ(Written().back(), "*saveCutscene name=bCliffNight group=\"the  lamp\" shown=flame hidden=\"signal\"");
}

TEST_F(BackgroundRows, TheSwitchAnimationPanelRewritesItsRowAndAReadOnlyOneOffersNoChange) {
    Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowRow<SwitchAnimInstructionPanel>(screen, "*switchAnim name=bCliffNight anim=sweep");
    WaitFor("the preview", [&] { return panel->PreviewShown(); });
    Step(SETTLE_SECONDS);
    Shot("SwitchAnimInstructionPanel");
    // Exactly one line, equal to the row: unlike the cutscene panel, this one writes when it is
    // shown, and it must not alter anything in doing so.
    EXPECT_EQ(Written(), QStringList({"*switchAnim name=bCliffNight anim=sweep"}));
    EXPECT_EQ(Part(panel, "AnimPrefabContainer")->ChildCount(), 1);
    Control<TextInput>(panel, "AnimInput")->SetText("fail");
    EXPECT_EQ(Written().back(), "*switchAnim name=bCliffNight anim=\"fail\"");

    // The chapter is opened again with read-only settings, and both kinds of panel are then shown
    // on that new screen.
    screen = Open(ChapterEditorSettings::ReadonlyView());
    const auto cutscene = ShowRow<CutsceneInstructionPanel>(screen, "*saveCutscene name=bCave group=caves");
    EXPECT_FALSE(Part(cutscene, "ChangeButton")->IsActiveSelf());
    EXPECT_FALSE(Part(cutscene, "ElementsButton")->IsActiveSelf());
    EXPECT_FALSE(Control<TextInput>(cutscene, "GroupInput")->Owner()->IsInteractable());
    const auto switcher = ShowRow<SwitchAnimInstructionPanel>(screen, "*switchAnim name=bCliffNight anim=sweep");
    EXPECT_FALSE(Part(switcher, "ChangeButton")->IsActiveSelf());
    EXPECT_FALSE(Control<TextInput>(switcher, "AnimInput")->Owner()->IsInteractable());
}

TEST_F(BackgroundRows, AReadOnlyPickerShowsTheVideoLargeAndLoopsIt) {
    Tap("BackgroundButton");
    const Ref<SelectBackgroundDialog> picker = WaitForDialog<SelectBackgroundDialog>();
    WaitFor("the tiles", [&] { return !picker->ShownTiles().empty(); });
    const auto storm =
        std::ranges::find_if(picker->CurrentItems(), [](const auto& item) { return item.Id == "vStorm"; });
    // Stops the test when the tile is missing, since the iterator is dereferenced on the next
    // line.
    ASSERT_NE(storm, picker->CurrentItems().end());
    picker->OnSelect(*storm);
    const Ref<BackgroundBigPreview> preview = WaitForDialog<BackgroundBigPreview>();
    const Ref<SceneObject> video = preview->Owner()->FindDescendant("VideoImage");
    WaitFor("the first frame", [&] { return video->IsActiveSelf(); });
    Shot("BackgroundBigPreviewStorm");
    const Ref<VideoPlayer> player = preview->Owner()->GetComponent<VideoPlayer>();
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->IsLooping());
    // The length is known only some time after the first frame. Without this wait the jump below
    // would be worked out from a length that is not there yet.
    WaitFor("the video's length", [&] { return player->Length() > 1; });
    // Frames come in real time: close to the end, the video starts again and plays on.
    player->SetTime(player->Length() - 0.3);
    int loops = 0;
    player->OnLoopPointReached.Subscribe(player.Get(), [&loops] { ++loops; });
    // All three conditions are needed: the end was reached, the player did not stop there, and its
    // time is back near the start. The short sleep lets real time pass between two checks, because
    // the video does not follow the test's own steps.
    WaitFor("a second round", [&] {
        QThread::msleep(20);
        return loops > 0 && player->IsPlaying() && player->Time() < 1;
    });
    EXPECT_TRUE(HasDialog<SelectBackgroundDialog>());
}

// A picture of the big preview that cannot be written is said not to be, and no path is shown. Written, it lies in
// the export folder, never in the working folder, and a picture that is there is replaced only on Yes.
TEST_F(BackgroundRows, TheBigPreviewWritesIntoTheExportFolderAsksBeforeReplacingAndSaysWhenItCannot) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The working folder belongs to the whole process. It is pointed at an empty temporary folder,
    // so that a stray file would be noticed, and set back at the end for the tests that follow.
    QDir::setCurrent(folder.path());
    Tap("BackgroundButton");
    const Ref<SelectBackgroundDialog> picker = WaitForDialog<SelectBackgroundDialog>();
    WaitFor("the tiles", [&] { return !picker->ShownTiles().empty(); });
    const auto cottage =
        std::ranges::find_if(picker->CurrentItems(), [](const auto& item) { return item.Id == "bCottage"; });
    ASSERT_NE(cottage, picker->CurrentItems().end());
    picker->OnSelect(*cottage);
    const Ref<BackgroundBigPreview> preview = WaitForDialog<BackgroundBigPreview>();
    Step(SETTLE_SECONDS);
    // A file in the way of the folder.
    const QString pictures = QDir(ExportFiles::Folder()).filePath(BackgroundBigPreview::BACKGROUND_PATH);
    // An empty file with the name of the folder makes it impossible to create that folder, so the
    // save fails on every platform without any change of access rights.
    QFile blocker(pictures);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    preview->OnSaveClick();
    WaitForDialog<PathAlert>();
    EXPECT_TRUE(Shows(Translate("#backgroundPictureFailed")));
    // The alert names the full target, written with the separators of the platform, so the
    // comparison has to convert the path too.
    EXPECT_TRUE(Shows(QDir::toNativeSeparators(QDir(pictures).filePath("bCottage.png"))))
        << VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(HasDialog<ExportedAlert>());
    Tap("OkButton");
    WaitUntilClosed<PathAlert>();

    // With the obstacle gone the same click succeeds, which shows that the failed attempt left the
    // preview usable.
    ASSERT_TRUE(blocker.remove());
    const QString picture = QDir(pictures).filePath("bCottage.png");
    preview->OnSaveClick();
    WaitForDialog<ExportedAlert>();
    EXPECT_TRUE(Shows(QDir::toNativeSeparators(picture)));
    EXPECT_EQ(QImage(picture).size(), QSize(2048, 2048));
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "nothing in the working folder";
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();
    // The time of the first write is kept as evidence: after No it must be unchanged, so the file
    // was not even rewritten with the same content.
    const QDateTime written = QFileInfo(picture).lastModified();
    preview->OnSaveClick();
    WaitForDialog<ConfirmKeeping>();
    Tap("NoButton");
    WaitUntilClosed<ConfirmKeeping>();
    EXPECT_FALSE(HasDialog<ExportedAlert>());
    EXPECT_EQ(QFileInfo(picture).lastModified(), written);
    QDir::setCurrent(previous);
}

TEST_F(BackgroundRows, OnlyTheLatestPickedBackgroundReachesThePreview) {
    const Ref<ChapterEditorScreen> screen = Open();
    const auto panel = ShowBackgroundRow(screen, "*background name=bHarbourDay pan=30");
    const auto service = Get<ContentPreviewService>();
    // The two picks follow each other without a step between them, so the first is still loading
    // when the second arrives.
    panel->OnBackgroundChange(service->RequireAsset("bCottage"));
    panel->OnBackgroundChange(service->RequireAsset("bFerry"));
    WaitFor("the preview", [&] { return panel->PreviewReady(); });
    // Keeps going after the preview is ready, to give a late result of the first pick time to turn
    // up. The cottage would show itself as a child of the container, while the ferry is a plain
    // sprite.
    Step(2);
    EXPECT_EQ(Written().back(), "*background name=bFerry pan=30");
    EXPECT_EQ(Control<UILabel>(panel, "BackgroundText")->Text(), "bFerry");
    EXPECT_EQ(Part(panel, "AnimPrefabContainer")->ChildCount(), 0);
    EXPECT_TRUE(Control<Image>(panel, "ImagePreview")->GetSprite());
}

} // namespace
} // namespace Taleon::Editor

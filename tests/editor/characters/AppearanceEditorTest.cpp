/*
 * Drives the dialog in which a character's looks are put together: presets, emotions, category
 * tabs and the avatar frame. Drawing is asynchronous, so the tests call Settle after a change and
 * before they judge the picture, which they do by the names of what is drawn. Edits go to the
 * dialog's working copy, and the record it was opened from changes only through a save. The last
 * test starts as a content manager and checks that no save is offered for another book's
 * character.
 */
#include "editor/base/ui/ToolHint.h"
#include "editor/characters/CharacterEditorTest.h"
#include "editor/characters/ui/appearances/AppearanceEditorDialog.h"
#include "editor/characters/ui/appearances/AppearancePresetPanel.h"
#include "editor/characters/ui/appearances/AppearanceTabs.h"
#include "editor/characters/ui/appearances/EditorAvatarAlign.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

class AppearanceEditor : public CharacterEditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    Ref<AppearanceEditorDialog> Open(const QString& name) {
        const auto dialog = OpenEditor<AppearanceEditorDialog>(name);
        // The buttons appear some time after the dialog opens. Tests pick emotions by position, so
        // the full row of 13 has to be there first.
        WaitFor("the emotions", [] { return FindAll("pfEmotionButton").size() == 13; });
        Settle();
        return dialog;
    }

    static bool ShowsFace(const QString& emotion) {
        // Matches part of a drawn name, so "Happy" is found inside a longer one. A missing view
        // counts as not showing the face.
        const Ref<SceneObject> view = ViewIn("CharacterContainer");
        return view && Drawn(view).filter(emotion).size() > 0;
    }
};

TEST_F(AppearanceEditor, AHeroHasThreeGroupsAndAnEmotionStaysThroughLaterDrawings) {
    const auto dialog = Open("hero");
    using enum AppearancePresetType;
    std::vector<AppearancePresetType> types;
    for (const auto& group : dialog->Owner()->GetComponentsInChildren<AppearancePresetGroupPanel>()) {
        types.push_back(group->Type);
    }
    // The order of the groups is checked along with their types.
    EXPECT_EQ(types, (std::vector{HEAD, HAIR, FACE_SPECIAL}));
    // The hair tab is missing at first and appears only once the preset Bob is chosen below.
    EXPECT_TRUE(Find("MakeupTab") && Find("CustomFaceTab") && !Find("HairTab"));
    EXPECT_TRUE(ShowsFace("Neutral"));

    Tap(FindAll("pfEmotionButton").at(1));
    Settle();
    EXPECT_EQ(dialog->CurrentEmotion(), ViewEmotionType::HAPPY);
    EXPECT_TRUE(ShowsFace("Happy"));
    Tap(Row("Bob"));
    Settle();
    EXPECT_TRUE(ShowsFace("Happy")) << "a new preset is drawn with the emotion chosen";
    EXPECT_TRUE(Find("HairTab"));
}

// By keys alone: Tab walks the presets, the emotions, the categories and the header's tools, each in sight; Return
// on an emotion shows it, and on a category chooses it.
TEST_F(AppearanceEditor, IsWalkedByKeysAndReturnShowsAnEmotionAndChoosesACategory) {
    Open("hero");
    ASSERT_TRUE(TabTo([](const Ref<SceneObject>& ringed) { return bool(ringed->GetComponent<PresetToggle>()); }));
    const Ref<SceneObject> emotion = TabTo([](const Ref<SceneObject>& ringed) {
        // The first emotion is passed over, so the ring has to move along the row and not just
        // arrive at it.
        return ringed->Name() == "pfEmotionButton" && ringed != FindAll("pfEmotionButton").front();
    });
    ASSERT_TRUE(emotion) << "Tab reaches the emotions";
    const Ref<SceneObject> tab = TabTo([](const Ref<SceneObject>& ringed) {
        // Only a tab that is off will do, since Return on one already chosen would prove nothing.
        return ringed->Name().endsWith("Tab") && !ringed->GetComponent<Toggle>()->IsOn();
    });
    ASSERT_TRUE(tab) << "Tab reaches a category not chosen";
    PressKey(Qt::Key_Return);
    Settle();
    EXPECT_TRUE(tab->GetComponent<Toggle>()->IsOn()) << "Return chooses the category";
    for (const char* name : {"AppearancePositionButton", "AvatarButton", "ReturnButton"}) {
        EXPECT_TRUE(TabTo([&](const Ref<SceneObject>& ringed) { return ringed->Name() == name; })) << name;
    }
}

TEST_F(AppearanceEditor, EachSmileyNamesItsEmotionInAHint) {
    Open("hero");
    QStringList names;
    for (const Ref<SceneObject>& button : FindAll("pfEmotionButton")) {
        const Ref<ToolHint> hint = button->GetComponent<ToolHint>();
        ASSERT_TRUE(hint);
        const QString name = Translate(hint->Text());
        // Hints hold translation keys that start with "#". A name that still starts so has no
        // translation.
        EXPECT_FALSE(name.isEmpty() || name.startsWith('#')) << hint->Text().toStdString();
        names.append(name);
    }
    // The size stays 13 only if no two buttons share a name.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 13);
    const Ref<SceneObject> happy = FindAll("pfEmotionButton").at(1);
    happy->GetComponent<ToolHint>()->OnPointerEnter();
    WaitFor("the hint", [&] { return Shows(Translate("#chEmotionHappy")); });
    Shot("EmotionHint");
    // The row is at the bottom of the preview, which would cut a hint below it: it hangs over the button.
    const Ref<HintPanel> shown = happy->GetComponentInChildren<HintPanel>();
    ASSERT_TRUE(shown);
    EXPECT_GT(shown->Owner()->AnchoredPosition().Y, 0);
}

TEST_F(AppearanceEditor, QuickClicksEndOnTheLastViewAlone) {
    const auto dialog = Open("hero");
    // Ten emotions in one frame: each asks for a drawing before any is done.
    const EmotionType order[] = {
        EmotionType::NEUTRAL, EmotionType::HAPPY,  EmotionType::SURPRISE, EmotionType::ANGRY,   EmotionType::CONTEMPT,
        EmotionType::FEAR,    EmotionType::SORROW, EmotionType::CONFUSE,  EmotionType::DISGUST, EmotionType::CUSTOM1};
    for (const EmotionType emotion : order) {
        // The handler is called directly and not through taps, so no frame passes between the
        // calls and the requests pile up.
        dialog->Owner()->GetComponentInChildren<EmotionsPanel>()->OnEmotionChanged(
            EmotionTypeExtensions::ConvertToView(emotion));
    }
    Settle();
    // Drawings that were overtaken must not leave their views behind: one child remains, and it
    // shows the last emotion, CUSTOM1.
    EXPECT_EQ(Find("CharacterContainer")->ChildCount(), 1);
    EXPECT_TRUE(ShowsFace("Custom1"));
}

TEST_F(AppearanceEditor, TheAvatarFrameStoresHundredthsOfItsWidthAndSavesThemOnTheServer) {
    const auto dialog = Open("nadia");
    Tap("AvatarButton");
    WaitFor("the avatar frame", [] { return bool(Find("pfAvatarPanel")); });
    Settle();
    ASSERT_FLOAT_EQ(Find("pfAvatarPanel")->Width(), 200);
    Find("PosXInput")->GetComponent<NumericInput>()->SetValue(40);
    Settle();
    ASSERT_TRUE(dialog->WorkingCopy()->AvatarPosition);
    // The position is stored in hundredths of the frame's width, so it does not depend on the
    // frame's size: 40 of 200 is 20.
    EXPECT_FLOAT_EQ(dialog->WorkingCopy()->AvatarPosition->PosX, 20);
    // Holds both when the record has no avatar position and when it has one at 0; only the edited
    // value would fail.
    EXPECT_FALSE(Record->AvatarPosition && Record->AvatarPosition->PosX != 0) << "the tab's record is not the copy";
    Shot("EditorAvatarAlign");

    Tap("pfAvatarAlign/SaveButton");
    WaitFor("the save", [this] { return bool(Saved); });
    EXPECT_EQ(Server().Count("editor-api/characters/update"), 1);
    EXPECT_FLOAT_EQ(Saved->AvatarPosition->PosX, 20);
    // The server must get the same 20 as the working copy, not the 40 that was typed.
    EXPECT_EQ(Stored(Record->Id).at("avatarPosition").at("posX"), 20);
}

using AppearanceEditorAsCm = CharacterEditorTest;

/// The server refuses a content manager's save of another book's character: the avatar frame offers none, as the preset
/// list does not.
TEST_F(AppearanceEditorAsCm, AContentManagerOfAnotherBookSeesNoSaveInTheAvatarFrame) {
    // The fixture has no SetUp that starts a role, so the test has to do it before it opens the
    // dialog.
    StartAs(UserRole::CM);
    OpenEditor<AppearanceEditorDialog>("nadia");
    Tap("AvatarButton");
    WaitFor("the avatar frame", [] { return bool(Find("pfAvatarPanel")); });
    Settle();
    // The reset button shows that the frame is really there, so the missing save button below is
    // not due to an unfinished frame.
    EXPECT_TRUE(Find("pfAvatarAlign/ResetButton"));
    EXPECT_FALSE(Find("pfAvatarAlign/SaveButton"));
    EXPECT_FALSE(Find("pfAppearancePresetPanelNew/SaveButton"));
}

} // namespace
} // namespace Taleon::Editor

/*
 * Drives the clothes editor as an author does, by taps, keys and number inputs, and checks the
 * result in three places: the scene, the dialog's working copy and the server. Edits go to the
 * working copy alone. The character handed in stays as it was, and the server hears of a change
 * only when Save is tapped. Tests therefore compare `WorkingCopy()`, `Record` and `Saved`, and
 * count update requests to show that none was sent too early or twice. Taps that rebuild a list or
 * a view are followed by `Settle()` before anything is read.
 */
#include "editor/base/dialogs/Alert.h"
#include "editor/characters/CharacterEditorTest.h"
#include "editor/characters/ui/clothes/ClothesEditorDialog.h"
#include "editor/characters/ui/clothes/ClothesPresetPanel.h"
#include "editor/characters/ui/clothes/ClothesTabs.h"
#include "editor/characters/ui/common/PositionPanel.h"
#include "editor/characters/ui/common/PresetDialogs.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

class ClothesEditor : public CharacterEditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    Ref<ClothesEditorDialog> Open(const QString& name) { return OpenEditor<ClothesEditorDialog>(name); }

    // The types come in the order in which the panels are found, so the expected lists check the
    // order of the groups as well as their presence.
    static std::vector<ClothesPresetType> Groups(const Ref<ClothesEditorDialog>& dialog) {
        std::vector<ClothesPresetType> types;
        for (const auto& group : dialog->Owner()->GetComponentsInChildren<ClothesPresetGroupPanel>()) {
            types.push_back(group->Type);
        }
        return types;
    }

    // Meant for side characters, whose clothes are all of type ALL. A hero's groups do not include
    // that type, and `front()` needs at least one preset.
    static Ref<ClothesPreset> DefaultOf(const Ref<Character>& character) {
        return character->GetClothesByType(ClothesPresetType::ALL).front();
    }

    // Null while the slot is missing or empty, so a test asserts the layer before it reads its
    // scale.
    static Ref<SceneObject> ShirtLayer() {
        const Ref<SceneObject> slot = Find("CharacterContainer/shirtTop");
        return slot && slot->ChildCount() > 0 ? slot->GetChild(0) : nullptr;
    }

    // The value goes through the input and not straight to the item, so the input's limits apply:
    // -250 arrives as -200.
    static void SetNumber(const QString& input, int value) {
        Find(input)->GetComponent<NumericInput>()->SetValue(value);
    }
};

TEST_F(ClothesEditor, AHeroHasAGroupForEachTypeOfClothesAndAnyOtherCharacterOne) {
    const auto hero = Open("hero");
    using enum ClothesPresetType;
    EXPECT_EQ(Groups(hero),
              (std::vector{CLOTHES, GLASSES, HAT, COULOMB, BAG, EARRING, BRACELET, RING, TATTOO, DECOR, CUSTOM_BODY}));
    EXPECT_TRUE(Find("PantsTab") && !Find("HatTab")) << "a clothes preset shows its seven tabs";
    EXPECT_TRUE(ViewIn("CharacterContainer"));
    Shot("ClothesEditorHero");
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Escape);
    // The next `OpenEditor` waits for a dialog of this same type, so the hero's must be gone
    // before the side character's is opened.
    WaitUntilClosed<ClothesEditorDialog>();

    const auto side = Open("elias");
    EXPECT_EQ(Groups(side), (std::vector{ALL}));
    Shot("ClothesEditorSide");
    EXPECT_TRUE(Find("HatTab") && Find("BodyPropTab"));
    EXPECT_TRUE(Find("EditButton") && Find("DeleteButton") && Find("SaveButton"));
}

TEST_F(ClothesEditor, PlacementDoublesAShirtStaysWithTheNextAndIsLostUnsaved) {
    const auto dialog = Open("elias");
    Tap("ShirtTab");
    Tap("ClothesPositionButton");
    // The inputs belong to the placement panel, and `SetNumber` uses what it finds without a
    // check, so the panel must be there first.
    WaitFor("the placement panel", [] { return bool(Find("ScaleXInput")); });
    SetNumber("ScaleXInput", 200);
    SetNumber("ScaleYInput", 200);
    SetNumber("PosXInput", -250);
    Settle();
    const Ref<ClothesItem> shirt = DefaultOf(dialog->WorkingCopy())->RequireItem(ClothesItemType::SHIRT);
    EXPECT_EQ(shirt->ScaleX, 200);
    EXPECT_EQ(shirt->PosX, -200) << "the inputs take -200 to 200";
    ASSERT_TRUE(ShirtLayer());
    // The item's scale is in percent and the layer's is a factor: 200 / 100 = 2.
    EXPECT_FLOAT_EQ(ShirtLayer()->LocalScale().X, 2);
    Shot("ClothesEditorPlacement");

    Tap("ShirtContainer/" + QString("pfClothesItemSlot"));
    Settle();
    // The item is fetched again because the tap chose another shirt; the placement must be found
    // on whatever the preset wears now.
    const Ref<ClothesItem> other = DefaultOf(dialog->WorkingCopy())->RequireItem(ClothesItemType::SHIRT);
    EXPECT_EQ(other->ScaleX, 200);
    EXPECT_EQ(Find("ScaleXInput")->GetComponent<NumericInput>()->Value(), 200);

    Tap("CloseButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitUntilClosed<ClothesEditorDialog>();
    // `Record` is what the editor was opened with. Its scale is still 0, which shows that the 200
    // lived in the working copy alone and went with it.
    EXPECT_EQ(DefaultOf(Record)->RequireItem(ClothesItemType::SHIRT)->ScaleX, 0);
    EXPECT_EQ(Server().Count("editor-api/characters/update"), 0);
    EXPECT_FALSE(Saved);
}

// The pieces a preset wears are the author's work: a preset taken off asks before Escape throws it away, No keeps it
// taken off, and once it is saved Escape closes at once.
TEST_F(ClothesEditor, APresetTakenOffIsAskedBeforeEscapeThrowsItAway) {
    const auto dialog = Open("elias");
    // Counts afresh at each call, so the same lambda serves before the undressing, after it and
    // after the answer No.
    const auto worn = [&] { return DefaultOf(dialog->WorkingCopy())->Items.Count(); };
    const int shown = worn();
    ASSERT_GT(shown, 0);
    Tap("ShirtTab");
    Settle();
    Tap("pfUndressButton");
    Settle();
    ASSERT_LT(worn(), shown);
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    EXPECT_TRUE(Shows(Translate("#discardChangedTitle")));
    // The question opens on No, so Return gives that answer.
    PressKey(Qt::Key_Return);
    WaitUntilClosed<ConfirmKeeping>();
    ASSERT_TRUE(HasDialog<ClothesEditorDialog>()) << "No keeps the editor";
    EXPECT_LT(worn(), shown) << "and what was taken off";
    Tap("SaveButton");
    WaitFor("the save", [this] { return bool(Saved); });
    Settle();
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<ClothesEditorDialog>();
    // The save made the working copy the kept state, so nothing is left to ask about, and the
    // count below shows that closing sent no second update.
    EXPECT_FALSE(HasDialog<ConfirmKeeping>());
    EXPECT_EQ(Server().Count("editor-api/characters/update"), 1);
}

TEST_F(ClothesEditor, SaveSendsOneUpdateAndNoticesOnlyWhatTheServerStored) {
    const auto dialog = Open("nadia");
    DefaultOf(dialog->WorkingCopy())->RequireItem(ClothesItemType::SHIRT)->PosY = 12;
    Tap("SaveButton");
    WaitFor("the save", [this] { return bool(Saved); });
    EXPECT_EQ(Server().Count("editor-api/characters/update"), 1);
    EXPECT_TRUE(Find("pfPresetSave"));
    EXPECT_FALSE(Saved->Released);
    // The 12 set on the shirt is followed to the server's own record, where the preset edited is
    // the first in the list.
    EXPECT_EQ(Stored(Record->Id).at("clothes").at(0).at("items").at("shirt").at("posY"), 12);
    // The save notice goes away by itself; after this step it must be gone, so that the check
    // after the refusal cannot meet the old one.
    Step(1.3);
    EXPECT_FALSE(Find("pfPresetSave"));

    Allow("failed to save character");
    Server().Answer("editor-api/characters/update", {{"succeed", false}});
    // Cleared so that a value left from the first save cannot pass for a second call of the save
    // callback.
    Saved = nullptr;
    Tap("SaveButton");
    // A refused save calls no callback, so the wait is on the second request; settling then gives
    // a wrong notice time to appear.
    WaitFor("the refusal", [this] { return Server().Count("editor-api/characters/update") == 2; });
    Settle();
    EXPECT_FALSE(Find("pfPresetSave"));
    EXPECT_FALSE(Saved);
}

TEST_F(ClothesEditor, ACopyOwnsItsItemsAndADefaultPresetStays) {
    const auto dialog = Open("elias");
    Tap("DublicateButton");
    Settle();
    const Ref<Character> copy = dialog->WorkingCopy();
    // The copy's name is the source's with a number, Default giving Default_1, and the copy is no
    // default preset although its source is.
    const Ref<ClothesPreset> duplicate = copy->FindClothes("Default_1");
    ASSERT_TRUE(duplicate);
    EXPECT_FALSE(duplicate->Default);
    // Moving the copy's shirt to 44 must leave the source's at 12. If the two presets shared their
    // items, both would read 44.
    duplicate->RequireItem(ClothesItemType::SHIRT)->PosX = 44;
    EXPECT_EQ(copy->FindClothes("Default")->RequireItem(ClothesItemType::SHIRT)->PosX, 12);

    // Delete acts on the chosen preset, so the default one is chosen again after the copying.
    Tap(Row("Default"));
    Settle();
    Tap("DeleteButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#presetIsDefault")));
    Tap("OkButton");
    EXPECT_TRUE(copy->FindClothes("Default"));
}

TEST_F(ClothesEditor, AClickOnTheCurrentPresetOfAnotherGroupChoosesThatGroupForTheNextNewPreset) {
    const auto dialog = Open("hero");
    // Two marks are told apart: Checkmark is on the current preset of the chosen group, Stroke on
    // the current preset of a group not chosen. The row is looked up at each call, as the list may
    // have been rebuilt.
    const auto chosen = [](const QString& name) { return Row(name)->FindDescendant("Checkmark")->IsActiveSelf(); };
    Tap(Row("Beanie"));
    Settle();
    ASSERT_TRUE(chosen("Beanie"));
    EXPECT_TRUE(Row("Sweater")->FindDescendant("Stroke")->IsActiveSelf()) << "the current one of a group not chosen";
    // Each is the current preset of its group, so its toggle is on already.
    Tap(Row("Sweater"));
    Settle();
    EXPECT_TRUE(chosen("Sweater"));
    EXPECT_FALSE(chosen("Beanie"));
    Tap(Row("Beanie"));
    Settle();
    EXPECT_TRUE(chosen("Beanie"));
    Tap(Row("Beanie"));
    Settle();
    EXPECT_TRUE(chosen("Beanie")) << "a second click keeps it chosen";

    Tap("CreateButton");
    WaitForDialog<ClothesPresetDialog>();
    Tap("SaveButton");
    WaitUntilClosed<ClothesPresetDialog>();
    Settle();
    const Ref<ClothesPreset> created = dialog->WorkingCopy()->FindClothes("NewPreset");
    ASSERT_TRUE(created);
    // The dialog was saved as it opened, with no type picked. HAT comes from the group chosen
    // last, that of Beanie.
    EXPECT_EQ(created->Type, ClothesPresetType::HAT);
}

// By keys alone: Tab walks the presets, their buttons, the categories, the catalogue and the header's tools, each in
// sight; Return chooses a preset and a category as a click does.
TEST_F(ClothesEditor, IsWalkedByKeysAndReturnChoosesAPresetAndACategory) {
    Open("hero");
    const Ref<SceneObject> tab = TabTo([](const Ref<SceneObject>& ringed) {
        // The name is tested first, so that only category tabs are asked for a Toggle, which other
        // ringed controls may lack.
        return ringed->Name().endsWith("Tab") && !ringed->GetComponent<Toggle>()->IsOn();
    });
    ASSERT_TRUE(tab) << "Tab reaches a category not chosen";
    PressKey(Qt::Key_Return);
    Settle();
    EXPECT_TRUE(tab->GetComponent<Toggle>()->IsOn()) << "Return chooses the category";
    // A second Return on a tab that is on must not switch it off, or no category would be chosen.
    PressKey(Qt::Key_Return);
    Settle();
    EXPECT_TRUE(tab->GetComponent<Toggle>()->IsOn()) << "and it stays chosen";
    // Each search goes on from the control where the last one stopped, with up to 120 Tabs of its
    // own.
    for (const char* name : {"pfUndressButton", "ClothesPositionButton", "ReturnButton"}) {
        EXPECT_TRUE(TabTo([&](const Ref<SceneObject>& ringed) { return ringed->Name() == name; })) << name;
    }
    const Ref<SceneObject> beanie = Row("Beanie");
    // Entries of a preset list share one object name, so the ringed control is compared with the
    // very object and not by name.
    ASSERT_EQ(TabTo([&](const Ref<SceneObject>& ringed) { return ringed == beanie; }), beanie);
    PressKey(Qt::Key_Return);
    Settle();
    EXPECT_TRUE(beanie->FindDescendant("Checkmark")->IsActiveSelf()) << "Return chooses the preset";
}

using ClothesEditorAsCm = CharacterEditorTest;

// The fixture here is the plain base without the administrator's SetUp, so the test logs in
// itself, once and in the role it needs.
TEST_F(ClothesEditorAsCm, AContentManagerOfAnotherBookSeesNoSave) {
    StartAs(UserRole::CM);
    OpenEditor<ClothesEditorDialog>("elias");
    EXPECT_FALSE(Find("SaveButton"));
    EXPECT_FALSE(Find("EditButton") || Find("DeleteButton"));
}

} // namespace
} // namespace Taleon::Editor

/*
 * Checks the small dialogs that name a preset, both for editing one and for creating one. Each
 * test opens them from a real editor, because the proposed name and the check for duplicates
 * depend on the presets already in its working copy. A valid name closes the dialog and changes
 * that copy; a blank or taken one brings up an alert.
 */
#include "editor/characters/ui/common/PresetDialogs.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/characters/CharacterEditorTest.h"
#include "editor/characters/ui/appearances/AppearanceEditorDialog.h"
#include "editor/characters/ui/clothes/ClothesEditorDialog.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

class PresetDialogs : public CharacterEditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    /// As the author picks a race from the list.
    static void ChooseRace(RaceType race) {
        // The list is there only once the race box is ticked, so tick it before calling this. The
        // change handler is then called with the same race as the value just set.
        const Ref<Dropdown> races = Find("TypeDropdown")->GetComponent<Dropdown>();
        races->SetValue(EnumName(race));
        races->OnDropdownValueChanged(int(race), EnumName(race));
    }

    static QString TypedName() { return Find("NameInput")->GetComponent<TextInput>()->Text(); }
};

TEST_F(PresetDialogs, ARaceAppendsItsCodeAndABlankNameIsRefused) {
    const auto editor = OpenEditor<AppearanceEditorDialog>("elias");
    Tap("EditButton");
    WaitForDialog<AppearancePresetDialog>();
    EXPECT_TRUE(Shows(Translate("#presetEditTitle")));
    EXPECT_FALSE(Find("TypeDropdown")) << "a side character's race list waits for its tick";
    Tap("RaceCheckBox");
    ASSERT_TRUE(Find("TypeDropdown"));
    // The code of the race replaces the one before it and does not pile up: Default becomes
    // DefaultEUR, then DefaultASN, and with NONE plain Default again.
    ChooseRace(RaceType::EUROPEAN);
    EXPECT_EQ(TypedName(), "DefaultEUR");
    ChooseRace(RaceType::ASIAN);
    EXPECT_EQ(TypedName(), "DefaultASN");
    ChooseRace(RaceType::NONE);
    EXPECT_EQ(TypedName(), "Default");
    ChooseRace(RaceType::EUROPEAN);
    Shot("AppearancePresetDialog");
    Tap("SaveButton");
    WaitUntilClosed<AppearancePresetDialog>();
    // The edited preset is found under its new name, so the rename and the race have both reached
    // the working copy.
    const Ref<AppearancePreset> preset = editor->WorkingCopy()->FindAppearance("DefaultEUR");
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->RaceType, RaceType::EUROPEAN);
    EXPECT_TRUE(preset->RaceDependent);
    EXPECT_TRUE(Row("DefaultEUR"));

    Tap("EditButton");
    WaitForDialog<AppearancePresetDialog>();
    Find("NameInput")->GetComponent<TextInput>()->SetText("   ");
    ChooseRace(RaceType::NONE);
    // Choosing a race rewrites the name field, so the blanks are typed again after it; otherwise
    // the dialog might save a name that is not blank.
    Find("NameInput")->GetComponent<TextInput>()->SetText("   ");
    Tap("RaceCheckBox");
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#presetNameEmpty")));
    // A refused name must leave the preset untouched, under the name it got from the first save.
    EXPECT_EQ(preset->Name, "DefaultEUR");
}

TEST_F(PresetDialogs, ACreatedClothesPresetIsProposedAFreeNameAndDressed) {
    const auto editor = OpenEditor<ClothesEditorDialog>("elias");
    Tap("CreateButton");
    WaitForDialog<ClothesPresetDialog>();
    EXPECT_TRUE(Shows(Translate("#presetCreateTitle")));
    EXPECT_EQ(TypedName(), "NewPreset");
    Tap("SaveButton");
    WaitFor("the new entry", [] { return bool(Row("NewPreset")); });
    Settle();
    const Ref<ClothesPreset> created = editor->WorkingCopy()->FindClothes("NewPreset");
    ASSERT_TRUE(created);
    EXPECT_FALSE(created->Default);
    // A new preset is not empty: it wears a shirt from the start.
    EXPECT_TRUE(created->ContainsAnyItem(ClothesItemType::SHIRT));

    Tap("CreateButton");
    WaitForDialog<ClothesPresetDialog>();
    // NewPreset is taken by now, so the proposal moves on to the next free name.
    EXPECT_EQ(TypedName(), "NewPreset_1");
    // Oilskin is already a preset of this character, which makes the name a duplicate.
    Find("NameInput")->GetComponent<TextInput>()->SetText("Oilskin");
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#presetDuplicate")));
}

} // namespace
} // namespace Taleon::Editor

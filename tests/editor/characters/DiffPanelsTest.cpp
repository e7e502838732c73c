/*
 * Checks the comparison of a character's current version with its released one, opened by the
 * Return button of the clothes and the looks editor. The tests read the colour of each preset's
 * entry, then return one preset or all and look at the save, the redrawn list and the reload of
 * the editor beneath. The comparison lies over an editor that has entries and buttons of the same
 * names, so lookups are often narrowed to the comparison's own panel.
 */
#include "editor/characters/ui/diff/DiffPanels.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/characters/CharacterEditorTest.h"
#include "editor/characters/ui/appearances/AppearanceEditorDialog.h"
#include "editor/characters/ui/clothes/ClothesEditorDialog.h"
#include "platform/scene/Graphics.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

class Comparison : public CharacterEditorTest {
protected:
    // The editor under the comparison lists presets by the same names; without this path a lookup
    // could find its entry instead.
    static constexpr auto LIST = "pfClothesComparisonChanges";
    using Group = ClothesDiffPresetGroupPanel;

    void SetUp() override { StartAs(UserRole::ADMIN); }

    // The entry has to be there already, as the result of the lookup is used without a check.
    static QColor ColourOf(const QString& presetName, const QString& list = LIST) {
        return Row(presetName, list)->FindDescendant("Label")->GetComponent<UILabel>()->Color();
    }
};

TEST_F(Comparison, ColoursWhatChangedDrawsBothVersionsAndReturnsAll) {
    OpenEditor<ClothesEditorDialog>("elias");
    Tap("ReturnButton");
    WaitFor("the comparison", [] { return bool(Find("ReleasedCharacterContainer")); });
    WaitFor("both versions",
            [] { return ViewIn("ReleasedCharacterContainer") && ViewIn("CurrentCharacterContainer"); });
    Shot("ClothesComparison");
    // The sample character has one preset for each case: Default differs between the versions,
    // Harbour is only in the current one, Sunday only in the released one, and Oilskin is the same
    // in both.
    EXPECT_EQ(ColourOf("Default"), Group::DIFFERENT_COLOR);
    EXPECT_EQ(ColourOf("Harbour"), Group::NO_RELEASED_COLOR);
    EXPECT_EQ(ColourOf("Sunday"), Group::NO_CURRENT_COLOR);
    EXPECT_EQ(ColourOf("Oilskin"), Group::SAME_COLOR);
    // Fixes the colour itself; comparing with the constant alone would still pass if the constant
    // changed.
    EXPECT_EQ(ColourOf("Default"), QColor(255, 128, 0));

    Tap("ReturnAllButton");
    // Returning throws the changes away: the question opens on No.
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitFor("the save", [this] { return bool(Saved); });
    EXPECT_TRUE(Saved->Released);
    // All presets go back in a single update, not in one for each preset.
    EXPECT_EQ(Server().Count("editor-api/characters/update"), 1);
    WaitFor("the new list", [] { return bool(Row("Sunday", LIST)); });
    Settle();
    EXPECT_EQ(ColourOf("Sunday"), Group::SAME_COLOR);
    // Harbour was never in the released version, so returning everything removes it, while Sunday
    // comes back.
    EXPECT_FALSE(Row("Harbour", LIST));

    Tap("pfClothesComparisonChanges/CloseButton");
    // The editor beneath still holds the old presets; closing the comparison calls its reload
    // callback, and exactly once.
    WaitFor("the reload", [this] { return Reloads == 1; });
}

TEST_F(Comparison, AReturnedPresetIsSavedAtOnceAndTheListShowsItUnchanged) {
    OpenEditor<ClothesEditorDialog>("elias");
    Tap("ReturnButton");
    WaitFor("the comparison", [] { return bool(Row("Sunday", LIST)); });
    Settle();
    Tap(Row("Sunday", LIST));
    Tap("ReturnButton");
    Tap("YesButton");
    WaitFor("the save", [this] { return bool(Saved); });
    EXPECT_FALSE(Saved->Released) << "the moved shirt and the new preset are still changes";
    EXPECT_EQ(Saved->Clothes.back()->Name, "Sunday") << "a removed preset comes back at the end";
    // The entry was in the list before the save too, so the wait also asks for its new colour. The
    // row is tested first because `ColourOf` cannot do without it while the list is rebuilt.
    WaitFor("the new list", [] { return Row("Sunday", LIST) && ColourOf("Sunday") == Group::SAME_COLOR; });
    EXPECT_EQ(ColourOf("Harbour"), Group::NO_RELEASED_COLOR);
}

using ComparisonAsCm = CharacterEditorTest;

TEST_F(ComparisonAsCm, AContentManagerOfAnotherBookComparesButReturnsNothing) {
    StartAs(UserRole::CM);
    OpenEditor<ClothesEditorDialog>("elias");
    Tap("ReturnButton");
    WaitFor("the comparison", [] { return bool(Row("Sunday", "pfClothesComparisonChanges")); });
    Step(SETTLE_SECONDS);
    // The path matters: the editor beneath has a ReturnButton of its own, which was tapped to get
    // here, and a bare name could find that one.
    EXPECT_FALSE(Find("pfClothesComparisonChanges/ReturnButton"));
    EXPECT_FALSE(Find("pfClothesComparisonChanges/ReturnAllButton"));
    EXPECT_TRUE(Find("pfClothesComparisonChanges/CloseButton"));
}

TEST_F(Comparison, AHerosLooksAreComparedByHeadHairAndFaceDetails) {
    OpenEditor<AppearanceEditorDialog>("hero");
    Tap("ReturnButton");
    WaitFor("the comparison", [] { return bool(Find("pfAppearanceComparisonChanges/ReleasedCharacterContainer")); });
    WaitFor("both versions",
            [] { return ViewIn("ReleasedCharacterContainer") && ViewIn("CurrentCharacterContainer"); });
    std::vector<AppearancePresetType> types;
    for (const auto& group :
         Find("pfAppearanceComparisonChanges")->GetComponentsInChildren<AppearanceDiffPresetGroupPanel>()) {
        types.push_back(group->Type());
    }
    using enum AppearancePresetType;
    // The order is checked too: a hero's looks are split into these three groups, one panel each.
    EXPECT_EQ(types, (std::vector{HEAD, HAIR, FACE_SPECIAL}));
    EXPECT_EQ(ColourOf("Waves", "pfAppearanceComparisonChanges"), AppearanceDiffPresetGroupPanel::SAME_COLOR);
}

TEST_F(Comparison, ACharacterNeverReleasedHasNothingToCompare) {
    OpenEditor<ClothesEditorDialog>("ines");
    // Opening the editor may have asked for the cast already. With the list cleared, a count of 0
    // speaks for the Return button alone.
    Server().ClearRequests();
    Tap("ReturnButton");
    WaitForText(Translate("#characterNotPublished"));
    EXPECT_EQ(Server().Count("editor-api/characters/byBook"), 0);
    Tap("OkButton");
    // OK closes the comparison along with its message, and the editor stays open.
    WaitFor("the comparison to go", [] { return !Find("ReleasedCharacterContainer"); });
    EXPECT_TRUE(HasDialog<ClothesEditorDialog>());
}

} // namespace
} // namespace Taleon::Editor

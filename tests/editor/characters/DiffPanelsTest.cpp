#include "editor/characters/ui/diff/DiffPanels.h"
#include "editor/characters/CharacterEditorTest.h"
#include "editor/characters/ui/clothes/ClothesEditorDialog.h"
#include "platform/scene/Graphics.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

class Comparison : public CharacterEditorTest {
protected:
    static constexpr auto LIST = "pfClothesComparisonChanges";

    void SetUp() override { StartAs(UserRole::ADMIN); }

    static QColor ColourOf(const QString& presetName) {
        return Row(presetName, LIST)->FindDescendant("Label")->GetComponent<UILabel>()->Color();
    }
};

TEST_F(Comparison, ColoursWhatChangedDrawsBothVersionsAndReturnsAll) {
    OpenEditor<ClothesEditorDialog>("elias");
    Tap("ReturnButton");
    WaitFor("the comparison", [] { return bool(Find("ReleasedCharacterContainer")); });
    WaitFor("both versions",
            [] { return ViewIn("ReleasedCharacterContainer") && ViewIn("CurrentCharacterContainer"); });
    Shot("ClothesComparison");
    using Group = ClothesDiffPresetGroupPanel;
    EXPECT_EQ(ColourOf("Default"), Group::DIFFERENT_COLOR);
    EXPECT_EQ(ColourOf("Harbour"), Group::NO_RELEASED_COLOR);
    EXPECT_EQ(ColourOf("Sunday"), Group::NO_CURRENT_COLOR);
    EXPECT_EQ(ColourOf("Oilskin"), Group::SAME_COLOR);
    EXPECT_EQ(ColourOf("Default"), QColor(255, 128, 0));

    Tap("ReturnAllButton");
    Tap("YesButton");
    WaitFor("the save", [this] { return bool(Saved); });
    EXPECT_TRUE(Saved->Released);
    EXPECT_EQ(Server().Count("editor-api/characters/update"), 1);
    WaitFor("the new list", [] { return bool(Row("Sunday", LIST)); });
    Settle();
    EXPECT_EQ(ColourOf("Sunday"), Group::SAME_COLOR);
    EXPECT_FALSE(Row("Harbour", LIST));

    Tap("pfClothesComparisonChanges/CloseButton");
    WaitFor("the reload", [this] { return Reloads == 1; });
}

TEST_F(Comparison, ACharacterNeverReleasedHasNothingToCompare) {
    OpenEditor<ClothesEditorDialog>("ines");
    Server().ClearRequests();
    Tap("ReturnButton");
    WaitForText(Translate("#characterNotPublished"));
    EXPECT_EQ(Server().Count("editor-api/characters/byBook"), 0);
    Tap("OkButton");
    WaitFor("the comparison to go", [] { return !Find("ReleasedCharacterContainer"); });
    EXPECT_TRUE(HasDialog<ClothesEditorDialog>());
}

} // namespace
} // namespace Taleon::Editor

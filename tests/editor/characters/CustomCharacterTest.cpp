/*
 * Checks the dialogs for characters drawn from ready-made models: the chooser, which saves at a
 * tap on a model, and the preview, which switches between a model's variants. The tests open these
 * dialogs themselves and wait for the model or its view to load before they tap. What counts as
 * saved is judged by the callback's character and by the number of update requests.
 */
#include "editor/characters/CharacterEditorTest.h"
#include "editor/characters/ui/custom/CustomCharacters.h"
#include "ui/text/UILabel.h"

namespace Taleon::Editor {
namespace {

class CustomCharacters : public CharacterEditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }
};

TEST_F(CustomCharacters, AClickOnAModelSavesItAndHandsOnTheStoredCharacter) {
    Record = Named("bosun");
    // `OpenEditor` does not fit here: it passes a reload callback as well and waits for a panel of
    // presets, while this dialog takes the save callback alone.
    Dialogs()->ShowModal<CustomCharacterEditorDialog>(
        Record, Action<Ref<Character>>(Bind(this, [this](Ref<Character> saved) { Saved = std::move(saved); })));
    WaitForDialog<CustomCharacterEditorDialog>();
    WaitFor("the model", [] { return bool(Find("pfCustomCharacterPanel/Container/pfBosun")); });
    EXPECT_TRUE(Find("pfBackButton")) << "it opens in the folder of the model that the character has";
    EXPECT_EQ(Find("pfCustomCharacterPanel/Appearances")->GetComponent<UILabel>()->Text(), "a: Ashore,Sailor");

    Tap("pfCustomCharacterPanel");
    WaitFor("the save", [this] { return bool(Saved); });
    WaitUntilClosed<CustomCharacterEditorDialog>();
    EXPECT_EQ(Saved->CustomPrefabId, "cBosun");
    EXPECT_GT(Saved->UpdateTime, Record->UpdateTime) << "the stored character, not the chooser's copy";
    EXPECT_EQ(Server().Count("editor-api/characters/update"), 1);
}

using CustomCharactersAsCm = CharacterEditorTest;

/// The server refuses a content manager's save of another book's character: the chooser only shows the models.
TEST_F(CustomCharactersAsCm, AContentManagerOfAnotherBookChoosesNothing) {
    StartAs(UserRole::CM);
    Record = Named("bosun");
    Dialogs()->ShowModal<CustomCharacterEditorDialog>(
        Record, Action<Ref<Character>>(Bind(this, [this](Ref<Character> saved) { Saved = std::move(saved); })));
    WaitForDialog<CustomCharacterEditorDialog>();
    WaitFor("the model", [] { return bool(Find("pfCustomCharacterPanel/Container/pfBosun")); });
    Settle();
    Tap("pfCustomCharacterPanel");
    // Gives a save sent by mistake the time to reach the server; the checks for nothing saved
    // would mean little right after the tap.
    Settle();
    EXPECT_TRUE(Dialogs()->HasDialog<CustomCharacterEditorDialog>());
    EXPECT_FALSE(Saved);
    EXPECT_EQ(Server().Count("editor-api/characters/update"), 0);
}

TEST_F(CustomCharacters, ThePreviewDrawsEachVariant) {
    Dialogs()->ShowModal<CustomPreviewDialog>(Named("bosun"));
    WaitForDialog<CustomPreviewDialog>();
    // The list and the drawn view are waited for together, since the test reads both.
    WaitFor("the variants", [] { return bool(Row("Sailor")) && ViewIn("CharacterContainer"); });
    Settle();
    EXPECT_TRUE(Drawn(ViewIn("CharacterContainer")).filter("Ashore").size() > 0);
    Tap(Row("Sailor"));
    Settle();
    // The new variant must replace the old view. `ViewIn` takes the first child, so with two of
    // them the next check could look at the variant shown before.
    EXPECT_EQ(Find("CharacterContainer")->ChildCount(), 1);
    EXPECT_TRUE(Drawn(ViewIn("CharacterContainer")).filter("Sailor").size() > 0);
}

} // namespace
} // namespace Taleon::Editor

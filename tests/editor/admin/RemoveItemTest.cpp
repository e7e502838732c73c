/*
 * Checks that an old item can be found in the books whose characters wear it and taken out of the
 * ticked ones. The dialog tests search by item id, tick rows, start the removal and then read the
 * character updates and releases the server received. A second search shows which books still use
 * the item. The last test works on a character in memory and checks the removal from its
 * appearance presets without the dialog or the server.
 */
#include "editor/admin/olditems/RemoveItemDialog.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/library/model/Book.h"
#include "editor/support/EditorTest.h"
#include "engine/characters/model/Character.h"
#include "game/common/WaitDialog.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

/// Worn by characters of the draft book and of the translation in the seed.
constexpr auto OLD_ITEM = "fBlouse";

class RemoveItem : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    Ref<RemoveItemDialog> Open() {
        Tap("RemoveItemButton");
        return WaitForDialog<RemoveItemDialog>();
    }

    void Search(const Ref<RemoveItemDialog>& dialog, const QString& itemId) {
        Find("ItemTextInput")->GetComponent<TextInput>()->SetText(itemId);
        // The count is read before the tap, so the wait below ends only with a request that this
        // search has made.
        const int searches = Server().Count("editor-api/books/getAll");
        Tap("SearchButton");
        // An empty id sends no request, so waiting for one would never succeed.
        if (!itemId.isEmpty()) {
            WaitFor("the search", [&] { return Server().Count("editor-api/books/getAll") > searches; });
        }
        WaitFor("the search to end", [] { return !HasDialog<WaitDialog>(); });
        Step(SETTLE_SECONDS);
        (void)dialog;
    }

    // Returns null for a book that is not listed, and the tests use this as their sign that the
    // item was not found there.
    static Ref<BookWithOldItem> Row(const Ref<RemoveItemDialog>& dialog, int bookId) {
        for (const Ref<BookWithOldItem>& row : dialog->Rows()) {
            if (row->Book()->Id == bookId) {
                return row;
            }
        }
        return nullptr;
    }

    static bool Carries(const StandIn::Json& character, const std::string& itemId) {
        // The id is searched for together with its quotes, so fBlouse does not match a longer id
        // that merely contains it.
        return character.dump().find("\"" + itemId + "\"") != std::string::npos;
    }
};

TEST_F(RemoveItem, AnItemWornInTwoBooksIsFoundInBothAndRemovedFromTheTickedOne) {
    const Ref<RemoveItemDialog> dialog = Open();
    Search(dialog, OLD_ITEM);
    ASSERT_TRUE(Row(dialog, 20));
    ASSERT_TRUE(Row(dialog, 21));
    Shot("RemoveItemFound");

    // Forgets the requests made so far, so that the count below covers only the removal with
    // nothing ticked.
    Server().ClearRequests();
    Tap("RemoveButton");
    WaitFor("the removal to end", [] { return !HasDialog<WaitDialog>(); });
    EXPECT_EQ(Server().Count("editor-api/characters/*"), 0) << "nothing is ticked";

    Tap("AllButton");
    EXPECT_TRUE(Row(dialog, 20)->IsChoosed());
    Tap("NullButton");
    EXPECT_FALSE(Row(dialog, 20)->IsChoosed());
    // The null button has just cleared every tick, so book 21 is the only one chosen.
    Row(dialog, 21)->SetIsChoosed(true);
    Tap("RemoveButton");
    // The release is awaited first because the wait dialog may not be up yet right after the tap,
    // and its absence alone would prove nothing.
    WaitFor("the release", [this] { return Server().Count("editor-api/characters/release") == 1; });
    WaitFor("the removal to end", [] { return !HasDialog<WaitDialog>(); });

    const auto updates = Server().Requests("editor-api/characters/update");
    const StandIn::Json cast =
        PostEditorApi("characters/byBook", EditorToken(UserRole::ADMIN), {{"bookId", "21"}}).Parsed();
    // There is one update for each character of the book, whether or not that character wore the
    // item.
    EXPECT_EQ(updates.size(), cast.size());
    for (const auto& update : updates) {
        const auto character = StandIn::Json::parse(update.Param("character").toStdString());
        EXPECT_EQ(character.at("bookId"), 21);
        EXPECT_FALSE(Carries(character, OLD_ITEM));
    }
    EXPECT_EQ(Server().Last("editor-api/characters/release").Param("bookId"), "21");
    EXPECT_FALSE(HasDialog<Alert>());

    Search(dialog, OLD_ITEM);
    // Book 20 was not ticked, so it must still be found, while book 21 drops out of the results.
    EXPECT_TRUE(Row(dialog, 20));
    EXPECT_FALSE(Row(dialog, 21));
    Search(dialog, "");
    EXPECT_TRUE(Row(dialog, 20)) << "an empty id keeps the rows";
    // The id taken out of the books is used: with it in the field again, closing asks nothing.
    Find("ItemTextInput")->GetComponent<TextInput>()->SetText(OLD_ITEM);
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<RemoveItemDialog>();
}

TEST_F(RemoveItem, ARefusedReleaseSaysWhichBooksAreLeft) {
    const Ref<RemoveItemDialog> dialog = Open();
    Search(dialog, OLD_ITEM);
    ASSERT_TRUE(Row(dialog, 20));
    Server().Fail("editor-api/characters/release");
    Allow("Api Request error [characters/release]");
    // At least two books are ticked, as the search finds 20 and 21, so a single release request
    // shows that the run stopped at the failure.
    Tap("AllButton");
    Tap("RemoveButton");
    WaitForDialog<Alert>();
    // Only the part of the message before its first colon is looked for, so the check does not
    // depend on what the alert writes after it.
    EXPECT_TRUE(Shows(Translate("#removeItemFailed").section(':', 0, 0).trimmed()));
    EXPECT_EQ(Server().Count("editor-api/characters/release"), 1) << "the first failure ends the run";
}

TEST(RemoveItemPresets, AnItemInSeveralPresetsAndSlotsGoesFromAllOfThem) {
    Character character;
    const auto item = [](const QString& id) {
        const auto made = New<AppearanceItem>();
        made->Id = id;
        return made;
    };
    // Both presets have "old" as hair, while makeup is "old" in the first and "Old" in the second.
    // Removing "old" must clear three of the four entries and leave the last.
    for (int i = 0; i < 2; ++i) {
        const auto preset = New<AppearancePreset>();
        preset->Items.Set(AppearanceItemType::HAIR, item("old"));
        preset->Items.Set(AppearanceItemType::MAKEUP, item(i == 0 ? "old" : "Old"));
        character.Appearances.push_back(preset);
    }
    EXPECT_TRUE(RemoveItemDialog::HasOldItemInAppearance("old", character));
    EXPECT_FALSE(RemoveItemDialog::HasOldItemInClothes("old", character));
    RemoveItemDialog::RemoveFromAppearance(character, "old");
    EXPECT_FALSE(RemoveItemDialog::HasOldItemInAppearance("old", character));
    EXPECT_TRUE(RemoveItemDialog::HasOldItemInAppearance("Old", character)) << "ids are compared exactly";
    // The emptied slot must no longer count as contained in the preset.
    EXPECT_FALSE(character.Appearances[0]->Items.Contains(AppearanceItemType::MAKEUP));
}

} // namespace
} // namespace Taleon::Editor

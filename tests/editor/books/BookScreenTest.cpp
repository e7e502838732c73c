/*
 * Drives the book list through a started editor and a test server that counts its requests,
 * checking the order of the tiles, what a role may see and what survives a relaunch. Each test
 * begins with OpenAs, which hands back the screen once tiles are up, and ShownIds turns its panels
 * into a plain vector to compare. The role test runs one body over a table that pairs a role with
 * the tiles and the list request expected for it.
 */
#include "editor/books/ui/BookScreen.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/library/model/Book.h"
#include "editor/library/ui/EditBookDialog.h"
#include "editor/support/EditorTest.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon::Editor {
namespace {

class BookScreenTest : public EditorTest {
protected:
    Ref<BookScreen> OpenAs(UserRole role) {
        StartAs(role);
        const Ref<BookScreen> screen = WaitForScreen<BookScreen>();
        WaitFor("the tiles", [&] { return !screen->BookPanels().empty() && Find("TitleText"); });
        Step(SETTLE_SECONDS);
        return screen;
    }

    // Ids come in the order of BookPanels(), which the sort check and the exact comparison rely
    // on. A panel whose owner is inactive stays in the screen's list but is not counted as shown.
    static std::vector<int> ShownIds(const BookScreen& screen) {
        std::vector<int> ids;
        for (const Ref<BookPanel>& panel : screen.BookPanels()) {
            if (panel->Owner()->IsActiveSelf()) {
                ids.push_back(panel->GetBook()->Id);
            }
        }
        return ids;
    }
};

TEST_F(BookScreenTest, NewestBookFirstAndOnlyAdministratorsDelete) {
    const Ref<BookScreen> screen = OpenAs(UserRole::ADMIN);
    const std::vector<int> ids = ShownIds(*screen);
    // A list of one or none would pass the sort check trivially, and the tap below needs a first
    // delete button.
    ASSERT_GE(ids.size(), 3U);
    EXPECT_TRUE(std::ranges::is_sorted(ids, std::ranges::greater())) << "newest first";
    EXPECT_EQ(FindAll("DeleteButton").size(), ids.size());
    EXPECT_TRUE(Find("CreateBookPanel") || Shows(Translate("#eNewBook")));
    EXPECT_EQ(Server().Count("editor-api/books/getAll"), 1);
    Shot("BookScreenAdmin");

    // The question opens on No: a Return pressed on the way deletes nothing.
    Tap(FindAll("DeleteButton").front());
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(Find("NoButton")->View().Read<bool>("keyFocus"));
    PressKey(Qt::Key_Return);
    WaitUntilClosed<ConfirmKeeping>();
    EXPECT_EQ(ShownIds(*screen), ids);
    EXPECT_EQ(Server().Count("editor-api/books/delete"), 0);
}

struct RoleCase {
    UserRole Role;
    bool CreationTiles;
    const char* ListPath;
};

// TEST_P needs a fixture that carries a parameter; OpenAs is inherited.
class BookScreenRoles : public BookScreenTest, public testing::WithParamInterface<RoleCase> {};

TEST_P(BookScreenRoles, GateTheCreationTilesAndTheDeleteButtons) {
    const RoleCase& role = GetParam();
    OpenAs(role.Role);
    EXPECT_EQ(Shows(Translate("#eNewBook")), role.CreationTiles);
    EXPECT_EQ(Shows(Translate("#translatedBookNew")), role.CreationTiles);
    // Holds for the whole table because it has no ADMIN row; such a row would need its own
    // expected value.
    EXPECT_TRUE(FindAll("DeleteButton").empty());
    EXPECT_EQ(Server().Count(QString("editor-api/") + role.ListPath), 1);
}

// The last argument names each case after its role, and GoogleTest wants these names unique, so a
// role can have one row.
INSTANTIATE_TEST_SUITE_P(, BookScreenRoles,
                         testing::Values(RoleCase{UserRole::REVIEWER, true, "books/getAll"},
                                         RoleCase{UserRole::CM, false, "books/getAll"},
                                         RoleCase{UserRole::EDITOR, false, "books/getAll"},
                                         RoleCase{UserRole::LIMITED_EDITOR, false, "books/getLimitedEditorBooks"}),
                         [](const auto& test) { return EnumName(test.param.Role).toStdString(); });

TEST_F(BookScreenTest, TheLanguageFilterAndTheScrollPositionOutliveARestart) {
    Ref<BookScreen> screen = OpenAs(UserRole::ADMIN);
    Tap("LanguageButton");
    WaitForDialog<LanguageDialog>();
    Find("LanguageDropdown")->GetComponent<DropdownField>()->SetValue(1);
    Tap("SaveButton");
    WaitUntilClosed<LanguageDialog>();
    // Choice 1 of the dropdown is stored as language 0, the value CurrentLanguage() must give
    // again after the relaunch.
    EXPECT_EQ(StoredSettings::GetInt(BookScreen::CURRENT_LANG_FILTER), 0);
    const std::vector<int> russian = ShownIds(*screen);
    EXPECT_EQ(russian, std::vector<int>({30, 22, 21}));
    StoredSettings::SetFloat(BookScreen::BOOKS_SCROLL_POSITION, 0.25f);

    Relaunch();
    screen = WaitForScreen<BookScreen>();
    WaitFor("the tiles", [&] { return screen->BookPanels().size() >= 3; });
    EXPECT_EQ(screen->CurrentLanguage(), 0);
    EXPECT_EQ(ShownIds(*screen), russian);
    Step(SETTLE_SECONDS);
    EXPECT_NEAR(BookScreen::GetScrollPosition(), 0.25f, 0.01f);
}

} // namespace
} // namespace Taleon::Editor

#include "editor/admin/promo/PromoListDialog.h"
#include "editor/base/ui/ProfileDialog.h"
#include "editor/base/ui/ScreenKeys.h"
#include "editor/base/ui/TopPanel.h"
#include "editor/books/chapters/ui/ChapterDialogs.h"
#include "editor/books/chapters/ui/ChapterPanel.h"
#include "editor/books/chapters/ui/ChaptersPanel.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/library/model/Book.h"
#include "editor/liveops/notifications/NotificationScreens.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/Controls.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon::Editor {
namespace {

class ListKeys : public EditorTest {
protected:
    static Ref<ScreenKeys> Keys() {
        return Get<ScreenStructureManager>()->ScreenUiContainer()->GetComponent<ScreenKeys>();
    }

    /// Tab until the ring is on `target`, at most once round; false if it never gets there.
    bool TabTo(const Ref<SceneObject>& target) {
        const std::size_t stops = Keys()->Stops().size();
        for (std::size_t i = 0; i <= stops && Keys()->Ringed() != target; ++i) {
            PressKey(Qt::Key_Tab);
        }
        return Keys()->Ringed() == target;
    }

    /// How many of the screen's controls draw the ring: one at most, ever.
    static int RingsShown() {
        int shown = 0;
        for (const Ref<SceneObject>& stop : Keys()->Stops()) {
            shown += stop->View().Read<bool>("keyFocus") ? 1 : 0;
        }
        return shown;
    }

    Ref<ChaptersPanel> OpenByKeys(int bookId) {
        const Ref<BookScreen> books = WaitForScreen<BookScreen>();
        WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
        Step(SETTLE_SECONDS);
        const auto tile = std::ranges::find(books->BookPanels(), bookId,
                                            [](const Ref<BookPanel>& panel) { return panel->GetBook()->Id; });
        EXPECT_NE(tile, books->BookPanels().end());
        EXPECT_TRUE(TabTo((*tile)->Owner()));
        PressKey(Qt::Key_Return);
        WaitForScreen<BookDetailScreen>();
        WaitFor("the rows", [] { return FindAll("SeasonText").size() >= 2; });
        Step(SETTLE_SECONDS);
        return Find("ChaptersContent")->GetComponentInChildren<ChaptersPanel>();
    }

    static constexpr int DRAFT_BOOK = 20;
    /// "Моя книга 2", a Russian book with chapters to translate.
    static constexpr int RUSSIAN_BOOK = 30;
};

// Tab rings each tile in turn and only one at a time; the arrows go from tile to tile by their places in the grid,
// and Return opens the ringed book.
TEST_F(ListKeys, TheBookListIsWalkedByTabAndArrowsAndReturnOpensABook) {
    StartAs(UserRole::ADMIN);
    const Ref<BookScreen> books = WaitForScreen<BookScreen>();
    WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(Keys()->Ringed()) << "no ring before a key";

    std::vector<Ref<SceneObject>> ringed;
    for (std::size_t i = 0; i < Keys()->Stops().size(); ++i) {
        PressKey(Qt::Key_Tab);
        ringed.push_back(Keys()->Ringed());
        ASSERT_EQ(RingsShown(), 1);
    }
    for (const Ref<BookPanel>& tile : books->BookPanels()) {
        EXPECT_NE(std::ranges::find(ringed, tile->Owner()), ringed.end()) << tile->GetBook()->Title.toStdString();
    }
    for (const char* other : {"pfCreateBookPanel", "BackgroundButton", "DeleteButton", "DropButton"}) {
        EXPECT_TRUE(std::ranges::any_of(ringed, [&](const Ref<SceneObject>& stop) { return stop->Name() == other; }))
            << other;
    }
    EXPECT_FALSE(std::ranges::any_of(ringed, [](const Ref<SceneObject>& stop) {
        return stop->Name() == "LogoutButton";
    })) << "a closed menu's";

    const Ref<SceneObject> first = books->BookPanels()[0]->Owner();
    const Ref<SceneObject> second = books->BookPanels()[1]->Owner();
    ASSERT_TRUE(TabTo(first));
    Shot("BookListRing");
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Keys()->Ringed(), second);
    PressKey(Qt::Key_Left);
    EXPECT_EQ(Keys()->Ringed(), first);
    // Down to the last row, each scrolled wholly into view, and Up back.
    Ref<SceneObject> below = first;
    int rows = 0;
    for (PressKey(Qt::Key_Down); Keys()->Ringed() != below; PressKey(Qt::Key_Down), ++rows) {
        ASSERT_TRUE(Keys()->Ringed()) << "Down left no ring";
        ASSERT_LT(Keys()->Ringed()->WorldRect().Y, below->WorldRect().Y) << "a row lower, y being up";
        below = Keys()->Ringed();
        Step();
        EXPECT_TRUE(InSight(below)) << "scrolled into view";
    }
    EXPECT_GE(rows, 2);
    Shot("BookListRingLastRow");
    for (int row = 0; row < rows; ++row) {
        PressKey(Qt::Key_Up);
        Step();
        ASSERT_TRUE(Keys()->Ringed()) << "Up left no ring";
        EXPECT_TRUE(InSight(Keys()->Ringed()));
    }
    EXPECT_EQ(Keys()->Ringed()->WorldRect().Y, first->WorldRect().Y) << "the first row again";
    ASSERT_TRUE(TabTo(first));

    // A press of the pointer puts the ring away.
    TapAt(first->WorldRect().Center() + Vector2{0, first->WorldRect().Height});
    EXPECT_FALSE(Keys()->Ringed());

    ASSERT_TRUE(TabTo(second));
    const QString opened = books->BookPanels()[1]->GetBook()->Title;
    PressKey(Qt::Key_Return);
    const Ref<BookDetailScreen> detail = WaitForScreen<BookDetailScreen>();
    WaitFor("the book's title", [&] { return detail->Top() && detail->Top()->TitleText() == opened; });
}

// On a book's screen Tab reaches the new chapter, each row's Open and Description, and the way back; Up and Down go
// from row to row, Return opens, and Escape closes what is open over the screen before it goes back.
TEST_F(ListKeys, AChaptersListIsWalkedAndLeftByKeys) {
    StartAs(UserRole::ADMIN);
    const Ref<ChaptersPanel> tab = OpenByKeys(DRAFT_BOOK);
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->ChapterPanels().size(), 2U);
    const auto inRow = [&](std::size_t row, const char* name) {
        return tab->ChapterPanels()[row]->Owner()->FindDescendant(name);
    };
    std::vector<Ref<SceneObject>> expected{Find("pfBlueButton"), Find("BackButton")};
    for (std::size_t row = 0; row < 2; ++row) {
        expected.push_back(inRow(row, "EditorButton"));
        expected.push_back(inRow(row, "DescriptionButton"));
    }
    for (const Ref<SceneObject>& control : expected) {
        ASSERT_TRUE(control);
        EXPECT_TRUE(TabTo(control)) << control->Name().toStdString();
        EXPECT_EQ(RingsShown(), 1);
    }

    ASSERT_TRUE(TabTo(inRow(0, "EditorButton")));
    Shot("ChaptersListRing");
    PressKey(Qt::Key_Down);
    EXPECT_EQ(Keys()->Ringed(), inRow(1, "EditorButton"));
    PressKey(Qt::Key_Right);
    EXPECT_EQ(Keys()->Ringed(), inRow(1, "DescriptionButton"));
    PressKey(Qt::Key_Up);
    EXPECT_EQ(Keys()->Ringed(), inRow(0, "DescriptionButton"));

    PressKey(Qt::Key_Return);
    WaitForDialog<ChapterDescriptionDialog>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<ChapterDescriptionDialog>();
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(IsScreen<BookDetailScreen>()) << "the Escape that closed the dialog does not go back too";

    // Back on the book list, the tile of the book left holds the ring.
    const auto ringsTileOf = [](int bookId) {
        const Ref<SceneObject> ringed = Keys()->Ringed();
        const Ref<BookPanel> tile = ringed ? ringed->GetComponent<BookPanel>() : nullptr;
        return tile && tile->GetBook()->Id == bookId;
    };
    PressKey(Qt::Key_Escape);
    WaitForScreen<BookScreen>();
    WaitFor("the ring on the book left", [&] { return ringsTileOf(DRAFT_BOOK); });
    OpenByKeys(DRAFT_BOOK);
    PressKey(Qt::Key_Left, Qt::AltModifier);
    WaitForScreen<BookScreen>();
    WaitFor("the ring on the book left", [&] { return ringsTileOf(DRAFT_BOOK); });
    EXPECT_EQ(RingsShown(), 1);
}

// A chapter opened by keys and left: back on the book's screen, the ring is on the Open of the chapter's row.
TEST_F(ListKeys, BackFromAChapterTheRingIsOnItsRowsOpen) {
    StartAs(UserRole::ADMIN);
    const Ref<ChaptersPanel> tab = OpenByKeys(DRAFT_BOOK);
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->ChapterPanels().size(), 2U);
    ASSERT_TRUE(TabTo(tab->ChapterPanels()[1]->Owner()->FindDescendant("EditorButton")));
    PressKey(Qt::Key_Return);
    const Ref<ChapterEditorScreen> chapter = WaitForScreen<ChapterEditorScreen>();
    WaitFor("the chapter's panels", [&] { return chapter->CodePanel() && !chapter->CodePanel()->Initializing(); });
    Step(SETTLE_SECONDS);
    Tap("BackButton");
    WaitForScreen<BookDetailScreen>();
    WaitFor("the rows", [] { return FindAll("EditorButton").size() >= 2; });
    const Ref<ChaptersPanel> back = Find("ChaptersContent")->GetComponentInChildren<ChaptersPanel>();
    WaitFor("the ring on the chapter's Open", [&] {
        return back && back->ChapterPanels().size() == 2 &&
               Keys()->Ringed() == back->ChapterPanels()[1]->Owner()->FindDescendant("EditorButton");
    });
    EXPECT_EQ(RingsShown(), 1);
}

// The chapters tab's translate mode, started and left by keys: the button that starts it gives the ring to the mode's
// Start in its place, from which Tab goes on through the mode's buttons; its Cancel goes with the mode, and the ring
// goes back to the button that started it. The check mode starts the same way.
TEST_F(ListKeys, TheTranslateModesCancelGivesTheRingBackToWhatStartedIt) {
    StartAs(UserRole::ADMIN);
    OpenByKeys(RUSSIAN_BOOK);
    ASSERT_TRUE(TabTo(Find("pfCheckButton")));
    PressKey(Qt::Key_Return);
    WaitFor("pfCheckStartButton");
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Keys()->Ringed(), Find("pfCheckStartButton"));
    ASSERT_TRUE(TabTo(Find("pfSelectCancelButton")));
    PressKey(Qt::Key_Return);
    WaitFor("the check mode left", [] { return !Find("pfSelectCancelButton"); });
    Step(SETTLE_SECONDS);
    const Ref<SceneObject> translate = Find("pfToTranslateButton");
    ASSERT_TRUE(translate);
    ASSERT_TRUE(TabTo(translate));
    PressKey(Qt::Key_Return);
    WaitFor("pfSelectCancelButton");
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Keys()->Ringed(), Find("pfToTranslateStartButton"));
    EXPECT_EQ(RingsShown(), 1);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Keys()->Ringed(), Find("pfSelectAllButton"));
    ASSERT_TRUE(TabTo(Find("pfSelectCancelButton")));
    PressKey(Qt::Key_Return);
    WaitFor("the mode left", [] { return !Find("pfSelectCancelButton"); });
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Keys()->Ringed(), translate);
    EXPECT_EQ(RingsShown(), 1);
}

// The ring comes back to what opened a window or a dialog once it is gone: the promo codes' window, whose controls the
// ring walked, and the profile, whose row closed the user's menu (the ring goes back to the menu's button). The
// notifications screen is walked and left by keys as the book list is.
TEST_F(ListKeys, TheRingComesBackToWhatOpenedAWindowAndTheNotificationsScreenIsLeftByKeys) {
    StartAs(UserRole::ADMIN);
    const Ref<BookScreen> books = WaitForScreen<BookScreen>();
    WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
    Step(SETTLE_SECONDS);
    const Ref<SceneObject> promo = Find("PromoButton");
    ASSERT_TRUE(TabTo(promo));
    PressKey(Qt::Key_Return);
    WaitFor("the promo codes", [] { return bool(Find("pfPromoCodeListDialog")); });
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Escape);
    WaitFor("the window gone", [] { return !Find("pfPromoCodeListDialog"); });
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Keys()->Ringed(), promo);

    const Ref<SceneObject> menu = Find("DropButton");
    ASSERT_TRUE(TabTo(menu));
    PressKey(Qt::Key_Return);
    Step(SETTLE_SECONDS);
    ASSERT_TRUE(TabTo(Find("ProfileButton")));
    PressKey(Qt::Key_Return);
    WaitForDialog<ProfileDialog>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<ProfileDialog>();
    Step(SETTLE_SECONDS);
    EXPECT_EQ(Keys()->Ringed(), menu);

    ASSERT_TRUE(TabTo(Find("NotificationButton")));
    PressKey(Qt::Key_Return);
    WaitForScreen<NotificationScreen>();
    WaitFor("CreateButton");
    Step(SETTLE_SECONDS);
    ASSERT_TRUE(TabTo(Find("CreateButton")));
    PressKey(Qt::Key_Escape);
    WaitForScreen<BookScreen>();
    WaitFor("the ring back on what opened the notifications",
            [] { return Keys() && Keys()->Ringed() && Keys()->Ringed()->Name() == "NotificationButton"; });
    EXPECT_EQ(RingsShown(), 1);
    Tap("NotificationButton");
    WaitForScreen<NotificationScreen>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Left, Qt::AltModifier);
    WaitForScreen<BookScreen>();
}

} // namespace
} // namespace Taleon::Editor

/*
 * Fills a book with 30 chapters and 40 characters through the editor's API, then moves through
 * long lists by key presses and checks which control holds the ring and that it is in sight.
 * ManyRows makes the data and has the helpers that open each list; PageKeys runs one test body
 * over several lists, each opened by a function that hands back an OpenList. The RingAfterDelete
 * tests use the same fixture to delete rows and see where the ring lands. The data is posted
 * before the editor starts, and a settling step follows each opening, so that positions are read
 * when nothing moves.
 */
#include "editor/base/dialogs/Alert.h"
#include "editor/base/ui/ScreenKeys.h"
#include "editor/books/chapters/ui/ChapterDialogs.h"
#include "editor/books/chapters/ui/ChapterPanel.h"
#include "editor/books/chapters/ui/ChaptersPanel.h"
#include "editor/books/characters/CharactersPanel.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/ui/common/CharactersDialog.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/characters/ui/clothes/ClothesEditorDialog.h"
#include "editor/characters/ui/common/PresetToggle.h"
#include "editor/library/model/Book.h"
#include "editor/support/EditorTest.h"
#include "engine/characters/model/Character.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon::Editor {
namespace {

// These lengths must stay well above what one view shows: the paging test expects a single
// PageDown to stop short of the last control, and at least 10 controls in a list.
constexpr int CHAPTERS = 30;
constexpr int ACTORS = 40;
constexpr int PRESETS = 40;

/// A list and the controls of one kind in it, in their order, and what holds the ring there: the screen or a dialog.
struct OpenList {
    // The index in this vector is the position the paging test compares, so the order must be the
    // one the arrows and page keys follow.
    std::vector<Ref<SceneObject>> Controls;
    Ref<SceneObject> Holder;
};

/// A book with many chapters and characters (actor1, actor2, ...), and the lists of the editor that show many rows.
class ManyRows : public EditorTest {
protected:
    // The book comes first because chapters and characters are posted with its id. StartAs comes
    // last, so the editor opens on data that is already complete.
    void SetUp() override {
        const QString token = EditorToken(UserRole::ADMIN);
        _bookId = PostEditorApi("books/create", token,
                                {{"title", "Many Rows"},
                                 {"summary", "Long lists."},
                                 {"coverPrefix", ""},
                                 {"chaptersPlanned", CHAPTERS},
                                 {"startBook", "False"},
                                 {"language", 1},
                                 {"bookKey", ""}})
                      .Parsed()["id"];
        // Counts from 1, so the chapter in row 0 is "Chapter 1" with serie 1, and the last is
        // "Chapter 30"; all share season 1.
        for (int index = 1; index <= CHAPTERS; ++index) {
            PostEditorApi("chapters/create", token,
                          {{"bookId", _bookId},
                           {"title", "Chapter " + std::to_string(index)},
                           {"summary", ""},
                           {"season", 1},
                           {"serie", index},
                           {"priceType", 0}});
        }
        for (int index = 1; index <= ACTORS; ++index) {
            // The character travels as JSON text inside the request's JSON, hence the dump() into
            // a string field rather than a nested object.
            const StandIn::Json actor = {{"bookId", _bookId}, {"name", "actor" + std::to_string(index)}};
            PostEditorApi("characters/create", token, {{"character", actor.dump()}});
        }
        StartAs(UserRole::ADMIN);
    }

    // Static, so that the lambdas without captures given to WaitFor can call it.
    static Ref<SceneObject> Screen() { return Get<ScreenStructureManager>()->ScreenUiContainer(); }
    static Ref<ScreenKeys> Keys() { return Screen()->GetComponent<ScreenKeys>(); }

    /// Tab until the ring below `holder` is on `target`; false if it never gets there.
    bool TabTo(const Ref<SceneObject>& target, const Ref<SceneObject>& holder, int most = 400) {
        // The ring is looked at before each press, so a ring already on the target costs no Tab.
        // The bound ends the loop when the target can't be reached; the caller then gets false
        // instead of a hang.
        for (int tabs = 0; tabs < most && RingedIn(holder) != target; ++tabs) {
            PressKey(Qt::Key_Tab);
        }
        return RingedIn(holder) == target;
    }

    Ref<BookScreen> BookList() {
        const Ref<BookScreen> books = WaitForScreen<BookScreen>();
        WaitFor("the tiles", [&] { return books->BookPanels().size() >= 4; });
        Step(SETTLE_SECONDS);
        return books;
    }

    // Returns void because ASSERT_NE leaves the function with a plain return. Callers fetch the
    // panel they want afterwards.
    void OpenBook() {
        // Kept in a local vector so that the found iterator and end() belong to the same
        // container.
        const std::vector<Ref<BookPanel>> tiles = BookList()->BookPanels();
        const auto tile =
            std::ranges::find(tiles, _bookId, [](const Ref<BookPanel>& panel) { return panel->GetBook()->Id; });
        ASSERT_NE(tile, tiles.end());
        Tap((*tile)->Owner());
        WaitForScreen<BookDetailScreen>();
        WaitFor("ChaptersTab");
    }

    Ref<ChaptersPanel> Chapters() {
        OpenBook();
        // Looked up afresh at each poll, since the panel may not be there yet when the waiting
        // begins; the null check comes before the row count.
        const auto panel = [] { return Find("ChaptersContent")->GetComponentInChildren<ChaptersPanel>(); };
        WaitFor("the rows", [&] { return panel() && panel()->ChapterPanels().size() == std::size_t(CHAPTERS); });
        Step(SETTLE_SECONDS);
        return panel();
    }

    // One entry for each row, in row order, so index i here is the button of ChapterPanels()[i].
    static std::vector<Ref<SceneObject>> RowButtons(const Ref<ChaptersPanel>& chapters, const char* name) {
        std::vector<Ref<SceneObject>> buttons;
        for (const Ref<ChapterPanel>& row : chapters->ChapterPanels()) {
            buttons.push_back(row->Owner()->FindDescendant(name));
        }
        return buttons;
    }

    /// The tiles' buttons of that name in the cast below `below`, in the tiles' order.
    static std::vector<Ref<SceneObject>> TileButtons(const Ref<SceneObject>& below, const char* name) {
        std::vector<Ref<SceneObject>> buttons;
        for (const Ref<CharacterPanel>& tile : below->GetComponentsInChildren<CharacterPanel>()) {
            // Tiles that are not active are left out; otherwise they would upset the counts that
            // callers wait for, and the indices too.
            if (tile->Owner()->IsActiveInHierarchy()) {
                buttons.push_back(tile->Owner()->FindDescendant(name));
            }
        }
        return buttons;
    }

    std::vector<Ref<SceneObject>> Cast() {
        OpenBook();
        Tap("CharactersTab");
        WaitFor("the cast", [] { return TileButtons(Screen(), "ClothesButton").size() == std::size_t(ACTORS); });
        Step(SETTLE_SECONDS);
        return TileButtons(Screen(), "ClothesButton");
    }

    int _bookId = 0;
};

// Name ends up in the test's name and in the screenshots' names, so it must be unique and hold
// only characters GoogleTest accepts there. Open takes a ManyRows because PageKeys is not yet
// declared here.
struct ListCase {
    const char* Name;
    OpenList (*Open)(ManyRows&);
};

// The openers are public so that the instantiation below can take their addresses. Each casts its
// argument back to PageKeys, which holds because the test body passes *this; the cast also gives
// access to the fixture's protected helpers.
class PageKeys : public ManyRows, public ::testing::WithParamInterface<ListCase> {
public:
    static OpenList BookTiles(ManyRows& test) {
        std::vector<Ref<SceneObject>> tiles;
        for (const Ref<BookPanel>& tile : static_cast<PageKeys&>(test).BookList()->BookPanels()) {
            tiles.push_back(tile->Owner());
        }
        return {tiles, Screen()};
    }
    static OpenList ChapterRows(ManyRows& test) {
        return {RowButtons(static_cast<PageKeys&>(test).Chapters(), "EditorButton"), Screen()};
    }
    static OpenList CastTiles(ManyRows& test) { return {static_cast<PageKeys&>(test).Cast(), Screen()}; }
    static OpenList CharactersOfTheBook(ManyRows& test) {
        auto& self = static_cast<PageKeys&>(test);
        // Shown directly over whatever screen the editor started on, without opening the book
        // first; the dialog gets the book's id instead.
        Get<DialogManager>()->ShowModal<CharactersDialog>(self._bookId, Action<>());
        const Ref<SceneObject> dialog = self.WaitForDialog<CharactersDialog>()->Owner();
        self.WaitFor("the cast", [&] { return TileButtons(dialog, "ClothesButton").size() == std::size_t(ACTORS); });
        self.Step(SETTLE_SECONDS);
        return {TileButtons(dialog, "ClothesButton"), dialog};
    }
    static OpenList ClothesPresets(ManyRows& test) {
        auto& self = static_cast<PageKeys&>(test);
        const Ref<Character> hero = self.Await(Get<EditorCharacterService>()->GetActorByBook(1, "hero"));
        // A counted reference rather than a reference into the vector, because the push_back calls
        // below may move the vector's storage.
        const Ref<ClothesPreset> model = hero->Clothes.front();
        for (int index = 1; index <= PRESETS; ++index) {
            const Ref<ClothesPreset> preset = model->Copy();
            preset->Name = QString("Preset %1").arg(index);
            // The copies must not carry over a default mark from the preset they are made from.
            preset->Default = false;
            hero->Clothes.push_back(preset);
        }
        Get<DialogManager>()->ShowModal<ClothesEditorDialog>(hero, Action<Ref<Character>>(), Action<>());
        const Ref<SceneObject> dialog = self.WaitForDialog<ClothesEditorDialog>()->Owner();
        // More than PRESETS, as the 40 copies join at least the one preset they were copied from:
        // 41 toggles or more.
        self.WaitFor("the presets", [] { return FindAll("LeftPanel/pfPresetToggle").size() > std::size_t(PRESETS); });
        self.Step(SETTLE_SECONDS);
        return {FindAll("LeftPanel/pfPresetToggle"), dialog};
    }
};

// Every kind of list takes the page keys and the arrows: End and Home go to its last and first control of the
// ringed one's kind, PageDown and PageUp about a view's height, Down and Up to the next and back; each in sight.
TEST_P(PageKeys, EveryListTakesThePageKeysAndTheArrowsWithTheRingInSight) {
    const OpenList list = GetParam().Open(*this);
    ASSERT_GE(list.Controls.size(), 10U);
    const auto ringed = [&] { return RingedIn(list.Holder); };
    // Gives -1 when the ring is on a control outside the list or there is no ring, so a stray ring
    // fails the index checks rather than passing for the first row.
    const auto indexOfRing = [&] {
        const auto at = std::ranges::find(list.Controls, ringed());
        return at == list.Controls.end() ? -1 : int(at - list.Controls.begin());
    };
    std::string walked;
    // Settles before looking, because the list may still be scrolling right after the key. The
    // index is added to the trail that the later failure messages print.
    const auto press = [&](int key) {
        PressKey(key);
        Step(SETTLE_SECONDS);
        EXPECT_TRUE(ringed() && InSight(ringed())) << "the ring in sight";
        walked += " " + std::to_string(indexOfRing());
    };
    ASSERT_TRUE(TabTo(list.Controls.front(), list.Holder));
    press(Qt::Key_End);
    EXPECT_EQ(indexOfRing(), int(list.Controls.size()) - 1) << "End";
    Shot(QString("PageKeysEnd_%1").arg(GetParam().Name));
    press(Qt::Key_Home);
    EXPECT_EQ(indexOfRing(), 0) << "Home";
    press(Qt::Key_PageDown);
    const int paged = indexOfRing();
    EXPECT_GT(paged, 1) << "PageDown goes further than the next row";
    EXPECT_LT(paged, int(list.Controls.size()) - 1) << "and not to the end";
    Shot(QString("PageKeysPageDown_%1").arg(GetParam().Name));
    press(Qt::Key_PageDown);
    const int again = indexOfRing();
    EXPECT_GT(again, paged) << "again";
    // As far up as PageDown went down, where the second one did not stop at the end.
    press(Qt::Key_PageUp);
    // The first PageDown started at 0, so paged is also the length of a page. With 30 rows, stops
    // at 20 and then 29 (the end) give 29 - 20 = 9, one page up from the end; stops at 6 and 12
    // give 6.
    EXPECT_EQ(indexOfRing(), std::max(0, again - paged)) << "PageUp; the ring went" << walked;
    press(Qt::Key_PageUp);
    // What is left above is at most one page, so the second PageUp must reach the top: from 9 with
    // a page of 20 it stops at 0.
    EXPECT_EQ(indexOfRing(), 0) << walked;
    press(Qt::Key_Down);
    const int below = indexOfRing();
    // Only greater than 0, not exactly 1: in a grid of tiles the control below is several places
    // on.
    EXPECT_GT(below, 0) << "Down";
    press(Qt::Key_Up);
    EXPECT_EQ(indexOfRing(), 0) << "Up";
}

INSTANTIATE_TEST_SUITE_P(Lists, PageKeys,
                         ::testing::Values(ListCase{"BookTiles", &PageKeys::BookTiles},
                                           ListCase{"ChapterRows", &PageKeys::ChapterRows},
                                           ListCase{"CastTiles", &PageKeys::CastTiles},
                                           ListCase{"CharactersOfTheBook", &PageKeys::CharactersOfTheBook},
                                           ListCase{"ClothesPresets", &PageKeys::ClothesPresets}),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.Name); });

using RingAfterDelete = ManyRows;

// A deleted chapter's place keeps the ring: on the row that took its place, or on the new last row, with the list
// where it stood rather than at its top.
TEST_F(RingAfterDelete, ADeletedChaptersPlaceKeepsTheRing) {
    const Ref<ChaptersPanel> chapters = Chapters();
    const auto deleteByKeys = [&](std::size_t row) {
        // Fetched at each call, since a delete makes the rows again and earlier buttons no longer
        // stand for them.
        const std::vector<Ref<SceneObject>> descriptions = RowButtons(chapters, "DescriptionButton");
        ASSERT_TRUE(TabTo(descriptions.front(), Screen()));
        // Each Down moves one chapter on, so row 10 takes ten presses from row 0; the assertion
        // after the loop confirms it before anything is deleted.
        for (std::size_t step = 0; step < row; ++step) {
            PressKey(Qt::Key_Down);
        }
        ASSERT_EQ(Keys()->Ringed(), descriptions[row]);
        PressKey(Qt::Key_Return);
        WaitForDialog<ChapterDescriptionDialog>();
        Step(SETTLE_SECONDS);
        ASSERT_TRUE(TabTo(Find("pfChapterDescriptionDialog/DeleteButton"), Find("pfChapterDescriptionDialog")));
        PressKey(Qt::Key_Return);
        WaitForDialog<ConfirmKeeping>();
        Step(SETTLE_SECONDS);
        // One Tab moves the ring to the button that confirms; Return there deletes the chapter,
        // and the description dialog closes as well.
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Return);
        WaitUntilClosed<ChapterDescriptionDialog>();
    };
    const std::size_t before = chapters->ChapterPanels().size();
    deleteByKeys(10);
    WaitFor("the rows made again", [&] { return chapters->ChapterPanels().size() == before - 1; });
    Step(SETTLE_SECONDS);
    ASSERT_TRUE(Keys()->Ringed()) << "a ring after the delete";
    // The buttons are collected again after the delete. Index 10 is now the chapter that was at
    // index 11.
    EXPECT_EQ(Keys()->Ringed(), RowButtons(chapters, "DescriptionButton")[10]) << "on the row that took the place";
    EXPECT_TRUE(InSight(Keys()->Ringed()));
    Shot("RingAfterDeletingAChapter");

    // With 29 rows left this is index 28; once it is gone nothing follows to take its place, so
    // the ring is expected on index 27.
    deleteByKeys(chapters->ChapterPanels().size() - 1);
    WaitFor("the rows made again", [&] { return chapters->ChapterPanels().size() == before - 2; });
    Step(SETTLE_SECONDS);
    ASSERT_TRUE(Keys()->Ringed()) << "a ring after the last row's delete";
    EXPECT_EQ(Keys()->Ringed(), RowButtons(chapters, "DescriptionButton").back()) << "on the new last row";
    EXPECT_TRUE(InSight(Keys()->Ringed()));
}

// The question names the character among many tiles, and the ring goes to the tile that took the deleted one's place.
TEST_F(RingAfterDelete, ADeletedCharacterIsNamedAndItsPlaceKeepsTheRing) {
    const std::vector<Ref<SceneObject>> tiles = Cast();
    const std::vector<Ref<SceneObject>> deletes = TileButtons(Screen(), "DeleteButton");
    ASSERT_TRUE(TabTo(deletes.front(), Screen()));
    PressKey(Qt::Key_End);
    ASSERT_EQ(Keys()->Ringed(), deletes.back());
    // Up from the last tile picks one that has others after it, so some tile can move into its
    // place. The index is then searched for, which avoids assuming how many columns the grid has.
    PressKey(Qt::Key_Up);
    const auto at = std::ranges::find(deletes, Keys()->Ringed());
    ASSERT_NE(at, deletes.end());
    const std::size_t place = std::size_t(at - deletes.begin());
    // Read before the delete, while the tile and its character are still there to ask.
    const QString name = (*at)->Parent()->GetComponentInParent<CharacterPanel>()->GetCharacter()->Name;
    PressKey(Qt::Key_Return);
    WaitForDialog<ConfirmKeeping>();
    Step(SETTLE_SECONDS);
    WaitForText(Translate("#removeCharacterMessage", {{"name", name}}));
    Shot("DeleteCharacterQuestion");
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Return);
    WaitUntilClosed<ConfirmKeeping>();
    WaitFor("the tile gone", [] { return TileButtons(Screen(), "DeleteButton").size() == std::size_t(ACTORS) - 1; });
    Step(SETTLE_SECONDS);
    ASSERT_TRUE(Keys()->Ringed()) << "a ring after the delete";
    // The place is at most 38, since Up left the last index, 39; it is therefore still valid among
    // the 39 tiles that remain.
    EXPECT_EQ(Keys()->Ringed(), TileButtons(Screen(), "DeleteButton")[place]) << "on the tile that took the place";
    EXPECT_TRUE(InSight(Keys()->Ringed()));
    Shot("RingAfterDeletingACharacter");
}

} // namespace
} // namespace Taleon::Editor

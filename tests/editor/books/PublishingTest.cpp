#include "editor/base/dialogs/Alert.h"
#include "editor/books/chapters/ui/ChapterDialogs.h"
#include "editor/books/chapters/ui/ChapterPanel.h"
#include "editor/books/chapters/ui/ChaptersPanel.h"
#include "editor/books/characters/CharactersPanel.h"
#include "editor/books/ui/BookDescriptionPanel.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/ui/EditBookDialog.h"
#include "editor/support/EditorTest.h"
#include "platform/storage/Files.h"
#include "support/Paths.h"

namespace Taleon::Editor {
namespace {

class Publishing : public EditorTest {
protected:
    static constexpr int DRAFT_BOOK = 20;

    // Returns the book object held by the tapped tile, so a test can watch its Status and State
    // change later. If no tile has the id, nothing is tapped and the result stays empty.
    Ref<Book> OpenBook(int bookId) {
        StartAs(UserRole::ADMIN);
        const Ref<BookScreen> books = WaitForScreen<BookScreen>();
        WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
        Ref<Book> opened;
        for (const Ref<BookPanel>& panel : books->BookPanels()) {
            if (panel->GetBook()->Id == bookId) {
                opened = panel->GetBook();
                Tap(panel->Owner());
            }
        }
        WaitForScreen<BookDetailScreen>();
        // Tests index rows 0 and 1 straight after this call, so both must exist before it returns.
        WaitFor("the rows", [] { return FindAll("SeasonText").size() >= 2; });
        return opened;
    }

    void Confirm() {
        // Inside this class a bare Confirm names this method, so the dialog type needs its
        // namespace.
        WaitForDialog<Editor::Confirm>();
        Tap("YesButton");
        WaitUntilClosed<Editor::Confirm>();
    }

    /// A chapter of the draft book: the question says that readers get it only with the book.
    void PublishChapter(int row) {
        // Leaves the description dialog to the caller, because what follows the Yes differs: a
        // refusal raises an alert over it, while a success closes it.
        Tap(FindAll("DescriptionButton")[std::size_t(row)]);
        WaitForDialog<ChapterDescriptionDialog>();
        Tap("PublishButton");
        WaitForDialog<Editor::Confirm>();
        EXPECT_TRUE(Shows(Asked("#publishChapterBookDraftMessage", row)));
        Confirm();
    }

    /// The question about the chapter of that row, by its number and title.
    static QString Asked(const char* key, int row) {
        // Reads the chapter from its panel at the time of the call, so the expected text follows
        // the model rather than fixed titles. A chapter without a title gives an empty one.
        const Ref<Chapter> chapter = Find("ChaptersContent")
                                         ->GetComponentInChildren<ChaptersPanel>()
                                         ->ChapterPanels()[std::size_t(row)]
                                         ->GetChapter();
        return Translate(key, {{"index", QString::number(chapter->Index)}, {"title", chapter->Title.value_or("")}});
    }

    /// As the game's catalog has it, for a reader.
    StandIn::Json ReleasedBook(int bookId) {
        for (const StandIn::Json& pack : Server().Call("books/released", StandIn::Json::object(), _reader)) {
            if (pack["book"]["id"] == bookId) {
                return pack;
            }
        }
        // Becomes a JSON null, which the caller compares with nullptr to tell a missing book from
        // a found one.
        return nullptr;
    }

    // The player on whose behalf the game's calls are made. It must be set from CreatePlayer
    // before ReleasedBook is called.
    int _reader = 0;
};

// A chapter past the book's planned count lengthens the book in the game: the question says so, and only then.
TEST_F(Publishing, TheQuestionSaysWhenAChapterLiesPastTheBooksPlan) {
    constexpr int LIGHTHOUSE = 1;
    StandIn::Json lighthouse =
        StandIn::Json::parse(Files::ReadAll(SourcePath("content/books/lighthouse/book.json")).toStdString());
    // Index 2 is the third chapter, the last within the plan. With status 0 its button asks about
    // publishing, not unpublishing.
    lighthouse["chapters"][2]["status"] = 0;
    // The patch and the new chapter come before OpenBook, so the editor starts with both already
    // on the server.
    Server().PatchBooks({{"id", LIGHTHOUSE}, {"chapters", lighthouse["chapters"]}});
    const StandIn::Reply created = PostEditorApi("chapters/create", EditorToken(UserRole::ADMIN),
                                                 {{"bookId", LIGHTHOUSE},
                                                  {"title", "The Keeper"},
                                                  {"summary", ""},
                                                  {"season", 1},
                                                  {"serie", 4},
                                                  {"priceType", 0}});
    ASSERT_EQ(created.Status, 200) << created.Body.toStdString();
    OpenBook(LIGHTHOUSE);
    // OpenBook waits for just two rows, while the loop below also taps row 3.
    WaitFor("the fourth row", [] { return FindAll("DescriptionButton").size() == 4; });
    for (const int row : {2, 3}) {
        SCOPED_TRACE(row);
        Tap(FindAll("DescriptionButton")[std::size_t(row)]);
        WaitForDialog<ChapterDescriptionDialog>();
        Tap("PublishButton");
        WaitForDialog<Editor::Confirm>();
        // Rows count from zero and chapters from one: row 2 is chapter 3 of 3 planned, row 3 is
        // chapter 4, one past the plan.
        const QString pastPlan = Translate("#publishPastPlan", {{"index", QString::number(row + 1)}, {"planned", "3"}});
        EXPECT_TRUE(Shows(Asked("#publishChapterMessage", row)));
        // The comparison checks both ways: the sentence must be absent for row 2 and present for
        // row 3.
        EXPECT_EQ(Shows(pastPlan), row == 3);
        // Answering No publishes nothing, and closing both dialogs lets the next row start from
        // the bare list.
        Tap("NoButton");
        WaitUntilClosed<Editor::Confirm>();
        Tap("CloseButton");
        WaitUntilClosed<ChapterDescriptionDialog>();
    }
}

TEST_F(Publishing, TheGameListsWhatTheEditorPublishedAndReadsItsChapter) {
    const Ref<Book> book = OpenBook(DRAFT_BOOK);
    const Ref<ChaptersPanel> chapters = Find("ChaptersContent")->GetComponentInChildren<ChaptersPanel>();
    const Ref<ChapterPanel> scripted = chapters->ChapterPanels()[0];
    const Ref<ChapterPanel> unscripted = chapters->ChapterPanels()[1];

    // The second chapter is refused: an alert follows the Yes, the description stays open and has
    // to be closed by hand, and the status remains 0.
    PublishChapter(1);
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#changeStatusAlert")));
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    Tap("CloseButton");
    WaitUntilClosed<ChapterDescriptionDialog>();
    EXPECT_EQ(unscripted->GetChapter()->Status, 0);

    PublishChapter(0);
    WaitUntilClosed<ChapterDescriptionDialog>();
    WaitFor("the chapter published", [&] { return scripted->GetChapter()->Status == 1; });

    // Unpublishing asks otherwise, and No leaves the chapter published.
    Tap(FindAll("DescriptionButton")[0]);
    WaitForDialog<ChapterDescriptionDialog>();
    Tap("PublishButton");
    WaitForDialog<Editor::Confirm>();
    EXPECT_TRUE(Shows(Asked("#unpublishChapterMessage", 0)));
    EXPECT_FALSE(Shows(Asked("#publishChapterMessage", 0)));
    Shot("UnpublishChapterQuestion");
    Tap("NoButton");
    WaitUntilClosed<Editor::Confirm>();
    Tap("CloseButton");
    WaitUntilClosed<ChapterDescriptionDialog>();
    EXPECT_EQ(scripted->GetChapter()->Status, 1);

    // The book's publish button has the same name as the one in the chapter dialog, so that dialog
    // must be closed before this point.
    Tap("DescriptionTab");
    WaitFor("PublishButton");
    Step(SETTLE_SECONDS);
    Shot("BookDescription");
    Tap("PublishButton");
    Confirm();
    // Publishing the book changes two fields, and the request checked next carries the same state
    // as the text "2".
    WaitFor("the book published", [&] { return book->Status == 1 && book->State == 2; });
    EXPECT_EQ(Server().Requests("editor-api/books/updateState").back().Params["state"], "2");
    EXPECT_FALSE(Find("AnnouncementButton"));

    Tap("CharactersTab");
    WaitFor("pfBlueButton");
    Step(SETTLE_SECONDS);
    Tap("pfBlueButton");
    Confirm();
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#updateCharacterSuccess")));
    Tap("OkButton");

    _reader = Server().CreatePlayer("reader");
    const StandIn::Json pack = ReleasedBook(DRAFT_BOOK);
    // Stops the test here on a missing book, since the lines below index into the pack.
    ASSERT_NE(pack, nullptr) << "the game lists the book";
    EXPECT_EQ(pack["book"]["state"], 2) << "#updatedTag";
    EXPECT_EQ(pack["chapters"][0]["status"], 1);
    EXPECT_EQ(Server().Call("characters/byBook", {{"bookId", DRAFT_BOOK}}, _reader).size(), 2U);
    // Asks for the script of the chapter published above, as the player, and looks for a line of
    // its text to show that the content arrives too.
    const std::string script =
        Server().Call("scripts/getScriptByDraft", {{"chapterId", scripted->GetChapter()->Id}}, _reader)["script"];
    EXPECT_NE(script.find("@gardener"), std::string::npos);
}

// The description's Publish is reached and pressed by keys alone, and so is its question: Tab goes from the fields
// through the price, Delete and Publish.
TEST_F(Publishing, AChapterIsPublishedFromItsDescriptionByKeys) {
    OpenBook(DRAFT_BOOK);
    const Ref<ChapterPanel> scripted =
        Find("ChaptersContent")->GetComponentInChildren<ChaptersPanel>()->ChapterPanels()[0];
    Tap(FindAll("DescriptionButton")[0]);
    WaitForDialog<ChapterDescriptionDialog>();
    Step(SETTLE_SECONDS);
    // Six presses lead from where the dialog first puts the keys to Publish. Adding or removing a
    // stop in the dialog changes this count, and the focus check after the loop shows it.
    for (int stop = 0; stop < 6; ++stop) {
        PressKey(Qt::Key_Tab);
        Step();
    }
    EXPECT_TRUE(Find("PublishButton")->View().Read<bool>("keyFocus"));
    Shot("ChapterDescriptionPublishByKeys");
    PressKey(Qt::Key_Return);
    WaitForDialog<Editor::Confirm>();
    Step(SETTLE_SECONDS);
    // Return alone accepts the question, with no Tab before it. The settling step above lets the
    // question finish opening first.
    PressKey(Qt::Key_Return);
    WaitUntilClosed<ChapterDescriptionDialog>();
    WaitFor("the chapter published", [&] { return scripted->GetChapter()->Status == 1; });
}

} // namespace
} // namespace Taleon::Editor

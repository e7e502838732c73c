/*
 * Exercises a book's chapter list: creating chapters, editing their descriptions, opening saved
 * versions, and what a role without rights on the book is left with. Most tests enter through
 * OpenBook, which starts the editor under a role, taps the tile of the wanted book and waits for
 * its rows. The test of an empty book walks that path itself, since it has no rows to wait for.
 * Results are read from the scene, from the Chapter objects behind the rows and from the requests
 * the test server recorded.
 */
#include "editor/base/dialogs/Alert.h"
#include "editor/base/ui/TopPanel.h"
#include "editor/books/chapters/ui/ChapterDialogs.h"
#include "editor/books/chapters/ui/ChapterPanel.h"
#include "editor/books/chapters/ui/ChaptersPanel.h"
#include "editor/books/chapters/ui/VersionsDialog.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/Controls.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

class ChaptersTab : public EditorTest {
protected:
    // A book with two chapters that ADMIN may extend and EDITOR may only read. Book 1, used
    // further down, is one that EDITOR may change.
    static constexpr int DRAFT_BOOK = 20;

    // Needs a book among the loaded tiles: with no matching id nothing is tapped, and the wait for
    // the detail screen cannot be met. The book must also show at least two season labels, or the
    // wait for the rows fails.
    Ref<ChaptersPanel> OpenBook(UserRole role, int bookId) {
        StartAs(role);
        const Ref<BookScreen> books = WaitForScreen<BookScreen>();
        WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
        for (const Ref<BookPanel>& panel : books->BookPanels()) {
            if (panel->GetBook()->Id == bookId) {
                Tap(panel->Owner());
            }
        }
        WaitForScreen<BookDetailScreen>();
        WaitFor("the rows", [] { return FindAll("SeasonText").size() >= 2; });
        Step(SETTLE_SECONDS);
        return Find("ChaptersContent")->GetComponentInChildren<ChaptersPanel>();
    }

    /// "Season 3", and "Сезон 3" in Russian.
    static QString SeasonOf(int season) {
        // Follows the system's language, so the expected label is right on a Russian machine as
        // well as on others.
        return QString(QLocale::system().language() == QLocale::Russian ? "Сезон %1" : "Season %1").arg(season);
    }
};

TEST_F(ChaptersTab, ANewChapterOfTheThirdSeasonIsAppendedAndShown) {
    const Ref<ChaptersPanel> tab = OpenBook(UserRole::ADMIN, DRAFT_BOOK);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->ChapterPanels().size(), 2U);
    EXPECT_TRUE(Shows(SeasonOf(1)));
    Shot("ChaptersTab");

    Tap("pfBlueButton");
    WaitForDialog<DescriptionDialog>();
    Tap("TitleInput");
    Type("The Orchard Wall");
    Tap("DescriptionInput");
    Type("Someone climbs it at night.");
    Find("SeasonInput")->GetComponent<NumericInput>()->SetValue(3);
    Tap("SaveButton");
    WaitUntilClosed<DescriptionDialog>();
    // The dialog's closing does not prove that the list has grown, so the row is awaited before
    // back() is read; otherwise back() could still be the second chapter.
    WaitFor("the new row", [&] { return tab->ChapterPanels().size() == 3; });
    const Ref<Chapter> created = tab->ChapterPanels().back()->GetChapter();
    EXPECT_EQ(created->Title, "The Orchard Wall");
    EXPECT_EQ(created->Season, 3);
    // The index counts on through the book: after two chapters the new one is the third. That it
    // equals the season here is a coincidence of the numbers chosen.
    EXPECT_EQ(created->Index, 3);
    EXPECT_TRUE(Shows(SeasonOf(3)));
    // Request parameters are recorded as text, hence "3" and not 3.
    EXPECT_EQ(Server().Requests("editor-api/chapters/create").back().Params["season"], "3");
    Step(SETTLE_SECONDS);
    // The row may exist before the list has scrolled to it, so this is checked after the settling
    // step.
    EXPECT_TRUE(IsReachable(tab->ChapterPanels().back()->Owner())) << "scrolled to the new row";
    Shot("ChaptersTabNewRow");
}

// The form proposes the episode after the book's last, and a form with a title typed in it asks before Escape throws it
// away; an empty one goes at once.
TEST_F(ChaptersTab, TheNewChapterFormProposesTheNextEpisodeAndAsksBeforeEscapeDropsIt) {
    const Ref<ChaptersPanel> tab = OpenBook(UserRole::ADMIN, DRAFT_BOOK);
    ASSERT_EQ(tab->ChapterPanels().size(), 2U);
    const Ref<Chapter> last = tab->ChapterPanels().back()->GetChapter();
    Tap("pfBlueButton");
    WaitForDialog<DescriptionDialog>();
    EXPECT_EQ(Find("SeasonInput")->GetComponent<NumericInput>()->Value(), last->Season);
    // The expectation is taken from the last row, not from fixed numbers: after season 1, episode
    // 2 the form has to show season 1, episode 3.
    EXPECT_EQ(Find("ChapterInput")->GetComponent<NumericInput>()->Value(), last->Serie + 1);

    // Escape folds an open list, and only that.
    Tap("PriceDropdown");
    // Asserted, because with the list folded the Escape below would go to the form itself and the
    // rest would test something else.
    ASSERT_TRUE(Find("PriceDropdown")->View().Read<bool>("expanded"));
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(Find("PriceDropdown")->View().Read<bool>("expanded"));
    Step(SETTLE_SECONDS);
    // Checked after a settling step, so that a dialog on its way out would be gone by now.
    ASSERT_TRUE(HasDialog<DescriptionDialog>());

    Tap("TitleInput");
    Type("The Orchard Wall");
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    Tap("NoButton");
    WaitUntilClosed<ConfirmKeeping>();
    ASSERT_TRUE(HasDialog<DescriptionDialog>()) << "the form stays";
    EXPECT_EQ(Find("TitleInput")->GetComponent<InputField>()->Text(), "The Orchard Wall");
    // The same Escape again, this time answered with Yes: the first answer must not have used up
    // the question or marked the form as clean.
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitUntilClosed<DescriptionDialog>();
    EXPECT_EQ(tab->ChapterPanels().size(), 2U);

    Tap("pfBlueButton");
    WaitForDialog<DescriptionDialog>();
    // Nothing was typed this time. The proposed season and episode do not count as input, so no
    // question may come up.
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<DescriptionDialog>();
    EXPECT_FALSE(HasDialog<ConfirmKeeping>());
}

// Save stays off while the title or the summary is empty, and the form says which of them it still needs.
TEST_F(ChaptersTab, TheNewChapterFormSaysWhatItLacksWhileSaveIsOff) {
    OpenBook(UserRole::ADMIN, DRAFT_BOOK);
    Tap("pfBlueButton");
    WaitForDialog<DescriptionDialog>();
    // Lacks is the key of the one hint expected, or nullptr when both fields are filled and Save
    // must be on.
    struct Case {
        const char* Title;
        const char* Summary;
        const char* Lacks;
    };
    // The rows share one open form, so each also tests the change from the row before: the third
    // clears the title and fills the summary in one go, and its hint must replace the second
    // row's.
    const Case cases[] = {
        {"", "", "#chapterNeedsTitleAndSummary"},
        {"The Orchard Wall", "", "#chapterNeedsSummary"},
        {"", "Someone climbs it.", "#chapterNeedsTitle"},
        {"The Orchard Wall", "Someone climbs it.", nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.Title) + " / " + test.Summary);
        // SetText replaces the whole content, which also lets a row empty a field the previous one
        // had filled.
        Find("TitleInput")->GetComponent<InputField>()->SetText(test.Title);
        Find("DescriptionInput")->GetComponent<InputField>()->SetText(test.Summary);
        Step(SETTLE_SECONDS);
        for (const char* key : {"#chapterNeedsTitleAndSummary", "#chapterNeedsSummary", "#chapterNeedsTitle"}) {
            // All three hints are checked for every row, so a stale one left beside the right one
            // fails too. With Lacks null the && stops before the comparison, and the expected
            // value is false for each key.
            EXPECT_EQ(Shows(Translate(key)), test.Lacks && QString(key) == test.Lacks) << key;
        }
        EXPECT_EQ(Find("SaveButton")->GetComponent<Button>()->IsInteractable(), !test.Lacks);
        if (test.Lacks && QString(test.Lacks) == "#chapterNeedsSummary") {
            Shot("NewChapterFormLacksSummary");
        }
    }
}

// A new book's empty list says what to do, until its first chapter is there.
TEST_F(ChaptersTab, ABookWithoutChaptersSaysHowToStartOne) {
    // Created through the API before the editor starts, so that the book is already there when the
    // list is loaded. Its id is known only from the answer.
    const int bookId = PostEditorApi("books/create", EditorToken(UserRole::ADMIN),
                                     {{"title", "Tidewater"},
                                      {"summary", "Low tide."},
                                      {"coverPrefix", ""},
                                      {"chaptersPlanned", 1},
                                      {"startBook", "False"},
                                      {"language", 1},
                                      {"bookKey", ""}})
                           .Parsed()["id"];
    StartAs(UserRole::ADMIN);
    const Ref<BookScreen> books = WaitForScreen<BookScreen>();
    WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
    for (const Ref<BookPanel>& panel : books->BookPanels()) {
        if (panel->GetBook()->Id == bookId) {
            Tap(panel->Owner());
        }
    }
    WaitForScreen<BookDetailScreen>();
    // Takes the place of the wait for rows, which would never end well for a book without
    // chapters.
    WaitFor("EmptyHint");
    EXPECT_TRUE(Shows(Translate("#eNoChaptersCreate")));
    Shot("ChaptersTabEmpty");

    Tap("pfBlueButton");
    WaitForDialog<DescriptionDialog>();
    Tap("TitleInput");
    Type("First Light");
    Tap("DescriptionInput");
    Type("The lamp is lit.");
    // Title and summary are enough: season and episode stay as the form proposed them.
    Tap("SaveButton");
    WaitUntilClosed<DescriptionDialog>();
    WaitFor("the row", [] { return !FindAll("SeasonText").empty(); });
    // The hint has to go with the first row, not just at the next opening of the book.
    EXPECT_FALSE(Find("EmptyHint"));
}

TEST_F(ChaptersTab, AnEditorNotAllowedOnTheBookGetsReadOnlyRowsAndNoCreation) {
    const Ref<ChaptersPanel> tab = OpenBook(UserRole::EDITOR, DRAFT_BOOK);
    EXPECT_FALSE(Find("pfBlueButton"));
    for (const Ref<ChapterPanel>& row : tab->ChapterPanels()) {
        EXPECT_TRUE(row->IsReadOnly());
        // It opens the chapter to be read, and says so instead of offering a pencil.
        const QmlObject open = row->Owner()->FindDescendant("EditorButton")->View();
        EXPECT_EQ(open.Read<QString>("glyph"), "eye");
        // The view holds the key and not its translation, so this comparison does not depend on
        // the language.
        EXPECT_EQ(open.Read<QString>("text"), "#eViewChapter");
    }
}

TEST_F(ChaptersTab, AReadOnlyRowsDialogOffersNoChange) {
    OpenBook(UserRole::EDITOR, DRAFT_BOOK);
    Tap(FindAll("DescriptionButton").front());
    WaitForDialog<ChapterDescriptionDialog>();
    EXPECT_FALSE(Find("TitleInput")->GetComponent<InputField>()->IsInteractable());
    // Counterpart of the editable dialog, where the title takes the keyboard as it opens.
    EXPECT_FALSE(Find("TitleInput")->GetComponent<InputField>()->IsFocused());
    // These buttons must be absent altogether, not merely disabled.
    EXPECT_FALSE(Find("SaveButton"));
    EXPECT_FALSE(Find("PublishButton"));
    EXPECT_FALSE(Find("DeleteButton"));
    // The season and episode are shown without their steps, and cannot be typed over.
    for (const char* number : {"SeasonInput", "ChapterInput"}) {
        EXPECT_FALSE(Find(number)->GetComponent<NumericInput>()->IsInteractable()) << number;
        for (const char* step : {"Up", "Down"}) {
            // The step objects are named after their input, as in "SeasonInputUp". One that does
            // not exist and one that is inactive both pass, since either way nothing is offered.
            const Ref<SceneObject> found = Find(QString(number) + step);
            EXPECT_FALSE(found && found->IsActiveInHierarchy()) << number << step;
        }
        // The number's text field is a separate object, "SeasonInputValue", and is checked on its
        // own besides the NumericInput.
        EXPECT_FALSE(Find(QString(number) + "Value")->GetComponent<InputField>()->IsInteractable()) << number;
    }
    Tap("CloseButton");
    WaitUntilClosed<ChapterDescriptionDialog>();
}

TEST_F(ChaptersTab, AnEditableRowOpensWithItsPencil) {
    // Same role as in the read-only tests, another book: the difference in glyph and text comes
    // from the right on the book, not from the role alone.
    const Ref<ChaptersPanel> tab = OpenBook(UserRole::EDITOR, 1);
    for (const Ref<ChapterPanel>& row : tab->ChapterPanels()) {
        const QmlObject open = row->Owner()->FindDescendant("EditorButton")->View();
        EXPECT_EQ(open.Read<QString>("glyph"), "edit");
        EXPECT_EQ(open.Read<QString>("text"), "#eOpenEditor");
    }
}

TEST_F(ChaptersTab, AnEditorOfTheBookSavesASummaryCutTo250Characters) {
    OpenBook(UserRole::EDITOR, 1);
    Tap(FindAll("DescriptionButton").front());
    WaitForDialog<ChapterDescriptionDialog>();
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(Find("TitleInput")->GetComponent<InputField>()->IsFocused()) << "the title takes the keyboard";
    Find("DescriptionInput")->GetComponent<InputField>()->SetText(QString(300, 'x'));
    // The cut happens as the text is set: of 300 characters 250 are left before Save is tapped.
    EXPECT_EQ(Find("DescriptionInput")->GetComponent<InputField>()->Text().size(), 250);
    Tap("SaveButton");
    WaitUntilClosed<ChapterDescriptionDialog>();
    WaitFor("the update", [&] { return Server().Count("editor-api/chapters/update") == 1; });
    // This size counts bytes. It equals the number of characters because each 'x' takes a single
    // byte in UTF-8.
    EXPECT_EQ(Server().Requests("editor-api/chapters/update").back().Params["summary"].get<std::string>().size(), 250U);
}

// A title is saved only when the server holds it as it was sent: one that comes back otherwise keeps the dialog open,
// with what was entered, and the alert says so. A title with characters beyond U+FFFF and a NUL is held whole.
TEST_F(ChaptersTab, AChapterTitleIsSavedOnlyWhenTheServerHoldsItAsSent) {
    OpenBook(UserRole::EDITOR, 1);
    // Built from two literals around QChar(0), because fromUtf8 on a plain literal stops at the
    // first NUL and would lose the rest.
    const QString title = QString::fromUtf8("\xF0\x9F\x8C\x8A The Storm ") + QChar(0) + QString::fromUtf8("\xD7\xA9");
    // Both rounds save the same title on the same first row, so the server's answer is what makes
    // their outcomes differ. It ends at the tap on Save; each caller waits for its own result.
    const auto edit = [&] {
        Tap(FindAll("DescriptionButton").front());
        WaitForDialog<ChapterDescriptionDialog>();
        Step(SETTLE_SECONDS);
        Find("TitleInput")->GetComponent<InputField>()->SetText(title);
        Tap("SaveButton");
    };
    edit();
    WaitUntilClosed<ChapterDescriptionDialog>();
    WaitFor("the update", [&] { return Server().Count("editor-api/chapters/update") == 1; });
    // Asks the server directly rather than the row, which could show the typed title without it
    // having been stored.
    const auto stored = PostEditorApi("chapters/getById", EditorToken(UserRole::EDITOR), {{"id", 101}}).Parsed();
    EXPECT_EQ(QString::fromStdString(stored.at("title").get<std::string>()), title);

    // The update answers nothing, as ever; the chapter read back holds another title.
    Server().Answer("editor-api/chapters/getById", {{"id", 101}, {"bookId", 1}, {"title", "The Storm"}}, 1);
    // Set up together with the prepared answer before the edit, since it is Save that leads to the
    // read-back. The prepared title "The Storm" differs from the one sent, which is what must be
    // noticed.
    Allow("EditorApiClient request error");
    edit();
    WaitForDialog<Alert>();
    WaitForText(Translate("#eTextNotStored"));
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    // With the alert closed, the description dialog must still be among the open ones, so that the
    // user can save again.
    EXPECT_TRUE(Dialogs()->GetNewestOpenDialog<ChapterDescriptionDialog>());
    EXPECT_EQ(Find("TitleInput")->GetComponent<InputField>()->Text(), title);
}

TEST_F(ChaptersTab, TheVersionsListTheSavedAndPublishedScriptsWithTheirAuthorsAnd24HourTimes) {
    OpenBook(UserRole::CM, DRAFT_BOOK);
    Tap(FindAll("VersionsButton").front());
    WaitForDialog<VersionsDialog>();
    // The exact count shows that the list is complete before single entries are looked up.
    WaitFor("the versions", [] { return FindAll("RevisionText").size() == 5; });
    // The translation holds the placeholder :episode:, filled here with 1 because the first row's
    // versions were opened.
    EXPECT_TRUE(Shows(Translate("#episodeVersions").replace(":episode:", "1")));
    // On a 12-hour clock this time would read 01:05, so an afternoon hour is what tells the two
    // formats apart.
    EXPECT_TRUE(Shows("Vera Lind  20.12.2026 13:05")) << "saved at 13:05 UTC";
    EXPECT_TRUE(Shows("The gardener speaks"));
    EXPECT_EQ(Server().Requests("editor-api/scripts/snapshots").back().Params["limit"], "50");
    Shot("VersionsDialog");
}

TEST_F(ChaptersTab, AChosenVersionOpensInTheChapterEditorReadOnly) {
    OpenBook(UserRole::CM, DRAFT_BOOK);
    Tap(FindAll("VersionsButton").front());
    WaitForDialog<VersionsDialog>();
    WaitFor("the versions", [] { return FindAll("RevisionText").size() == 5; });
    Tap(FindAll("EditorButton").front());
    const Ref<ChapterEditorScreen> screen = WaitForScreen<ChapterEditorScreen>();
    EXPECT_TRUE(screen->ScriptManager()->Readonly());
    // Top() may still be null, and the title may still lack its suffix, when the screen is first
    // found. The closing bracket marks the finished title; the next line then checks the whole
    // suffix.
    WaitFor("the title", [screen] { return screen->Top() && screen->Top()->TitleText().endsWith("]"); });
    // The suffix is the translated word in capitals: "readonly" would give " [READONLY]".
    EXPECT_TRUE(screen->Top()->TitleText().endsWith(" [" + Translate("#readonly").toUpper() + "]"));
}

} // namespace
} // namespace Taleon::Editor

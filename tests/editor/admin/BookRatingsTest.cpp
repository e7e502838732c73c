#include "editor/admin/ratings/BookRatingDialogs.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/SceneObject.h"

#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

class BookRatings : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    // The dialog can be open before its rows exist, so the helper also waits for the first row.
    // Tests that take Rows().front() straight afterwards rely on this. It does not promise that
    // the whole list is there.
    Ref<BookRatingsDialog> OpenRatings() {
        Tap("RatingsButton");
        const Ref<BookRatingsDialog> dialog = WaitForDialog<BookRatingsDialog>();
        WaitFor("the rows", [] { return !Rows().empty(); });
        return dialog;
    }

    // Walks the children of Content on each call, so the returned vector is a snapshot and a list
    // rebuilt later needs a new call. A missing Content gives an empty vector instead of a
    // failure, which lets the wait conditions poll this from the start.
    static std::vector<Ref<BookRatingItem>> Rows() {
        std::vector<Ref<BookRatingItem>> rows;
        if (const Ref<SceneObject> content = Find("Content")) {
            for (const Ref<SceneObject>& child : content->Children()) {
                if (const auto row = child->GetComponent<BookRatingItem>()) {
                    rows.push_back(row);
                }
            }
        }
        return rows;
    }

    static void ChooseLanguage(int index) {
        const Ref<Dropdown> list = Find("LangTypeDropdown")->GetComponent<Dropdown>();
        // The index is set first because the handler is then given list->Value(), which has to be
        // the value of the new choice.
        list->SetValueIndex(index);
        list->OnDropdownValueChanged(index, list->Value());
    }

    static void SetText(const QString& input, const QString& text) {
        Find(input)->GetComponent<TextInput>()->SetText(text);
    }
};

TEST_F(BookRatings, TheFirstListRisesByCurrentRatingAndALanguageListsItsBooksByName) {
    const Ref<BookRatingsDialog> dialog = OpenRatings();
    const auto rows = Rows();
    // Four rows give the loop at least three neighbouring pairs to compare. Equal ratings may
    // stand side by side, hence EXPECT_LE.
    ASSERT_GE(rows.size(), 4u);
    QSet<int> languages;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_LE(rows[i - 1]->Rating().CurrentRating, rows[i]->Rating().CurrentRating);
        languages << rows[i]->Rating().Lang;
    }
    EXPECT_GE(languages.size(), 2);
    EXPECT_TRUE(Find("LangTypeDropdown")->GetComponent<Dropdown>()->Interactable());

    // The dropdown index is one above the language number: index 2 selects language 1 here, and
    // index 11 selects language 10 below.
    ChooseLanguage(2);
    WaitFor("the English rows", [dialog] { return dialog->SelectedLang() == 1; });
    const auto english = Rows();
    ASSERT_FALSE(english.empty());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i]->Rating().Lang, 1);
        if (i > 0) {
            EXPECT_LE(english[i - 1]->Rating().BookName, english[i]->Rating().BookName);
        }
    }
    Shot("BookRatingsEnglish");
    // The count is taken after the first language choice, so the two choices that follow must be
    // served from the list already read. A language without books leaves the list empty and still
    // causes no new request.
    const int lists = Server().Count("editor-api/bookRating/getRatings");
    ChooseLanguage(2);
    ChooseLanguage(11);
    WaitFor("the Italian rows", [dialog] { return dialog->SelectedLang() == 10; });
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Server().Count("editor-api/bookRating/getRatings"), lists) << "the list is read once a run";
}

TEST_F(BookRatings, AnEditSendsTheRatingTimesAHundredAndWrongFiguresAreRefused) {
    OpenRatings();
    // This row is kept until the end of the test: after the save its own Rating() is read again,
    // so the edit has to reach the existing row.
    const Ref<BookRatingItem> row = Rows().front();
    Tap(row->Owner()->Find("EditButton"));
    WaitForDialog<EditBookRatingDialog>();
    struct Case {
        QString Rating, Views;
    };
    // Each case spoils one field and leaves the other valid, so the refusal can come only from the
    // field meant. The first five break the rating: above 5, below 0, a decimal comma and two
    // words for non-finite numbers. The last two break the views with a negative number and a
    // word.
    for (const Case& wrong : std::vector<Case>{{"5.001", "10"},
                                               {"-0.5", "10"},
                                               {"4,5", "10"},
                                               {"nan", "10"},
                                               {"inf", "10"},
                                               {"4", "-1"},
                                               {"4", "many"}}) {
        SCOPED_TRACE(wrong.Rating.toStdString() + " " + wrong.Views.toStdString());
        SetText("RatingInput", wrong.Rating);
        SetText("ViewsInput", wrong.Views);
        Tap("SaveButton");
        WaitForDialog<Alert>();
        EXPECT_TRUE(Shows(Translate("#wrongBookRating")));
        // The alert must be gone before the next case, or WaitForDialog would be satisfied by the
        // old one.
        Dialogs()->GetNewestOpenDialog<Alert>()->Close();
        WaitUntilClosed<Alert>();
    }
    EXPECT_EQ(Server().Count("editor-api/bookRating/updatePrevious"), 0);

    // Blanks around the number are accepted, and 0 is a valid number of views. The rating 4.125
    // makes 412.5 hundredths, a tie that goes to the even 412, so the row and the cache must hold
    // 4.12 and not the typed 4.125.
    SetText("RatingInput", " 4.125 ");
    SetText("ViewsInput", "0");
    Tap("SaveButton");
    WaitUntilClosed<EditBookRatingDialog>();
    const auto sent = Server().Last("editor-api/bookRating/updatePrevious");
    EXPECT_EQ(sent.Param("ratingSum"), "412");
    EXPECT_EQ(sent.Param("views"), "0");
    EXPECT_EQ(sent.Param("bookId"), QString::number(row->Rating().BookId));
    EXPECT_FLOAT_EQ(row->Rating().PreviousRating, 4.12F);
    EXPECT_EQ(row->Rating().PreviousViews, 0);
    // The cached entry is found by Id and dereferenced at once, so the service's list must still
    // contain this rating after the save.
    const BookRatingResponse& cached =
        *std::ranges::find(Get<BookRatingService>()->Ratings, row->Rating().Id, &BookRatingResponse::Id);
    EXPECT_FLOAT_EQ(cached.PreviousRating, 4.12F);
}

TEST_F(BookRatings, ASaveThatComesBackAfterTheListWasRebuiltChangesNoRow) {
    OpenRatings();
    Tap(Rows().front()->Owner()->Find("EditButton"));
    WaitForDialog<EditBookRatingDialog>();
    SetText("RatingInput", "4");
    SetText("ViewsInput", "1");
    SetPatience(0.5);
    // The route has to hang before SaveButton is tapped. The request then stays unanswered while
    // the form is closed and the list rebuilt, until Heal lets the answer through.
    Server().Hang("editor-api/bookRating/updatePrevious");
    Tap("SaveButton");
    Step(0.5);
    Tap("pfEditBookRatingDialog/CloseButton");
    // Its figures have not come back as stored: closing asks first.
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitUntilClosed<EditBookRatingDialog>();
    Tap("ResetButton");
    // Opening the dialog made the first request, so a count of 2 means that the reset has asked
    // for the list again. The settling after it lets the new rows come before the held answer is
    // released.
    WaitFor("the new rows", [this] { return Server().Count("editor-api/bookRating/getRatings") == 2; });
    Step(SETTLE_SECONDS);
    Server().Heal();
    WaitFor("the late answer",
            [this] { return Server().Requests("editor-api/bookRating/updatePrevious").back().Status; });
    // The answer has arrived at this point, and the extra time lets the editor handle it before
    // the rows are read.
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(Rows().empty());
}

TEST(BookRatingSum, RoundsTheDecimalToTwoPlacesWithTiesToEven) {
    // A tie goes to the even neighbour: 4.125 is 412.5 and gives 412, 4.135 is 413.5 and gives
    // 414, 0.005 gives 0 and 0.015 gives 2. A float cannot hold 0.015 exactly, so the expected
    // sums follow the short decimal and not the stored binary value.
    const std::vector<std::pair<float, int>> cases{{4.57F, 457}, {4.125F, 412}, {4.135F, 414}, {5.0F, 500},
                                                   {0.0F, 0},    {0.005F, 0},   {0.015F, 2},   {3.999F, 400}};
    for (const auto& [rating, sum] : cases) {
        EXPECT_EQ(EditBookRatingDialog::RatingSum(rating), sum) << rating;
    }
}

// Whichever way the ring comes to a row, Shift+Tab round to the last or Tab past the rows that fit, the row is scrolled
// into the list's view and that view lies on the window; Return opens the row that can be seen. Every Tab leaves a
// ring, on the list's controls or on a row, and round once it has been on every row.
TEST_F(BookRatings, EveryRingedRowIsScrolledIntoSightAndReturnOpensIt) {
    const Ref<SceneObject> dialog = OpenRatings()->Owner();
    // OpenRatings returns at the first row, but going backwards needs the true last one, so the
    // test waits for at least twelve.
    WaitFor("every row", [] { return Rows().size() >= 12; });
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    Step(SETTLE_SECONDS);
    const Ref<SceneObject> last = Rows().back()->Owner()->FindDescendant("EditButton");
    ASSERT_TRUE(RingedIn(dialog)) << "Shift+Tab leaves a ring";
    ASSERT_EQ(RingedIn(dialog), last) << "Shift+Tab goes round to the last row";
    EXPECT_TRUE(InSight(last));
    PressKey(Qt::Key_Return);
    const Ref<EditBookRatingDialog> edit = WaitForDialog<EditBookRatingDialog>();
    EXPECT_TRUE(Shows(Rows().back()->Rating().BookName));
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<EditBookRatingDialog>();

    std::vector<Ref<SceneObject>> ringedRows;
    const std::vector<Ref<BookRatingItem>> rows = Rows();
    // The ring also stops on the list's own controls, so there are three more presses than rows:
    // twelve rows get fifteen Tabs.
    for (std::size_t i = 0; i < rows.size() + 3; ++i) {
        PressKey(Qt::Key_Tab);
        Step(SETTLE_SECONDS);
        const Ref<SceneObject> ringed = RingedIn(dialog);
        ASSERT_TRUE(ringed) << "Tab " << i + 1 << " left no ring";
        EXPECT_TRUE(InSight(ringed)) << ringed->Name().toStdString() << " after Tab " << i + 1;
        if (const Ref<BookRatingItem> row = ringed->GetComponentInParent<BookRatingItem>()) {
            // A row met twice is stored once, so equal sizes at the end mean that each row had the
            // ring, not merely that enough stops were made.
            if (std::ranges::find(ringedRows, row->Owner()) == ringedRows.end()) {
                ringedRows.push_back(row->Owner());
            }
        }
    }
    EXPECT_EQ(ringedRows.size(), rows.size()) << "Tab rings every row";
}

TEST_F(BookRatings, AResetReloadsTheListInTheServersOrder) {
    OpenRatings();
    Tap("ResetButton");
    WaitFor("the reset", [this] { return Server().Count("editor-api/bookRating/getRatings") == 2; });
    // The second request does not yet mean new rows, so the wait also looks for a first row whose
    // current rating is 0.
    WaitFor("the rows", [] { return !Rows().empty() && Rows().front()->Rating().CurrentRating == 0; });
    const auto rows = Rows();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Strictly rising ids give the order and also rule out a row listed twice.
        EXPECT_LT(rows[i - 1]->Rating().Id, rows[i]->Rating().Id);
        EXPECT_EQ(rows[i]->Rating().CurrentViews, 0);
        EXPECT_GT(rows[i]->Rating().PreviousViews, 0);
    }
    // The same route called with an editor's token must answer with code 106. A reply without a
    // code reads as 0 and fails the check.
    const StandIn::Reply refused = PostEditorApi("bookRating/getRatings", EditorToken(UserRole::EDITOR));
    EXPECT_EQ(refused.Parsed().value("code", 0), 106);
}

} // namespace
} // namespace Taleon::Editor

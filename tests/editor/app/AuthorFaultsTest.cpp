/*
 * Walks an author through five actions that each send one request, and spoils that request in five
 * ways to see what the author is told and what the server ends up with. The test parameter, a
 * Road, picks the screen that SetUp opens, the moves that Go makes and the records that Made
 * counts. Each round sets a fault, makes the moves, waits in AwaitTheRequest until the server has
 * answered everything, and then closes either the failure's alert or the dialogs of a success. The
 * chapter roads share one open screen across their rounds, so its text grows from round to round.
 * FormResend reuses the fixture for the two forms that create a record.
 */
#include "core/l10n/IL10nService.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/books/chapters/ui/ChapterDialogs.h"
#include "editor/books/chapters/ui/ChaptersPanel.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/chapter/FakeWebView.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorTopPanel.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/ui/EditBookDialog.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/Controls.h"
#include "platform/storage/StoredSettings.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

/// What goes wrong with the request. A wrong shape is JSON that the editor cannot read as its answer.
enum class Fault { FAILS, HANGS, ANSWER_LOST, GARBAGE, WRONG_SHAPE };
// The values are repeated here for EnumName and EnumValues, which the loop over the faults and the
// names of the tests rely on. A new fault has to be added in both places.
ENUM_TABLE(Fault, FAILS, HANGS, ANSWER_LOST, GARBAGE, WRONG_SHAPE)

/// What the author does, and the request that it sends.
enum class Road { OPEN_SAVE, SAVE, PUBLISH, CREATE_BOOK, CREATE_CHAPTER };
ENUM_TABLE(Road, OPEN_SAVE, SAVE, PUBLISH, CREATE_BOOK, CREATE_CHAPTER)

constexpr int LIGHTHOUSE_CHAPTER = 101;
// OpenBook looks for this book's tile and Made counts this book's chapters, so both have to mean
// the same book.
constexpr int DRAFT_BOOK = 20;
// Kept short, because a held request has to time out and be sent again within a round.
constexpr int TIMEOUT_SECONDS = 2;

const char* PathOf(Road road) {
    switch (road) {
    case Road::OPEN_SAVE: return "scripts/currentRevision";
    case Road::SAVE: return "scripts/save";
    case Road::PUBLISH: return "scripts/publish";
    case Road::CREATE_BOOK: return "books/create";
    case Road::CREATE_CHAPTER: return "chapters/create";
    }
    return "";
}

/// An author on one road, whose request goes wrong in each way in turn: a failure is said in the author's language
/// and leaves the way open, a lost or late answer goes unnoticed, the chapter's text stays as typed and nothing is
/// made or published twice.
class AuthorFaults : public EditorTest, public testing::WithParamInterface<Road> {
protected:
    AuthorFaults() {
        // Allowed from the constructor on, and so before SetUp starts the editor.
        for (const char* record : {"EditorApiClient request error", "Api Request error", "Connection error",
                                   "Request timeout", "not JSON", "failed by a test", "Unknown ApiClient Exception",
                                   "A request failed", "a request of the chapter editor failed", "The answer to"}) {
            Allow(record);
        }
    }

    void SetUp() override {
        // Both settings are deleted before the editor starts, so that it cannot pick up values
        // stored earlier.
        StoredSettings::DeleteKey(EditorTopPanel::RIGHT_PANEL_ENABLED);
        StoredSettings::DeleteKey(EditorTopPanel::NAVIGATE_PANEL_ENABLED);
        StartAs(UserRole::ADMIN);
        Get<EditorApiClient>()->SetRequestTimeout(TIMEOUT_SECONDS);
        _token = EditorToken(UserRole::ADMIN);
        switch (GetParam()) {
        case Road::OPEN_SAVE:
        case Road::SAVE:
        case Road::PUBLISH: OpenChapter(); break;
        case Road::CREATE_BOOK: WaitFor("the tiles", [this] { return Books()->BookPanels().size() >= 3; }); break;
        case Road::CREATE_CHAPTER: OpenBook(); break;
        }
    }

    void OpenChapter() {
        // The chapter is put together by hand with just its ids and title, and the screen is
        // opened with it directly instead of through the book's pages.
        auto chapter = New<Chapter>();
        chapter->Id = LIGHTHOUSE_CHAPTER;
        chapter->BookId = 1;
        chapter->Title = "The Storm";
        Get<ScreenManager>()->LoadScreen<ChapterEditorScreen>(chapter, ChapterEditorScreen::Settings{}, nullptr);
        _screen = WaitForScreen<ChapterEditorScreen>();
        WaitFor("the code page", [this] {
            // The code panel is tested for null before it is asked whether it is still
            // initializing, as this runs repeatedly while the screen is being built.
            return _screen->CodePanel() && !_screen->CodePanel()->Initializing() && _screen->RightPanel() &&
                   _screen->Top();
        });
        Step(SETTLE_SECONDS);
        FakeWebView::Last()->KeepText();
    }

    Ref<BookScreen> Books() { return WaitForScreen<BookScreen>(); }

    void OpenBook() {
        const Ref<BookScreen> books = Books();
        for (const Ref<BookPanel>& panel : books->BookPanels()) {
            // When no tile matches, nothing is tapped, and the wait for the detail screen below is
            // what reports it.
            if (panel->GetBook()->Id == DRAFT_BOOK) {
                Tap(panel->Owner());
                break;
            }
        }
        WaitForScreen<BookDetailScreen>();
        WaitFor("the rows", [] { return FindAll("SeasonText").size() >= 2; });
        Step(SETTLE_SECONDS);
    }

    /// The length of the answer of a plain request of the administrator's.
    int Count(const QString& path, const StandIn::Json& params) {
        // Asks by a path other than the one under fault, such as scripts/snapshots for
        // scripts/save, so that counting does not use up the fault.
        const StandIn::Json answer = PostEditorApi(path, _token, params).Parsed();
        // Snapshots come wrapped in an object, the other lists as a plain array. The key is
        // checked first because reading a missing key from a const JSON object is undefined.
        const StandIn::Json& list = answer.is_object() && answer.contains("snapshots") ? answer["snapshots"] : answer;
        // An answer that is no list, such as an error object, gives -1 and not 0, so it is not
        // mistaken for an empty list.
        return list.is_array() ? static_cast<int>(list.size()) : -1;
    }

    /// What the road makes on the server, counted; -1 where nothing is counted.
    int Made() {
        switch (GetParam()) {
        // The limit has to stay above the number of records. A list cut off at its limit would
        // keep its length after a save, and the difference would be 0.
        case Road::SAVE: return Count("scripts/snapshots", {{"chapterId", LIGHTHOUSE_CHAPTER}, {"limit", 1000}});
        case Road::PUBLISH: return Count("scripts/revisions", {{"chapterId", LIGHTHOUSE_CHAPTER}, {"limit", 1000}});
        case Road::CREATE_BOOK: return Count("books/getAll", StandIn::Json::object());
        case Road::CREATE_CHAPTER: return Count("chapters/getByBook", {{"bookId", DRAFT_BOOK}});
        default: return -1;
        }
    }

    /// The author's moves, up to the request.
    void Go(int round) {
        switch (GetParam()) {
        case Road::OPEN_SAVE: Tap("Save"); break;
        case Road::SAVE:
        case Road::PUBLISH: {
            // The round's number makes each line new, so every round has a changed text to save.
            FakeWebView::Last()->TypeLine("@elias Round " + QString::number(round) + ".");
            Tap("Save");
            const Ref<SaveScriptDialog> dialog = WaitForDialog<SaveScriptDialog>();
            if (GetParam() == Road::PUBLISH) {
                dialog->PublishToggle()->SetIsOn(true);
            }
            Tap("SaveButton");
            // Publishing asks once more after the save button, and the request goes out only after
            // that answer.
            if (GetParam() == Road::PUBLISH) {
                WaitForDialog<Confirm>();
                Tap("YesButton");
            }
            break;
        }
        case Road::CREATE_BOOK: {
            Tap("pfCreateBookPanel");
            const Ref<EditBookDialog> dialog = WaitForDialog<EditBookDialog>();
            Tap("TitleInput");
            // The round's number ends the title, and CloseAfterTheFailure looks for it there to
            // see that the form kept its text.
            Type("Moonlit Harbour " + QString::number(round));
            Tap("DescriptionInput");
            Type("Boats that come back with other sailors.");
            Find("CoverPrefixInput")->GetComponent<InputField>()->SetText("Lighthouse");
            WaitFor("the users", [&] { return dialog->UserPanels().size() >= 3; });
            Tap("SaveButton");
            break;
        }
        case Road::CREATE_CHAPTER:
            Tap("pfBlueButton");
            WaitForDialog<DescriptionDialog>();
            Tap("TitleInput");
            Type("The Orchard Wall " + QString::number(round));
            Tap("DescriptionInput");
            Type("Someone climbs it at night.");
            Tap("SaveButton");
            break;
        }
    }

    /// Waits for the request and its answer, and for a held one to be sent again and then served late.
    void AwaitTheRequest(const QString& path, int sentBefore, Fault fault) {
        if (fault == Fault::HANGS) {
            // Two more than before: the held request and its first resend. With 3 requests logged
            // earlier, this waits for the fifth.
            WaitFor("the resend", [&] { return Server().Count(path) >= sentBefore + 2; }, 60);
        }
        WaitFor("the request under " + EnumName(fault), [&] { return Server().Count(path) > sentBefore; });
        Server().Heal(path);
        // Ends the short patience of 0.05 that the test sets for a held request, now that the
        // request is released.
        SetPatience(15);
        WaitFor("every answer", [&] {
            // A status of 0 marks a request that has no answer yet. Late answers have to be in
            // before the checks, or a second record could appear after the counting.
            const auto requests = Server().Requests(path);
            return std::ranges::all_of(requests, [](const StandIn::LoggedRequest& r) { return r.Status != 0; });
        });
        Step(1);
    }

    /// What says that the road's request failed, and what an answer says where the road has one.
    QString FailureText(Fault fault) const {
        // The code has to match the 501 that the test gives to Fail. An answer that cannot be read
        // is reported like a missing one.
        return fault == Fault::FAILS ? Get<IL10nService>()->Message("#eRequestRefused", {{"code", "501"}})
                                     : Translate("#eRequestNotAnswered");
    }

    /// Closes what the road left open after a sound answer.
    void CloseTheRoad() {
        // A plain save has nothing left to close and falls to the default.
        switch (GetParam()) {
        case Road::OPEN_SAVE:
            WaitForDialog<SaveScriptDialog>();
            Tap("CloseButton");
            WaitUntilClosed<SaveScriptDialog>();
            break;
        case Road::PUBLISH:
            WaitForDialog<Alert>();
            EXPECT_TRUE(Shows(Translate("#publishOK")));
            Tap("OkButton");
            WaitUntilClosed<Alert>();
            break;
        case Road::CREATE_BOOK: WaitUntilClosed<EditBookDialog>(); break;
        case Road::CREATE_CHAPTER: WaitUntilClosed<DescriptionDialog>(); break;
        default: break;
        }
    }

    /// Whether the road fills a form that makes a record.
    bool Creates() const { return GetParam() == Road::CREATE_BOOK || GetParam() == Road::CREATE_CHAPTER; }

    bool FormOpen() const { return HasDialog<EditBookDialog>() || HasDialog<DescriptionDialog>(); }

    /// What the road's form shows in its title field.
    static QString TypedTitle() { return Find("TitleInput")->GetComponent<InputField>()->Text(); }

    /// After a failure the alert is closed. A form stays open with what was typed, and sending it again makes its
    /// record.
    void CloseAfterTheFailure(int round) {
        // The alert lies over the form, so it has to go before the form's own button can be
        // tapped.
        Tap("OkButton");
        WaitUntilClosed<Alert>();
        if (Creates()) {
            // A failed ASSERT leaves only this helper, and the test that called it goes on.
            ASSERT_TRUE(FormOpen()) << "the form closed before its request was answered";
            EXPECT_TRUE(TypedTitle().endsWith(" " + QString::number(round))) << TypedTitle().toStdString();
            Tap("SaveButton");
            WaitFor("the form to close", [this] { return !FormOpen(); });
        }
        // Holds for the chapter roads too: after a failed save no dialog may be left over the
        // page.
        WaitFor("no dialog", [] { return !Dialogs()->HasAnyDialog(); });
    }

    // Null on the roads that create a book or a chapter. The test uses this to decide whether
    // there is a page whose text has to be checked.
    Ref<ChapterEditorScreen> _screen;

private:
    QString _token;
};

} // namespace

TEST_P(AuthorFaults, AreToldOfAFailureOrNoticeNothingAndNothingIsLostOrDoneTwice) {
    const QString path = QString("editor-api/") + PathOf(GetParam());
    int round = 0;
    for (const Fault fault : EnumValues<Fault>()) {
        SCOPED_TRACE(EnumName(fault).toStdString());
        // Counted before the fault is set and before the author moves, so that the difference at
        // the end belongs to this round alone.
        const int before = Made();
        // The count of 1 spoils a single request. After a held or lost answer the client's resend
        // is therefore served, which is why those two faults count as a success below.
        switch (fault) {
        case Fault::FAILS: Server().Fail(path, 501, 1); break;
        case Fault::HANGS: Server().Hang(path, 1); break;
        case Fault::ANSWER_LOST: Server().Drop(path, 1); break;
        case Fault::GARBAGE: Server().Garbage(path, 1); break;
        case Fault::WRONG_SHAPE: Server().Answer(path, StandIn::Json::array({StandIn::Json::array({"?"})}), 1); break;
        }
        // The log is not cleared between rounds, so the requests of this round are counted from
        // here.
        const int sentBefore = Server().Count(path);
        if (fault == Fault::HANGS) {
            // The clock runs on while the request is held, so that the editor's time-out comes.
            SetPatience(0.05);
        }
        Go(++round);
        // Taken after Go, so it includes the line typed in this round. Without a page it stays
        // empty and unused.
        const QString typed = _screen ? FakeWebView::Last()->Text() : QString();
        AwaitTheRequest(path, sentBefore, fault);

        const bool fails = fault == Fault::FAILS || fault == Fault::GARBAGE || fault == Fault::WRONG_SHAPE;
        if (fails) {
            WaitForDialog<Alert>();
            EXPECT_TRUE(Shows(FailureText(fault))) << VisibleTexts().join(" | ").toStdString();
            Shot("RequestFailure" + EnumName(GetParam()) + EnumName(fault));
            if (_screen) {
                EXPECT_FALSE(FakeWebView::Last()->Listening) << "the page would take the keys meant for the alert";
            }
            CloseAfterTheFailure(round);
        } else {
            EXPECT_FALSE(Shows(Translate("#eRequestNotAnswered")) ||
                         Shows(Get<IL10nService>()->Message("#eRequestRefused", {{"code", "501"}})));
            CloseTheRoad();
        }
        // Finds a translation key left as it is, such as #publishOK: a # at the start or after
        // white space, followed by a letter. Something like "#1" is let through.
        EXPECT_FALSE(VisibleTexts().join('\n').contains(QRegularExpression("(^|\\s)#[a-zA-Z]")))
            << "a text without its translation";
        if (_screen) {
            EXPECT_EQ(FakeWebView::Last()->Text(), typed) << "the page's text changed";
            EXPECT_EQ(_screen->ScriptManager()->Text(), typed);
            EXPECT_TRUE(FakeWebView::Last()->Listening) << "the page did not get its keys back";
            if (GetParam() == Road::SAVE) {
                // After a failure the text must still count as unsaved, and after a success it
                // must not.
                EXPECT_EQ(_screen->ScriptManager()->Modified(), fails) << "the text is marked wrongly";
            }
        }
        if (before >= 0) {
            // 0 is right only for a save or publish that failed. A form that failed was sent again
            // in CloseAfterTheFailure, so it too has made exactly one record by now.
            EXPECT_EQ(Made() - before, fails && !Creates() ? 0 : 1) << "made or published a wrong number of times";
        }
    }
}

/// A form that makes a record, whose request waits or is lost for good.
class FormResend : public AuthorFaults {};

TEST_P(FormResend, WaitsForItsAnswerAndMakesItsRecordOnceWhenSentAgainAfterTheAnswersWereLost) {
    const QString path = QString("editor-api/") + PathOf(GetParam());
    const int before = Made();
    Server().Hang(path, 1);
    // Lets the clock run on while the answer is held, so the form is seen in the middle of its
    // wait.
    SetPatience(0.05);
    Go(1);
    WaitFor("the request", [&] { return Server().Count(path) >= 1; });
    EXPECT_TRUE(FormOpen()) << "the form closed before the answer";
    EXPECT_TRUE(Find("SaveButton")->View().Read<bool>("busy"));
    Shot("FormWaits" + EnumName(GetParam()));
    SetPatience(15);
    Server().Heal(path);
    WaitFor("the form to close", [this] { return !FormOpen(); });
    // Still one record, even if the client sent the request again while the first was held.
    EXPECT_EQ(Made() - before, 1);

    // Every answer of the request and of the client's own resends is lost, while the server acts on the first.
    constexpr int EVERY_RESEND = 40;
    // The number has to exceed the client's own resends. If one of them were answered, the form
    // would close as after a success and no alert would come.
    Server().Drop(path, EVERY_RESEND);
    Go(2);
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#eRequestNotAnswered"))) << VisibleTexts().join(" | ").toStdString();
    // The record of the first form and that of the second: the server has made it although the
    // author is told of a failure.
    EXPECT_EQ(Made() - before, 2);
    // Has to come before the form is sent again, or that answer would be lost as well and the form
    // would stay open.
    Server().Heal(path);
    CloseAfterTheFailure(2);
    // The server already holds this record, so the second sending has to close the form without
    // adding a third.
    EXPECT_EQ(Made() - before, 2) << "sending the form again made its record twice";
}

// Only the two roads with a form are listed, since the test waits for FormOpen and a busy save
// button. The tests of AuthorFaults are not run again for this derived fixture.
INSTANTIATE_TEST_SUITE_P(, FormResend, testing::Values(Road::CREATE_BOOK, Road::CREATE_CHAPTER),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

// Makes one test for each road, and each test runs through all the faults in its own loop, on the
// same running editor.
INSTANTIATE_TEST_SUITE_P(, AuthorFaults, testing::ValuesIn(EnumValues<Road>()),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

} // namespace Taleon::Editor

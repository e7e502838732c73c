#include "core/util/JsonUtils.h"
#include "editor/admin/bookoffers/BookOfferDialogs.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/Controls.h"
#include "ui/forms/Dropdown.h"

#include <QDateTime>
#include <QQuickItem>
#include <QTimeZone>

namespace Taleon::Editor {
namespace {

TEST(BookOfferRecords, TravelWithNumbersAndShowThreeHoursAfterTheStoredReading) {
    // Everything after the first letter is lowered, the part behind the underscore too.
    EXPECT_EQ(BookOfferDisplayKey("NOT_ACTIVE"), "#bookOfferNot_active");
    EXPECT_EQ(BookOfferTypeUtils::TryParse("keys"), BookOfferType::KEYS);
    // An unknown name falls back to DIAMONDS. The case of a known name does not matter.
    EXPECT_EQ(BookOfferTypeUtils::TryParse("coins"), BookOfferType::DIAMONDS);
    EXPECT_EQ(BookOfferChoiceTypeUtils::TryParse("Inventory"), BookOfferChoiceType::INVENTORY);
    EXPECT_EQ(BookOfferItem::TimeText(0), "01.01.1970 03:00");
    BookOffer offer;
    // The books are deliberately out of order, since the text must keep the order of the list.
    offer.Books = {3, 1};
    EXPECT_EQ(JsonUtils::ToJson(offer),
              R"({"id":0,"startDate":0,"endDate":0,"status":0,"offerType":0,)"
              R"("choiceType":0,"percent":0,"showAsBlock":false,"blockName":"","books":[3,1]})");
    // A day without its zero, a missing time, the first minute past the range of int, and a day
    // that April does not have. INT_MAX is 03:14:07 on 19.01.2038, so 03:14 is the last minute
    // accepted.
    for (const QString bad : {"1.02.2027 10:00", "01.02.2027", "19.01.2038 03:15", "31.04.2027 10:00"}) {
        EXPECT_FALSE(CreateBookOfferDialog::ParseTime(bad).isValid()) << bad.toStdString();
    }
    EXPECT_TRUE(CreateBookOfferDialog::ParseTime("19.01.2038 03:14").isValid());
}

class BookOffers : public EditorTest {
protected:
    Ref<BookOfferListDialog> OpenList() {
        StartAs(UserRole::ADMIN);
        WaitFor("BookOfferButton");
        Tap("BookOfferButton");
        WaitFor("CreateButton");
        return Find("CreateButton")->GetComponentInParent<BookOfferListDialog>();
    }

    // Looks in the form that is open now, so a Part taken from an earlier form is not reused.
    static Ref<SceneObject> Part(const QString& name) {
        return Dialogs()->GetNewestOpenDialog<CreateBookOfferDialog>()->Owner()->FindDescendant(name);
    }
    static void SetText(const QString& input, const QString& text) {
        Part(input)->GetComponent<InputField>()->SetText(text);
    }
    static void Choose(const QString& name, const QString& key) {
        const Ref<Dropdown> dropdown = Part(name)->GetComponent<Dropdown>();
        dropdown->SetValue(key);
        // The handler is called by hand to stand for the user's choice. It comes after SetValue,
        // so the index read here is the new one.
        dropdown->OnDropdownValueChanged(dropdown->ValueIndex(), key);
    }
    // The format drops the seconds, so a time in 2 minutes is really between one and two minutes
    // ahead.
    static QString InMinutes(int minutes) {
        return QLocale::c().toString(QDateTime::currentDateTime().addSecs(60 * minutes), "dd.MM.yyyy HH:mm");
    }

    void CloseAlert(const QString& key) {
        WaitForDialog<Alert>();
        EXPECT_TRUE(Shows(Translate(key))) << key.toStdString();
        Tap("OkButton");
        // The next case opens an alert of the same type, so this one has to be gone before the
        // test goes on.
        WaitUntilClosed<Alert>();
    }

    static std::vector<Ref<BookOfferItem>> Rows() {
        std::vector<Ref<BookOfferItem>> rows;
        for (const Ref<SceneObject>& row : FindAll("Content/RemoveButton")) {
            // Remove buttons that do not sit in an offer's row are skipped.
            if (const auto item = row->GetComponentInParent<BookOfferItem>()) {
                rows.push_back(item);
            }
        }
        return rows;
    }
};

TEST_F(BookOffers, AKeysOfferForBookOneIsListedWithItsTimesAndServedToTheGameOnceStarted) {
    const Ref<BookOfferListDialog> list = OpenList();
    Tap("CreateButton");
    const Ref<CreateBookOfferDialog> form = WaitForDialog<CreateBookOfferDialog>();
    // The books arrive after the dialog is open, and addBook would find no row before that.
    WaitFor("the books", [] { return Part("AllBookContent")->ChildCount() > 0; });

    // CHOICE is set first so that the change to KEYS can be seen to put ALL back and lock the
    // dropdown.
    Choose("ChoiceTypeDropdown", "CHOICE");
    Choose("OfferTypeDropdown", "KEYS");
    EXPECT_EQ(Part("ChoiceTypeDropdown")->GetComponent<Dropdown>()->Value(), "ALL");
    EXPECT_FALSE(Part("ChoiceTypeDropdown")->GetComponent<Dropdown>()->Interactable());
    const auto addBook = [](int id) {
        for (const Ref<SceneObject>& row : Part("AllBookContent")->Children()) {
            if (row->FindDescendant("IdText")->GetComponent<UILabel>()->Text() == QString::number(id)) {
                // Adding moves the row out of the list being walked, so the search ends right
                // after the click.
                row->GetComponent<BookItem>()->OnAddClick();
                return;
            }
        }
        FAIL() << "no book " << id;
    };
    addBook(1);
    WaitFor("the added book", [] { return Part("AddedBookContent")->ChildCount() == 1; });

    const QString start = InMinutes(2);
    const QString end = InMinutes(24 * 60);
    struct Case {
        QString Start, End, Percent, Alert;
    };
    // Each case has one bad value among good ones: a date without its zeros, a start in the past,
    // an end beyond the range of int, then a percent above 100, a fraction and an empty text,
    // which share one alert.
    for (const auto& [from, to, percent, alert] :
         {Case{"1.1.2030 10:00", end, "50", "#invalidBookOfferShowTime"},
          Case{InMinutes(-2), end, "50", "#expiredBookOfferShowTime"},
          Case{start, "20.01.2038 00:00", "50", "#invalidBookOfferShowTime"},
          Case{start, end, "101", "#notIntBookOfferShowTime"}, Case{start, end, "12.5", "#notIntBookOfferShowTime"},
          Case{start, end, "", "#notIntBookOfferShowTime"}}) {
        SetText("StartTimeInput", from);
        SetText("EndTimeInput", to);
        SetText("PercentInput", percent);
        Tap("ConfirmButton");
        CloseAlert(alert);
    }
    EXPECT_EQ(Server().Count("editor-api/bookOffer/insert"), 0);

    SetText("StartTimeInput", start);
    SetText("EndTimeInput", end);
    SetText("PercentInput", "50");
    Shot("CreateBookOfferForm");
    // No step runs between the two calls, so the second arrives while the first is still saving.
    form->OnSaveClick();
    form->OnSaveClick();
    CloseAlert("#addBookOfferSuccessDescription");
    WaitUntilClosed<CreateBookOfferDialog>();
    EXPECT_EQ(Server().Count("editor-api/bookOffer/insert"), 1) << "a second click while saving does nothing";
    const StandIn::Json sent =
        StandIn::Json::parse(Server().Last("editor-api/bookOffer/insert").Param("bookOffer").toStdString());
    // KEYS travels as 1 and ALL as 0.
    EXPECT_EQ(sent["offerType"], 1);
    EXPECT_EQ(sent["choiceType"], 0);
    EXPECT_EQ(sent["books"].dump(), "[1]");
    // The typed reading is taken over as UTC, whatever the local zone: 12:00 in the form is sent
    // as the seconds of 12:00 UTC.
    const QDateTime wallClock = QLocale::c().toDateTime(start, "dd.MM.yyyy HH:mm");
    EXPECT_EQ(sent["startDate"], QDateTime(wallClock.date(), wallClock.time(), QTimeZone::utc()).toSecsSinceEpoch());

    WaitFor("the row", [] { return Rows().size() == 1; });
    const Ref<BookOfferItem> row = Rows().front();
    // The row shows the stored time by way of TimeText, so a typed 10:00 appears as 13:00.
    EXPECT_EQ(row->Owner()->FindDescendant("StartTimeText")->GetComponent<UILabel>()->Text(),
              BookOfferItem::TimeText(sent["startDate"].get<int>()));
    EXPECT_TRUE(Shows("50%"));
    EXPECT_TRUE(Shows(Translate("#bookOfferNot_active")));
    Shot("BookOfferList");

    Server().CreatePlayer("offer-reader");
    EXPECT_TRUE(Server().Call("bookOffer/getActiveOffers").empty()) << "not before its start";
    // The start is at most two minutes after the form was filled, so three minutes carry the clock
    // past it.
    Server().AdvanceClock(180);
    const StandIn::Json active = Server().Call("bookOffer/getActiveOffers");
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]["percent"], 50);
    EXPECT_EQ(Server().Call("bookOffer/getKeysOffer", {{"bookId", 1}})["percent"], 50);

    Allow("book offer not found");
    // The offer is deleted behind the dialog's back, so that the deletion asked for in the dialog
    // finds nothing and fails.
    ASSERT_EQ(PostEditorApi("bookOffer/delete", EditorToken(UserRole::ADMIN), {{"id", row->Offer().Id}}).Status, 200);
    Tap(row->Owner()->FindDescendant("RemoveButton"));
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    CloseAlert("#bookOfferDeleteFailed");
    EXPECT_EQ(list->Offers().size(), 1) << "a refused deletion keeps its row";
}

// Every "+" and "−" by keys moves its book to the other list and leaves the ring at its place in the form's order, on
// a row that can be seen: down the books to add until they are all in the offer, and back up the offer's books.
TEST_F(BookOffers, EveryPlusAndMinusLeavesTheRingOnARowInSight) {
    OpenList();
    Tap("CreateButton");
    const Ref<CreateBookOfferDialog> form = WaitForDialog<CreateBookOfferDialog>();
    WaitFor("the books", [] { return Part("AllBookContent")->ChildCount() > 5; });
    Step(SETTLE_SECONDS);
    const auto books = std::size_t(Part("AllBookContent")->ChildCount());
    // Tab goes on until the ring is on an add button, with 20 presses as the limit. The ring may
    // be nowhere at first, so it is tested before its name is read.
    for (std::size_t i = 0; i < 20 && !(RingedIn(form->Owner()) && RingedIn(form->Owner())->Name() == "AddButton");
         ++i) {
        PressKey(Qt::Key_Tab);
        Step();
    }
    // Checks the button's name, its list and that it can be seen. The step is used in the failure
    // texts alone, and a failed ASSERT leaves this lambda but not the test.
    const auto expectRingedRow = [&](const char* button, const char* list, std::size_t step) {
        const Ref<SceneObject> ringed = RingedIn(form->Owner());
        ASSERT_TRUE(ringed) << "no ring after " << step;
        EXPECT_EQ(ringed->Name(), button) << step;
        // The button's parent is the row, and the row's parent is the list.
        EXPECT_TRUE(ringed->Parent()->Parent() == Part(list)) << step;
        EXPECT_TRUE(InSight(ringed)) << "the ringed row is out of sight after " << step;
    };
    expectRingedRow("AddButton", "AllBookContent", 0);
    for (std::size_t added = 1; added <= books; ++added) {
        PressKey(Qt::Key_Return);
        WaitFor("the book added", [&] { return Part("AddedBookContent")->ChildCount() == int(added); });
        Step(SETTLE_SECONDS);
        // After the last book there is no add button left; the check that follows the loop covers
        // that case.
        if (added < books) {
            expectRingedRow("AddButton", "AllBookContent", added);
        }
    }
    // Every book is in the offer: the ring is on the first of them. Each "−" takes one back out, and Tab goes on to
    // the next "−".
    expectRingedRow("RemoveButton", "AddedBookContent", books);
    // In the body, left is already the count after this removal: with 6 books it runs from 5 down
    // to 0.
    for (std::size_t left = books; left-- > 0;) {
        for (int i = 0; i < 40 && RingedIn(form->Owner())->Name() != "RemoveButton"; ++i) {
            PressKey(Qt::Key_Tab);
            Step();
            // Without this check the loop condition would read the name of a ring that is gone.
            ASSERT_TRUE(RingedIn(form->Owner())) << "Tab lost the ring";
        }
        expectRingedRow("RemoveButton", "AddedBookContent", books + books - left);
        PressKey(Qt::Key_Return);
        WaitFor("the book taken out", [&] { return Part("AddedBookContent")->ChildCount() == int(left); });
        Step(SETTLE_SECONDS);
        // After the last removal no remove button exists, yet the ring must still be on something
        // visible.
        const Ref<SceneObject> ringed = RingedIn(form->Owner());
        ASSERT_TRUE(ringed) << "no ring with " << left << " left";
        EXPECT_TRUE(InSight(ringed)) << ringed->Name().toStdString() << " out of sight with " << left << " left";
    }
    EXPECT_EQ(std::size_t(Part("AllBookContent")->ChildCount()), books);
}

// Rows laid out anew around the ringed one (here by a wider spacing) move it out of the list's view: the list follows
// it. A list that the author scrolled away from the ring stays where it was, until the ring moves.
TEST_F(BookOffers, TheListFollowsItsRingedRowWhenItsRowsAreLaidOutAnewAndNotWhenScrolled) {
    OpenList();
    Tap("CreateButton");
    const Ref<CreateBookOfferDialog> form = WaitForDialog<CreateBookOfferDialog>();
    WaitFor("the books", [] { return Part("AllBookContent")->ChildCount() > 5; });
    Step(SETTLE_SECONDS);
    // The third row has two gaps above it, so a wider spacing moves it far down while it keeps the
    // ring.
    const Ref<SceneObject> third = Part("AllBookContent")->Children()[2]->FindDescendant("AddButton");
    for (int i = 0; i < 20 && RingedIn(form->Owner()) != third; ++i) {
        PressKey(Qt::Key_Tab);
    }
    ASSERT_EQ(RingedIn(form->Owner()), third) << "Tab reaches the third book";
    EXPECT_TRUE(InSight(third));

    // Two gaps of 600 now lie above the ringed row.
    Part("AllBookContent")->View().Write("spacing", 600);
    Step(SETTLE_SECONDS);
    ASSERT_EQ(RingedIn(form->Owner()), third);
    EXPECT_TRUE(InSight(third)) << "the list keeps the ringed row in its view";

    auto* list = qobject_cast<QQuickItem*>(third->View().Get());
    // The walk goes up the visual parents to the scrolling item, which is recognized by its class
    // name.
    while (list && !list->inherits("QQuickFlickable")) {
        list = list->parentItem();
    }
    ASSERT_TRUE(list);
    // Scrolling to the top puts the row, at least 1200 further down, out of view without moving
    // the ring.
    list->setProperty("contentY", 0);
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(InSight(third)) << "a list scrolled away from the ring stays";
    // The ring leaves the row and comes back to it, and this move is what brings the list to the
    // row again.
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(RingedIn(form->Owner()), third);
    EXPECT_TRUE(InSight(third));
}

} // namespace
} // namespace Taleon::Editor

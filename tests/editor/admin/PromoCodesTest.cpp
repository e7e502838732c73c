/*
 * Follows promo codes from the text of their finish date to the award a player receives. A plain
 * test feeds date texts and a raw code straight to the create dialog's static functions. The
 * others open the list as an admin, fill the create or edit form, and compare the request sent
 * with the rows and codes the list then holds. Rows are rebuilt after a filter choice, so tests
 * find them again by code text. Several steps make a save fail and check that the form stays open.
 */
#include "editor/admin/promo/CreatePromoDialog.h"
#include "editor/admin/promo/PromoListDialog.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/support/EditorTest.h"
#include "platform/device/Application.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <QDateTime>
#include <QTimeZone>

namespace Taleon::Editor {
namespace {

TEST(PromoFinishDates, TheDayIsReadStrictlyAndEndsAtItsLastSecondCountedAsUtc) {
    // A fixed day keeps the expected results independent of the clock on the machine.
    const QDate today(2027, 3, 10);
    struct Case {
        const char* Text;
        std::variant<int, QString> Expected;
    };
    // Gives the last second of a day in UTC as an int. A 32-bit int ends at 03:14:07 UTC on 19
    // January 2038, so 18/01/2038 is the last day whose end fits, and the table expects the next
    // day to be refused.
    const auto endOf = [](int year, int month, int day) {
        return static_cast<int>(
            QDateTime(QDate(year, month, day), QTime(23, 59, 59), QTimeZone::utc()).toSecsSinceEpoch());
    };
    // Today itself is accepted and yesterday gives #promoTime. A well-formed text whose day or
    // month is too high gives #invalidDateDays, as 31/04 and 29/02/2027 do, while 29/02/2028
    // passes in a leap year. A wrong shape gives #invalidDate, and so does day 00, unlike day 32.
    for (const auto& [text, expected] : {
             Case{" 10/03/2027 ", endOf(2027, 3, 10)},
             Case{"09/03/2027", QString("#promoTime")},
             Case{"31/04/2027", QString("#invalidDateDays")},
             Case{"29/02/2028", endOf(2028, 2, 29)},
             Case{"29/02/2027", QString("#invalidDateDays")},
             Case{"32/05/2027", QString("#invalidDateDays")},
             Case{"01/13/2027", QString("#invalidDateDays")},
             Case{"1/05/2027", QString("#invalidDate")},
             Case{"00/05/2027", QString("#invalidDate")},
             Case{"01/05/999", QString("#invalidDate")},
             Case{"01-05-2027", QString("#invalidDate")},
             Case{"01/05/2027/1", QString("#invalidDate")},
             Case{"19/01/2038", QString("#invalidDate")},
             Case{"18/01/2038", endOf(2038, 1, 18)},
         }) {
        EXPECT_EQ(CreatePromoDialog::ReadFinishDate(text, today), expected) << text;
    }
    // In Russian the day is written with dots, and only so.
    using Read = std::variant<int, QString>;
    // The third argument replaces the default pattern with slashes. The same day written with
    // slashes is then refused as malformed.
    EXPECT_EQ(CreatePromoDialog::ReadFinishDate("29.02.2028", today, "dd.MM.yyyy"), Read(endOf(2028, 2, 29)));
    EXPECT_EQ(CreatePromoDialog::ReadFinishDate("29/02/2028", today, "dd.MM.yyyy"), Read(QString("#invalidDate")));
    // Only the Latin letters and the digit remain: the hyphen, the blank, the underscore and the
    // Cyrillic letter are dropped.
    EXPECT_EQ(CreatePromoDialog::FilterCode("ab-c d_Ё9"), "abcd9");
}

class PromoCodes : public EditorTest {
protected:
    // This fixture has no SetUp: the start as an admin happens here, so a test calls this before
    // it touches the interface. The list is reached through a dropdown inside it, and it is
    // returned once it has at least one row.
    Ref<PromoListDialog> OpenList() {
        StartAs(UserRole::ADMIN);
        WaitFor("PromoButton");
        Tap("PromoButton");
        WaitFor("PromoTypeDropdown");
        const Ref<PromoListDialog> list = Find("PromoTypeDropdown")->GetComponentInParent<PromoListDialog>();
        WaitFor("the listed codes", [list] { return !list->PromoItems.isEmpty(); });
        return list;
    }

    Ref<CreatePromoDialog> OpenCreate() {
        Tap("CreateButton");
        return WaitForDialog<CreatePromoDialog>();
    }

    /// An element of the open create dialog, shown or not.
    static Ref<SceneObject> Part(const QString& name) {
        // The list has a PromoTypeDropdown of its own, so the search is confined to the newest
        // create dialog. That dialog must be open, since the result is used without a check.
        return Dialogs()->GetNewestOpenDialog<CreatePromoDialog>()->Owner()->FindDescendant(name);
    }
    static Ref<NumericInput> Number(const QString& name) { return Part(name)->GetComponent<NumericInput>(); }
    static void SetText(const QString& input, const QString& text) {
        Part(input)->GetComponent<InputField>()->SetText(text);
    }
    // Counts from the local date. The C locale keeps the digits and slashes the same whatever
    // language the machine uses, in the form that the date field reads.
    static QString DateIn(int days) { return QLocale::c().toString(QDate::currentDate().addDays(days), "dd/MM/yyyy"); }
    static void Choose(const Ref<Dropdown>& dropdown, const QString& key) {
        // The key is set before the handler runs, because the handler is passed the index that
        // belongs to that key.
        dropdown->SetValue(key);
        dropdown->OnDropdownValueChanged(dropdown->ValueIndex(), key);
    }

    // The text is checked while the alert is still up. Waiting for it to close keeps the next call
    // from matching the same alert.
    void CloseAlert(const QString& key) {
        WaitForDialog<Alert>();
        EXPECT_TRUE(Shows(Translate(key))) << key.toStdString();
        Tap("OkButton");
        WaitUntilClosed<Alert>();
    }

    /// The day of creation that a row shows.
    static QString CreatedOn(const Ref<PromoItem>& item) {
        return item->Owner()->FindDescendant("DateStartText")->GetComponent<UILabel>()->Text();
    }

    static QStringList Shown(const Ref<PromoListDialog>& list) {
        QStringList codes;
        for (const Ref<PromoItem>& item : list->PromoItems) {
            codes << item->PromoCodeText();
        }
        return codes;
    }
};

TEST_F(PromoCodes, TwentyCreatedCodesAreTheWholeListAndACopiedOneStaysTinted) {
    const Ref<PromoListDialog> list = OpenList();
    // This is the starting state: WELCOME is listed now, so its absence after the creation shows
    // that the new codes replaced the list.
    EXPECT_TRUE(Shown(list).contains("WELCOME"));
    // A code of the server's rules was never created by anyone: its row shows no day rather than 1970.
    for (const Ref<PromoItem>& item : list->PromoItems) {
        EXPECT_EQ(CreatedOn(item), "") << item->PromoCodeText().toStdString();
    }
    Step(SETTLE_SECONDS);
    Shot("PromoCodeList");
    const Ref<CreatePromoDialog> form = OpenCreate();
    Number("pfDiamondsInput")->SetValue(5);
    SetText("pfDateInput", DateIn(3));
    // The tries lie on both sides of the allowed range: 21 is one too many, 0 is too few, and each
    // has its own alert. Neither may reach the server, while 20 further down is accepted.
    Number("pfCountInput")->SetValue(21);
    Tap("SaveButton");
    CloseAlert("#promoMaxCount");
    Number("pfCountInput")->SetValue(0);
    Tap("SaveButton");
    CloseAlert("#promoCount");
    EXPECT_EQ(Server().Count("editor-api/promo/create"), 0);

    Number("pfCountInput")->SetValue(20);
    // The handler is called twice directly with no wait in between, so the second call comes while
    // the first creation is still under way.
    form->OnCreateClick();
    form->OnCreateClick();
    CloseAlert("#promoSuccess");
    WaitUntilClosed<CreatePromoDialog>();
    EXPECT_EQ(Server().Count("editor-api/promo/create"), 1) << "a second click while creating does nothing";
    const StandIn::Json sent = Server().Requests("editor-api/promo/create")[0].Params;
    EXPECT_EQ(sent["count"], "20");
    EXPECT_EQ(sent["diamonds"], "5");
    // No code of one's own was typed, so the request carries an empty promo, and the codes come
    // back from the server.
    EXPECT_EQ(sent["promo"], "");
    WaitFor("the twenty rows", [list] { return list->PromoItems.size() == 20; });
    // The expected day is today in UTC, not the local date that DateIn uses. The two can differ
    // around midnight.
    EXPECT_EQ(CreatedOn(list->PromoItems.front()),
              QLocale::c().toString(QDateTime::currentDateTimeUtc().date(), "dd/MM/yyyy"))
        << "the list writes a day as its form asks for one";
    EXPECT_EQ(list->Codes().size(), 20);
    EXPECT_FALSE(Shown(list).contains("WELCOME"));
    EXPECT_FALSE(Log().contains(list->Codes()[0].Promo)) << "the log counts the codes and never names them";

    Step(SETTLE_SECONDS);
    const Ref<PromoItem> row = list->PromoItems[1];
    // The text is kept because the filter choice below rebuilds the rows. The copied code is then
    // looked up by this text, and the new row must still be marked as selected.
    const QString code = row->PromoCodeText();
    Tap(row->Owner()->FindDescendant("CopyButton"));
    EXPECT_EQ(Application::Clipboard(), code);
    Choose(Find("PromoTypeDropdown")->GetComponent<Dropdown>(), "SPECIAL");
    WaitFor("the rebuilt rows", [list] { return list->PromoItems.size() == 20; });
    const auto copied = std::ranges::find(list->PromoItems, code, &PromoItem::PromoCodeText);
    ASSERT_NE(copied, list->PromoItems.end());
    EXPECT_TRUE((*copied)->Selected());
    EXPECT_EQ((*copied)->Owner()->FindDescendant("Background")->GetComponent<Image>()->Color(), QColor("#C5EAEE"));
    Shot("PromoCodeCopied");

    // The list holds only the twenty new codes, which finish three days from now, so the filter
    // for inactive ones must leave it empty.
    Choose(Find("PromoStateDropdown")->GetComponent<Dropdown>(), "NOT_ACTIVE");
    WaitFor("no expired rows", [list] { return list->PromoItems.isEmpty(); });
}

TEST_F(PromoCodes, AnEditedCodeKeepsItsNewValuesAfterAFilterChange) {
    const Ref<PromoListDialog> list = OpenList();
    const auto welcome = std::ranges::find(list->PromoItems, QString("WELCOME"), &PromoItem::PromoCodeText);
    ASSERT_NE(welcome, list->PromoItems.end());
    Tap((*welcome)->Owner()->FindDescendant("EditButton"));
    const Ref<CreatePromoDialog> form = WaitForDialog<CreatePromoDialog>();
    EXPECT_TRUE(form->IsEdit());
    EXPECT_TRUE(Shows(Translate("#promoEdit")));
    EXPECT_EQ(Number("pfDiamondsInput")->Value(), 50);
    // An edit cannot turn the code into another one: the toggle for an own code is hidden. The
    // request therefore names the existing code, and it carries no count.
    EXPECT_FALSE(Part("YourPromocodeToggle")->IsActiveSelf());
    Number("pfLimitInput")->SetValue(7);
    SetText("pfDateInput", DateIn(10));
    Tap("SaveButton");
    WaitUntilClosed<CreatePromoDialog>();
    EXPECT_EQ(Server().Last("editor-api/promo/edit").Param("promo"), "WELCOME");
    EXPECT_FALSE(Server().Last("editor-api/promo/edit").Params.contains("count"));

    Choose(Find("PromoDateDropdown")->GetComponent<Dropdown>(), "BY_FINISH_DATE");
    // The row is looked up anew on each poll, since the filter choice rebuilds the list. The check
    // against end() comes first because WELCOME may be absent for a moment.
    WaitFor("the edited row", [list] {
        const auto row = std::ranges::find(list->PromoItems, QString("WELCOME"), &PromoItem::PromoCodeText);
        return row != list->PromoItems.end() && (*row)->Code().Limit == 7;
    });
    // The new limit has to be in the list's own codes as well, not just in the row that shows it.
    EXPECT_EQ(std::ranges::find(list->Codes(), QString("WELCOME"), &PromoCode::Promo)->Limit, 7);
}

TEST_F(PromoCodes, AnOwnCodeIsFilteredAsTypedAndADuplicateOrAnUnsavedEditKeepsTheForm) {
    const Ref<PromoListDialog> list = OpenList();
    const Ref<CreatePromoDialog> form = OpenCreate();
    Choose(Part("PromoTypeDropdown")->GetComponent<Dropdown>(), "CHOICEPASS");
    SetText("pfDateInput", DateIn(0));
    // A book is entered on purpose: the field must read 0 after the save, and the award sent must
    // have bookId 0.
    Number("CPBookIdInput")->SetValue(2);
    Part("YourPromocodeToggle")->GetComponent<Toggle>()->SetIsOn(true);
    // The field filters its text as soon as it is set, so "we l-c" loses the blank and the hyphen
    // and becomes "welc".
    SetText("pfYourPromocodeInput", "we l-c");
    EXPECT_EQ(Part("pfYourPromocodeInput")->GetComponent<InputField>()->Text(), "welc");
    SetText("pfYourPromocodeInput", "wel");
    Tap("SaveButton");
    CloseAlert("#promoLength");
    // The stored code is WELCOME in capitals, so the duplicate answer shows that letter case does
    // not make a code different.
    SetText("pfYourPromocodeInput", "welcome");
    Shot("CreatePromoOwnCode");
    Tap("SaveButton");
    CloseAlert("#promoDuplicate");
    EXPECT_TRUE(HasDialog<CreatePromoDialog>());
    EXPECT_EQ(Number("CPBookIdInput")->Value(), 0) << "a pass for any book has no book";
    // The award travels as JSON text inside a parameter, so it is parsed before the comparison.
    // The dump is compared as a string, which makes the order of the keys count too.
    const StandIn::Json pass =
        StandIn::Json::parse(Server().Last("editor-api/promo/create").Param("awardInfo").toStdString());
    EXPECT_EQ(pass.dump(), R"({"id":0,"playerId":0,"type":0,"bookId":0})");
    Tap(Part("CloseButton"));
    // The typed code goes only once the question is answered.
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitUntilClosed<CreatePromoDialog>();

    // This code is made here and the server does not hold it. Its finish lies 86400 seconds ahead,
    // one day, so that its date does not stop the edit before the server answers.
    PromoCode unknown("NOSUCHCODE", 1, 0, 1, 0, 0, 0, QDateTime::currentSecsSinceEpoch() + 86400);
    Dialogs()->ShowModal<CreatePromoDialog>(Action<QList<PromoCode>>(), std::optional(unknown), Action<PromoCode>());
    WaitForDialog<CreatePromoDialog>();
    Tap("SaveButton");
    CloseAlert("#promoError");
    EXPECT_TRUE(HasDialog<CreatePromoDialog>()) << "an edit that the server did not save keeps the form";
    // The server still holds as many codes as the list, so neither the duplicate nor the unknown
    // code has added one.
    EXPECT_EQ(PostEditorApi("promo/list", EditorToken(UserRole::ADMIN)).Parsed().size(),
              static_cast<std::size_t>(list->Codes().size()));
}

// A code is saved only when the server holds it as it was sent: an answer that names another code, made or edited,
// keeps the form open as typed and the alert says so.
TEST_F(PromoCodes, ACodeIsSavedOnlyWhenTheServerHoldsItAsSent) {
    const Ref<PromoListDialog> list = OpenList();
    StandIn::Json other;
    for (const auto& code : PostEditorApi("promo/list", EditorToken(UserRole::ADMIN)).Parsed()) {
        if (code.at("promo") == "WELCOME") {
            other = code;
        }
    }
    ASSERT_FALSE(other.is_null());
    // The false answer is a real code of the server with only its name changed, so nothing but the
    // name can give it away.
    other["promo"] = "SOMEOTHER";
    // Prepares one false answer for the route, saves, and expects the alert with the form still
    // open and the typed text unchanged. The answer must be set before the tap. It serves a single
    // request, which is why the later save of the same form succeeds.
    const auto notStored = [&](const QString& route, const StandIn::Json& answer, const char* input,
                               const QString& typed) {
        SCOPED_TRACE(route.toStdString());
        Server().Answer(route, answer, 1);
        Tap("SaveButton");
        CloseAlert("#eTextNotStored");
        EXPECT_TRUE(HasDialog<CreatePromoDialog>());
        EXPECT_EQ(Part(input)->GetComponent<InputField>()->Text(), typed);
    };

    const auto welcome = std::ranges::find(list->PromoItems, QString("WELCOME"), &PromoItem::PromoCodeText);
    ASSERT_NE(welcome, list->PromoItems.end());
    Tap((*welcome)->Owner()->FindDescendant("EditButton"));
    WaitForDialog<CreatePromoDialog>();
    SetText("pfDateInput", DateIn(10));
    notStored("editor-api/promo/edit", other, "pfDateInput", DateIn(10));
    Tap(Part("CloseButton"));
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitUntilClosed<CreatePromoDialog>();

    OpenCreate();
    SetText("pfDateInput", DateIn(3));
    Number("pfDiamondsInput")->SetValue(5);
    Part("YourPromocodeToggle")->GetComponent<Toggle>()->SetIsOn(true);
    SetText("pfYourPromocodeInput", "springfree");
    // The answer claims success and no duplicate, yet it lists another code. The success flag
    // alone must not count as saved.
    notStored("editor-api/promo/create", {{"success", true}, {"duplicate", false}, {"promoCodes", {other}}},
              "pfYourPromocodeInput", "springfree");
    // Nothing is typed again here: the form kept its values, and this time the server's own answer
    // lets it close.
    Tap("SaveButton");
    CloseAlert("#promoSuccess");
    WaitUntilClosed<CreatePromoDialog>();
    WaitFor("the new code", [list] { return Shown(list).contains("springfree"); });
}

TEST_F(PromoCodes, ADailyPassCodeOfThirtySixHoursShowsItsHoursAndTheGameRedeemsIt) {
    const Ref<PromoListDialog> list = OpenList();
    const Ref<CreatePromoDialog> form = OpenCreate();
    Choose(Part("PromoTypeDropdown")->GetComponent<Dropdown>(), "DAILYPASS");
    SetText("pfDateInput", DateIn(1));
    // Neither a book nor a shelf life has been entered yet, so this first save must end in the
    // award alert.
    Tap("SaveButton");
    CloseAlert("#promoAward");
    Number("DPBookIdInput")->SetValue(1);
    Number("DPShelfLifeInput")->SetValue(36);
    Tap("SaveButton");
    CloseAlert("#promoSuccess");
    WaitFor("the new row", [list] { return list->PromoItems.size() == 1; });
    // The form takes hours and the award holds seconds: 36 times 3600 is 129600. Opening the code
    // for editing must turn this back into 36.
    EXPECT_EQ(list->PromoItems[0]->Code().AwardInfo, R"({"bookId":1,"shelfLife":129600})");
    EXPECT_TRUE(Shows(Translate("#promoBookOf").replace(":bookId:", "1")));

    Tap(list->PromoItems[0]->Owner()->FindDescendant("EditButton"));
    WaitForDialog<CreatePromoDialog>();
    EXPECT_EQ(Number("DPShelfLifeInput")->Value(), 36);
    EXPECT_EQ(Part("pfDateInput")->GetComponent<InputField>()->Text(), DateIn(1));
    Tap(Part("CloseButton"));

    Server().CreatePlayer("promo-reader");
    // The code is redeemed through the game's route, not an editor one, and the player must be
    // given the same award text that the editor stored.
    const StandIn::Json granted =
        Server().Call("promo/apply", {{"promo", list->PromoItems[0]->PromoCodeText().toStdString()}});
    EXPECT_TRUE(granted["success"]);
    EXPECT_EQ(granted["awardInfo"], R"({"bookId":1,"shelfLife":129600})");
}

} // namespace
} // namespace Taleon::Editor

#include "editor/admin/usermanagement/RewardDialogs.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/support/EditorTest.h"
#include "game/store/choicepass/ChoicePass.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

// The tests also type this id and compare it as the literal "2", so those strings have to change
// along with it.
constexpr int PLAYER = 2;

class UserManagement : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    Ref<CreateIncreaseRewardDialog> OpenRewards() {
        Tap("IncreaseRewardButton");
        return WaitForDialog<CreateIncreaseRewardDialog>();
    }

    Ref<GdprStatusDialog> OpenGdpr() {
        Tap("GdprButton");
        return WaitForDialog<GdprStatusDialog>();
    }

    /// As the user picks an option from the list.
    static void Choose(const QString& dropdown, int index) {
        const Ref<Dropdown> list = Find(dropdown)->GetComponent<Dropdown>();
        list->SetValueIndex(index);
        // Value() is read after the index is set, so the handler gets the new option together with
        // its index.
        list->OnDropdownValueChanged(index, list->Value());
    }

    // Static, so that the captureless Fill lambdas of the grant cases can call it.
    static void SetNumber(const QString& input, int value) {
        Find(input)->GetComponent<NumericInput>()->SetValue(value);
    }
    static void SetText(const QString& input, const QString& text) {
        Find(input)->GetComponent<TextInput>()->SetText(text);
    }

    /// Confirms the grant that the open form describes, and waits for the server to answer it.
    void Grant() {
        Tap("SaveButton");
        WaitForDialog<AcceptRewardDialog>();
        Tap("AcceptButton");
        // The count covers the whole request log, so in a test that has already sent a grant this
        // wait would be met at once. Clear the requests before calling Grant a second time.
        WaitFor("the grant", [this] { return Server().Count("editor-api/userManagement/accrualReward") >= 1; });
        WaitUntilClosed<CreateIncreaseRewardDialog>();
    }
};

TEST_F(UserManagement, ADailyPassGrantReachesThePlayerAsAnAccrualOfTheGame) {
    OpenRewards();
    EXPECT_TRUE(Find("KeysDiamondsContainer"));
    EXPECT_FALSE(Find("DailyPassContainer"));
    // The options are the editor's own words, not the game's texts of the same names (its "#coins" counts coins).
    const auto optionsOf = [](const QString& name) {
        const Ref<Dropdown> list = Find(name)->GetComponent<Dropdown>();
        QStringList texts;
        for (int index = 0; index < list->OptionCount(); ++index) {
            texts << list->GetOptionValue(index);
        }
        return texts;
    };
    // The order matters as much as the words: Choose is given the enum's number as the list index,
    // so "Daily pass" has to stand at index 2, the number that is also expected in the request
    // below.
    EXPECT_EQ(optionsOf("AccrualTypeDropdown"),
              QStringList({"Keys and diamonds", "Coins", "Daily pass", "Choice pass"}));
    SetNumber("PlayerIdInput", PLAYER);
    Choose("AccrualTypeDropdown", static_cast<int>(AccrualType::DAILYPASS));
    EXPECT_FALSE(Find("KeysDiamondsContainer"));
    ASSERT_TRUE(Find("DailyPassContainer"));
    SetNumber("DPBookIdInput", 1);
    SetNumber("DPShelfLifeInput", 24);
    Shot("IncreaseRewardDialog");
    // Grant is not used here, because the confirmation's text has to be read between the two taps.
    Tap("SaveButton");
    WaitForDialog<AcceptRewardDialog>();
    EXPECT_TRUE(Shows(Translate("#dailyPassParams").replace(":bookId:", "1").replace(":shelfLife:", "24")));
    Tap("AcceptButton");
    WaitFor("the grant", [this] { return Server().Count("editor-api/userManagement/accrualReward") == 1; });
    WaitUntilClosed<CreateIncreaseRewardDialog>();

    const auto sent = Server().Last("editor-api/userManagement/accrualReward");
    EXPECT_EQ(sent.Param("playerId"), "2");
    EXPECT_EQ(sent.Param("accrualType"), "2");
    // The shelf life is typed in hours and sent in seconds: 24 * 3600 = 86400. The confirmation
    // above still shows the 24 that was typed.
    EXPECT_EQ(sent.Param("accrualValue"), R"({"bookId":1,"shelfLife":86400})");
    EXPECT_EQ(sent.Param("keysCount"), "0");

    // A grant does not land in the player's passes directly. It waits as an accrual, and the pass
    // is looked for only after the player has taken that accrual by its id.
    const StandIn::Json accruals = Server().Call("currencyAccrual/accruals", {}, PLAYER);
    ASSERT_EQ(accruals.size(), 1u);
    Server().Call("currencyAccrual/takeAccrual", {{"id", accruals[0].at("id")}}, PLAYER);
    const StandIn::Json passes = Server().Player(PLAYER).at("dailyPasses");
    // Stops the test here when there is no pass, since back() on an empty list is undefined.
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(passes.back().at("bookId"), 1);
    EXPECT_EQ(passes.back().at("shelfLife"), 86400);
}

TEST_F(UserManagement, EachKindOfGrantCarriesOnlyItsOwnValues) {
    // Fill types the values of one kind of grant. Keys, Diamonds and Value are the parameters
    // expected in the request, and Params is a text that the confirmation has to show.
    struct Case {
        AccrualType Type;
        std::function<void()> Fill;
        QString Keys, Diamonds, Value, Params;
    };
    const std::vector<Case> cases{
        {AccrualType::KEYS_AND_DIAMONDS, [] { SetNumber("DiamondsInput", 5); }, "3", "5", "", "3"},
        {AccrualType::COINS, [] { SetNumber("CoinsInput", 70); }, "0", "0", "70", "70"},
        // The hidden book of a universal pass is not sent.
        {AccrualType::CHOICEPASS,
         [] {
             // Book 4 is typed while the pass is individual, and then the type goes back to
             // universal. That leaves a 4 behind in the hidden field, and the bookId of 0 expected
             // below shows that it stayed there.
             Choose("CPTypeDropdown", static_cast<int>(ChoicePassType::INDIVIDUAL));
             SetNumber("CPBookIdInput", 4);
             Choose("CPTypeDropdown", static_cast<int>(ChoicePassType::UNIVERSAL));
         },
         "0", "0", R"({"id":0,"playerId":0,"type":0,"bookId":0})", "a choice pass for book: any."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.Type).toStdString());
        // Empties the log, so that waiting for a count of exactly 1 works in each round. The
        // accruals already granted to the player remain.
        Server().ClearRequests();
        OpenRewards();
        SetNumber("PlayerIdInput", PLAYER);
        // Typed in each round before the type is chosen. Only the keys and diamonds case may send
        // this 3; the others have to send "0" although the field was filled.
        SetNumber("KeysInput", 3);
        Choose("AccrualTypeDropdown", static_cast<int>(c.Type));
        Choose("AwardTypeDropdown", static_cast<int>(AwardType::SILENT));
        c.Fill();
        Tap("SaveButton");
        WaitForDialog<AcceptRewardDialog>();
        EXPECT_TRUE(Shows(c.Params));
        Tap("AcceptButton");
        WaitFor("the grant", [this] { return Server().Count("editor-api/userManagement/accrualReward") == 1; });
        WaitUntilClosed<CreateIncreaseRewardDialog>();
        const auto sent = Server().Last("editor-api/userManagement/accrualReward");
        EXPECT_EQ(sent.Param("keysCount"), c.Keys);
        EXPECT_EQ(sent.Param("diamondsCount"), c.Diamonds);
        EXPECT_EQ(sent.Param("accrualValue"), c.Value);
        // A null QString equals an empty one, so where the expected value is "" the comparison
        // above would accept null too. This line demands a value that is present but empty.
        EXPECT_FALSE(sent.Param("accrualValue").isNull());
        EXPECT_EQ(sent.Param("awardType"), "2");
    }
    // One accrual for each of the three cases, as none was taken in between.
    EXPECT_EQ(Server().Call("currencyAccrual/accruals", {}, PLAYER).size(), 3u);
}

TEST_F(UserManagement, CancellingTheConfirmationKeepsTheFormAndARefusedGrantSaysSo) {
    OpenRewards();
    // The server knows no player with this id, so the grant is sent properly and refused in the
    // answer.
    SetNumber("PlayerIdInput", 987654);
    SetNumber("KeysInput", 2);
    Tap("SaveButton");
    WaitForDialog<AcceptRewardDialog>();
    Tap("CancelButton");
    WaitUntilClosed<AcceptRewardDialog>();
    EXPECT_EQ(Find("KeysInput")->GetComponent<NumericInput>()->Value(), 2);
    EXPECT_EQ(Server().Count("editor-api/userManagement/accrualReward"), 0);

    // Sends the form that the cancelling left open. Nothing has been sent so far, so the wait
    // inside Grant is for this request. The form closes even though the grant is refused, and the
    // alert follows.
    Grant();
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#currencyWarning")));
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<Alert>();

    OpenRewards();
    Tap("SaveButton");
    WaitForDialog<AcceptRewardDialog>();
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<AcceptRewardDialog>();
    EXPECT_TRUE(HasDialog<CreateIncreaseRewardDialog>()) << "Escape closes the topmost dialog only";
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<CreateIncreaseRewardDialog>();
}

// Here the request itself fails, where the test above gets a refusal as its answer. Both have to
// end in the same warning.
TEST_F(UserManagement, AFailedGrantRequestIsNotTakenForSuccess) {
    Server().Fail("editor-api/userManagement/accrualReward");
    Allow("Api Request error [userManagement/accrualReward]");
    OpenRewards();
    SetNumber("PlayerIdInput", PLAYER);
    Grant();
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#currencyWarning")));
}

TEST_F(UserManagement, TheDataProtectionStatusIsLookedUpAndSetByAWholeId) {
    OpenGdpr();
    for (const QString& id : {"1 2", "two", ""}) {
        SetText("SearchPanel", id);
        Tap("SearchButton");
        Step(SETTLE_SECONDS);
        EXPECT_TRUE(Shows(Translate("#gdprIsNotValidateId"))) << id.toStdString();
        SetText("EditPanel", id);
        Tap("SaveButton");
        Step(SETTLE_SECONDS);
    }
    // Covers the searches and the saves of all three bad ids: they are turned down in the dialog,
    // before a request is made.
    EXPECT_EQ(Server().Count("editor-api/userManagement/getPlayer"), 0);
    EXPECT_EQ(Server().Count("editor-api/userManagement/updateGdprStatus"), 0);

    // Spaces around an id are accepted, while the space inside "1 2" was refused above.
    SetText("SearchPanel", " 2 ");
    Tap("SearchButton");
    WaitForText(Translate("#gdprPlayerActive"));
    SetText("SearchPanel", "987654");
    Tap("SearchButton");
    WaitForText(Translate("#gdprPlayerNotFound"));
    // The result of the earlier search must not stay on screen beside the new one.
    EXPECT_FALSE(Shows(Translate("#gdprPlayerActive")));

    SetText("EditPanel", "2");
    Choose("StatusTypeDropdown", 1);
    Shot("GdprStatusDialog");
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#gdprPlayerStatusUpdated")));
    EXPECT_EQ(Server().Last("editor-api/userManagement/updateGdprStatus").Param("statusIndex"), "1");
    EXPECT_EQ(Server().Player(PLAYER).at("gdprRemoved"), true);
    Dialogs()->GetNewestOpenDialog<Alert>()->Close();
    WaitUntilClosed<Alert>();

    SetText("SearchPanel", "2");
    Tap("SearchButton");
    WaitForText(Translate("#gdprPlayerRemoved"));
    SetText("EditPanel", "987654");
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#gdprPlayerNotFound")));
    Dialogs()->GetNewestOpenDialog<Alert>()->Close();
    WaitUntilClosed<Alert>();

    // An id looked up or saved is used; one the server did not take is still typed, and closing asks.
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    Tap("NoButton");
    WaitUntilClosed<ConfirmKeeping>();
    // Player 2 was saved above, so this text counts as used and Escape closes the dialog without
    // asking.
    SetText("EditPanel", "2");
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<GdprStatusDialog>();
}

// The id that a search or a save takes is the one it sent: what is typed while the answer is on its way stays typed,
// and closing asks before it goes.
TEST_F(UserManagement, TextTypedWhileASearchOrASaveRunsIsKeptAndAsksBeforeItGoes) {
    OpenGdpr();
    for (const char* field : {"SearchPanel", "EditPanel"}) {
        SCOPED_TRACE(field);
        const bool search = QString(field) == "SearchPanel";
        const char* path =
            search ? "editor-api/userManagement/getPlayer" : "editor-api/userManagement/updateGdprStatus";
        Server().Hang(path);
        SetText(field, "2");
        Tap(search ? "SearchButton" : "SaveButton");
        // The field may change only once the server has the request. Any earlier, and 27 could be
        // the id that is sent.
        WaitFor("the request", [&] { return Server().Count(path) == 1; });
        SetText(field, "27");
        Server().Heal(path);
        if (search) {
            WaitForText(Translate("#gdprPlayerActive"));
        } else {
            WaitForDialog<Alert>();
            Dialogs()->GetNewestOpenDialog<Alert>()->Close();
            WaitUntilClosed<Alert>();
        }
        EXPECT_EQ(Find(field)->GetComponent<InputField>()->Text(), "27");
        PressKey(Qt::Key_Escape);
        WaitForDialog<ConfirmKeeping>();
        Tap("NoButton");
        WaitUntilClosed<ConfirmKeeping>();
        // Puts back the id that the request has used, so that neither the next round nor the last
        // Escape meets unsent text.
        SetText(field, "2");
        Server().ClearRequests();
    }
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<GdprStatusDialog>();
}

TEST_F(UserManagement, OnlyAdministratorsAndContentManagersReachThePlayers) {
    for (const UserRole role : {UserRole::EDITOR, UserRole::REVIEWER, UserRole::LIMITED_EDITOR}) {
        const StandIn::Reply reply =
            PostEditorApi("userManagement/getPlayer", EditorToken(role), {{"playerId", std::to_string(PLAYER)}});
        // A refusal is read from the answer's body. A missing code counts as 0, so an answer that
        // serves the player fails here.
        EXPECT_EQ(reply.Parsed().value("code", 0), 106) << EnumName(role).toStdString();
    }
    const StandIn::Reply reply =
        PostEditorApi("userManagement/getPlayer", EditorToken(UserRole::CM), {{"playerId", std::to_string(PLAYER)}});
    EXPECT_EQ(reply.Parsed().value("id", 0), PLAYER);
}

} // namespace
} // namespace Taleon::Editor

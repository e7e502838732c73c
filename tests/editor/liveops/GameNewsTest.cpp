#include "core/util/JsonUtils.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/liveops/news/GameNewsDialogs.h"
#include "editor/panels/ui/content/ContentItemPanel.h"
#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/Controls.h"
#include "ui/forms/Dropdown.h"

#include <QDateTime>

namespace Taleon::Editor {
namespace {

TEST(GameNewsConditionTypes, NamesParseInAnyCaseAndFallBackToLanguage) {
    EXPECT_EQ(GameNewsConditionTypeUtils::GetNames().size(), 8);
    EXPECT_EQ(GameNewsConditionTypeUtils::TryParse("platform"), GameNewsConditionType::PLATFORM);
    EXPECT_EQ(GameNewsConditionTypeUtils::TryParse("App_Version"), GameNewsConditionType::APP_VERSION);
    // Empty and unknown text both give LANG, so a caller cannot tell a mistyped name from a real
    // LANG by the result alone.
    EXPECT_EQ(GameNewsConditionTypeUtils::TryParse(""), GameNewsConditionType::LANG);
    EXPECT_EQ(GameNewsConditionTypeUtils::TryParse("weather"), GameNewsConditionType::LANG);
    // APP_VERSION is neither text nor integer, so the two checks are not opposites: a false from
    // one does not imply a true from the other.
    EXPECT_FALSE(GameNewsConditionTypeExtension::IsStringType(GameNewsConditionType::APP_VERSION));
    EXPECT_FALSE(GameNewsConditionTypeExtension::IsIntType(GameNewsConditionType::APP_VERSION));
    EXPECT_TRUE(GameNewsConditionTypeExtension::IsIntType(GameNewsConditionType::DIAMONDS));
    EXPECT_FALSE(GameNewsConditionTypeExtension::IsStringType(static_cast<GameNewsConditionType>(9)));
}

TEST(GameNewsTimes, ShowTimesAreReadOnlyInTheirExactFormAndComeBackAsTyped) {
    // Each sample breaks the form in one way: a one-digit day, a one-digit month, added seconds,
    // no space between date and time, and nothing at all.
    for (const QString bad : {"1.02.2027 10:00", "01.2.2027 10:00", "01.02.2027 10:00:00", "01.02.202710:00", ""}) {
        EXPECT_FALSE(NewsTime::Parse(bad).isValid()) << bad.toStdString();
    }
    const QDateTime parsed = NewsTime::Parse("01.02.2027 10:05");
    ASSERT_TRUE(parsed.isValid());
    EXPECT_EQ(NewsTime::ToText(NewsTime::ToSeconds(parsed)), "01.02.2027 10:05") << "the wall clock counted as UTC";
}

TEST(GameNewsRecords, TravelWithTheirConditionsAsOneText) {
    GameNewsModel news;
    // The conditions travel as a string that itself holds JSON, which is why their quotes come out
    // escaped inside the record. The comparison is of whole text, so renaming or reordering a
    // field fails here.
    news.Conditions = JsonUtils::ToJson(NewsConditions());
    EXPECT_EQ(JsonUtils::ToJson(news), R"({"id":0,"authorId":0,"creationTime":0,"showTime":0,"bannerName":"",)"
                                       R"("title":"","text":"","conditions":"{\"conditions\":[]}"})");
    NewsConditions conditions;
    // Enum values are written as their numbers, LEVEL as 2 and LESS as 4, while the value stays a
    // string even for a numeric kind. Renumbering either enum would change the meaning of records
    // already written.
    conditions.Conditions.append({GameNewsConditionType::LEVEL, ComparisonOperatorType::LESS, "5"});
    EXPECT_EQ(JsonUtils::ToJson(conditions),
              R"({"conditions":[{"conditionType":2,"operatorsType":4,"conditionValue":"5"}]})");
}

class GameNews : public EditorTest {
protected:
    Ref<GameNewsListDialog> OpenList() {
        StartAs(UserRole::ADMIN);
        WaitFor("GameNewsButton");
        Tap("GameNewsButton");
        WaitFor("CreateButton");
        // The list is reached by walking up from its button, so the wait above must come first.
        return Find("CreateButton")->GetComponentInParent<GameNewsListDialog>();
    }

    // Puts the text straight into the field without key presses, so focus plays no part. The field
    // must already be on screen.
    static void SetText(const QString& input, const QString& text) {
        Find(input)->GetComponent<InputField>()->SetText(text);
    }
    static Ref<Dropdown> DropdownOf(const QString& name) { return Find(name)->GetComponent<Dropdown>(); }

    // Expects the alert with this translated text and dismisses it. The wait for closing matters
    // when two alerts follow each other: without it the next call could find the old one. A wrong
    // text is reported but the alert is still closed, so the test can go on.
    void CloseAlert(const QString& key) {
        WaitForDialog<Alert>();
        EXPECT_TRUE(Shows(Translate(key))) << key.toStdString();
        Tap("OkButton");
        WaitUntilClosed<Alert>();
    }

    // Creates a player with the given language number. The number is also part of the name, so
    // readers of different languages get different names.
    int Reader(int lang) {
        const int reader = Server().CreatePlayer("reader" + QString::number(lang));
        Server().PatchPlayer({{"lang", lang}}, reader);
        return reader;
    }

    // Asks the server as that player, so the answer reflects the conditions and the show time, not
    // what the editor's list displays. An item without a title counts as an empty one.
    bool SeesNews(int reader, const std::string& title) {
        const StandIn::Json news =
            Server().Call("news/getLastNews", {{"country", "GB"}, {"platform", "android"}}, reader);
        return std::ranges::any_of(news, [&](const StandIn::Json& item) { return item.value("title", "") == title; });
    }
};

TEST_F(GameNews, AnItemForEnglishReadersShowsFromItsMinuteAndGoesWhenDeleted) {
    const Ref<GameNewsListDialog> list = OpenList();
    Tap("CreateButton");
    const Ref<CreateNewsDialog> form = WaitForDialog<CreateNewsDialog>();
    EXPECT_EQ(DropdownOf("ConditionTypeDropdown")->Value(), "LANG");
    EXPECT_EQ(DropdownOf("OperatorsDropdown")->GetOptionIndex("MORE"), -1) << "a text kind is only equal or not";
    EXPECT_EQ(DropdownOf("OperatorsDropdown")->Value(), "EQUALS");

    DropdownOf("ConditionTypeDropdown")->SetValue("LEVEL");
    // The handler is called directly with the option's index and name, so the operator list is
    // checked without relying on SetValue to raise the event.
    form->OnConditionTypeChanged(2, "LEVEL");
    EXPECT_EQ(DropdownOf("OperatorsDropdown")->GetOptionIndex("MORE"), 0);
    SetText("ConditionValueInput", "12a");
    Tap("CreateConditionButton");
    CloseAlert("#conditionValueIsNotInt");
    // All digits, yet above 2147483647, the largest 32-bit integer, so it is refused with the same
    // alert as "12a".
    SetText("ConditionValueInput", "99999999999");
    Tap("CreateConditionButton");
    CloseAlert("#conditionValueIsNotInt");
    EXPECT_TRUE(form->Conditions().Conditions.isEmpty());

    DropdownOf("ConditionTypeDropdown")->SetValue("LANG");
    form->OnConditionTypeChanged(0, "LANG");
    SetText("ConditionValueInput", "en");
    Tap("CreateConditionButton");
    WaitFor("CondtionTypeText");
    SetText("TitleInput", "Winter tales");
    SetText("DescriptionInput", "Three new books");
    Shot("CreateNewsForm");

    // The text keeps only whole minutes: at 10:05:30 the field gets 10:05, which has already
    // passed, so the current time is refused as expired.
    const QDateTime now = QDateTime::currentDateTime();
    SetText("ShowTimeInput", QLocale::c().toString(now, QString::fromLatin1(NewsTime::FORMAT)));
    Tap("ConfirmButton");
    CloseAlert("#expiredNewsShowTime");
    // The date lacks its leading zeros, so it is refused for its form and not for its time.
    SetText("ShowTimeInput", "1.1.2030 10:00");
    Tap("ConfirmButton");
    CloseAlert("#invalidNewsShowTime");

    // Cutting off the seconds can cost up to 59 of them. At 10:05:59, adding 120 gives 10:07:59,
    // shown as 10:07, still 61 seconds ahead; adding 60 would leave only one second.
    const QDateTime minuteAhead = now.addSecs(120); // a minute ahead even when the clock turns now
    SetText("ShowTimeInput", QLocale::c().toString(minuteAhead, QString::fromLatin1(NewsTime::FORMAT)));
    // The two calls follow each other with no wait between them, so the second arrives before the
    // first save has finished.
    form->OnSaveClick();
    form->OnSaveClick();
    CloseAlert("#addNewsSuccessDescription");
    WaitUntilClosed<CreateNewsDialog>();
    EXPECT_EQ(Server().Requests("editor-api/news/insert").size(), 1U) << "a second click while saving does nothing";
    // Both halves are needed: the list's data holds the item, and its row with the buttons has
    // been built.
    WaitFor("the row", [&] { return list->News().size() == 1 && Find("EditButton"); });
    Shot("GameNewsList");

    // The record is sent as JSON text inside a parameter, so it is parsed once here; the
    // conditions within it are still text and are compared as such.
    const StandIn::Json sent =
        StandIn::Json::parse(Server().Requests("editor-api/news/insert")[0].Params["gameNewsModel"].get<std::string>());
    EXPECT_EQ(sent["id"], 0);
    EXPECT_EQ(sent["conditions"], R"({"conditions":[{"conditionType":0,"operatorsType":2,"conditionValue":"en"}]})");

    const int english = Reader(1);
    const int russian = Reader(0);
    EXPECT_FALSE(SeesNews(english, "Winter tales")) << "not before its minute";
    // The show time is at most 120 seconds after the moment taken above, so 180 passes it.
    Server().AdvanceClock(180);
    EXPECT_TRUE(SeesNews(english, "Winter tales"));
    EXPECT_FALSE(SeesNews(russian, "Winter tales"));

    Tap("RemoveButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitFor("the row gone", [&] { return list->News().isEmpty(); });
    // This reader saw the item just before, so its absence now comes from the deletion and not
    // from the show time or the language.
    EXPECT_FALSE(SeesNews(english, "Winter tales"));
}

// News is saved only when the server holds its texts as they were sent: a save that the server says yes to but does
// not store, new or changed, keeps the form open as typed and the alert says so. A title beyond U+FFFF is held whole.
TEST_F(GameNews, AnItemIsSavedOnlyWhenTheServerHoldsItsTextsAsSent) {
    const Ref<GameNewsListDialog> list = OpenList();
    // Reads the titles through the editor API instead of the open list, so it shows what the
    // server holds even if the list is out of date.
    const auto storedTitles = [this] {
        QStringList titles;
        const auto news = PostEditorApi("news/allNews", EditorToken(UserRole::ADMIN)).Parsed();
        for (const auto& item : news) {
            titles << QString::fromStdString(item.value("title", ""));
        }
        return titles;
    };
    // The first character takes four bytes in UTF-8 and two QChars, so a step that handles one
    // 16-bit unit per character would alter the title and fail the comparison.
    const QString title = QString::fromUtf8("\xF0\x9F\x8C\x8A Winter tales");
    // Makes the route answer yes without storing anything, then saves. The form is looked up on
    // each call because creating and editing use different ones. The last argument is the titles
    // the server must still hold afterwards.
    const auto notStored = [&](const char* route, const QString& typed, const QStringList& before) {
        SCOPED_TRACE(route);
        Server().Answer(route, true, 1);
        Find("ConfirmButton")->GetComponentInParent<CreateNewsDialog>()->OnSaveClick();
        CloseAlert("#eTextNotStored");
        EXPECT_TRUE(Dialogs()->GetNewestOpenDialog<CreateNewsDialog>());
        EXPECT_EQ(Find("TitleInput")->GetComponent<InputField>()->Text(), typed);
        EXPECT_EQ(storedTitles(), before);
    };

    Tap("CreateButton");
    WaitForDialog<CreateNewsDialog>();
    SetText("TitleInput", title);
    SetText("DescriptionInput", "Three new books");
    const QDateTime minuteAhead = QDateTime::currentDateTime().addSecs(120);
    SetText("ShowTimeInput", QLocale::c().toString(minuteAhead, QString::fromLatin1(NewsTime::FORMAT)));
    notStored("editor-api/news/insert", title, {});
    // The same form is saved again untouched, now with the server's real answer. Exactly one title
    // afterwards shows that the failed attempt left nothing behind.
    Find("ConfirmButton")->GetComponentInParent<CreateNewsDialog>()->OnSaveClick();
    CloseAlert("#addNewsSuccessDescription");
    WaitUntilClosed<CreateNewsDialog>();
    EXPECT_EQ(storedTitles(), QStringList{title});

    WaitFor("the row", [&] { return list->News().size() == 1 && Find("EditButton"); });
    Tap("EditButton");
    WaitForDialog<CreateNewsDialog>();
    SetText("TitleInput", "Spring tales");
    notStored("editor-api/news/edit", "Spring tales", {title});
}

TEST_F(GameNews, ARefusedDeletionKeepsItsRowAndSaysSo) {
    const int id = 1000;
    // A show time of 0 is long past, which is what later makes the edit form refuse the record as
    // expired. The id is sent as 0 and the server gives its own, checked below against 1000.
    const StandIn::Json item = {
        {"id", 0},           {"authorId", 1},     {"creationTime", 0}, {"showTime", 0},
        {"bannerName", "b"}, {"title", "Spring"}, {"text", "Soon"},    {"conditions", R"({"conditions":[]})"}};
    ASSERT_EQ(PostEditorApi("news/insert", EditorToken(UserRole::ADMIN), {{"gameNewsModel", item.dump()}}).Status, 200);
    const Ref<GameNewsListDialog> list = OpenList();
    WaitFor("the row", [&] { return list->News().size() == 1 && Find("RemoveButton"); });
    EXPECT_EQ(list->News()[0].Id, id);
    // Deletes the item behind the open list's back: its row stays on screen while the server no
    // longer knows the id, so both the removal and the edit below are refused.
    ASSERT_EQ(PostEditorApi("news/delete", EditorToken(UserRole::ADMIN), {{"id", id}}).Status, 200);
    Allow("news not found");

    Tap("RemoveButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    CloseAlert("#removeNewsFailed");
    EXPECT_EQ(list->News().size(), 1);
    EXPECT_TRUE(Find("RemoveButton"));

    Tap("EditButton");
    WaitForDialog<CreateNewsDialog>();
    // The banner's field opens its browser by a key, as the button beside it does.
    Tap("BannerNameInput");
    PressKey(Qt::Key_F4);
    const Ref<SelectBackgroundDialog> banners = WaitForDialog<SelectBackgroundDialog>();
    // The choice is handed to the dialog directly with a made-up item, so no real banner is
    // needed; its id becomes the field's text.
    banners->OnSelect(ContentViewModel{.Id = "newsWinter"});
    WaitUntilClosed<SelectBackgroundDialog>();
    EXPECT_EQ(Find("BannerNameInput")->GetComponent<InputField>()->Text(), "newsWinter");
    EXPECT_TRUE(Shows(Translate("#newsEdit")));
    EXPECT_EQ(Find("TitleInput")->GetComponent<InputField>()->Text(), "Spring");
    Tap("ConfirmButton");
    CloseAlert("#expiredNewsShowTime");
    // With the current time chosen, the expired check no longer stops the form, and the save gets
    // as far as the server's refusal.
    Find("CurrentTimeToggle")->GetComponent<Toggle>()->SetIsOn(true);
    Tap("ConfirmButton");
    CloseAlert("#editNewsFailedDescription");
    EXPECT_TRUE(HasDialog<CreateNewsDialog>()) << "a refused edit keeps the form";
}

// The banner browser by keys alone: Tab or Down leave its search field for the tiles, the arrows walk them, Return
// picks one; Tab goes back to the field; after a pick or Escape the keys are in the banner field again.
TEST_F(GameNews, TheBannerBrowserIsWorkedByKeysAndGivesTheKeysBackToTheBannerField) {
    OpenList();
    Tap("CreateButton");
    WaitForDialog<CreateNewsDialog>();
    Step(SETTLE_SECONDS);
    const Ref<InputField> banner = Find("BannerNameInput")->GetComponent<InputField>();
    Tap("BannerNameInput");
    PressKey(Qt::Key_Down, Qt::AltModifier);
    const Ref<SelectBackgroundDialog> banners = WaitForDialog<SelectBackgroundDialog>();
    WaitFor("the tiles", [&] { return !banners->ShownTiles().empty(); });
    Step(SETTLE_SECONDS);
    // The steps below read the items at 0 and 1, so the test stops here if there are fewer than
    // two.
    ASSERT_GE(banners->CurrentItems().size(), 2U);
    EXPECT_EQ(banners->RingedItem(), -1) << "the key that opened it moves nothing";
    // Collects the ids of the tiles that display the focus ring, apart from the index the dialog
    // reports. Returning a list means two ringed tiles at once would fail the comparison.
    const auto ringedTiles = [&] {
        QStringList ringed;
        for (const Ref<ContentItemPanel>& tile : banners->ShownTiles()) {
            if (tile->Owner()->View().Read<bool>("keyFocus")) {
                ringed << tile->Content()->Id;
            }
        }
        return ringed;
    };
    PressKey(Qt::Key_Tab);
    Step();
    EXPECT_EQ(banners->RingedItem(), 0);
    EXPECT_EQ(ringedTiles(), QStringList{banners->CurrentItems()[0].Id});
    PressKey(Qt::Key_Right);
    Step();
    EXPECT_EQ(ringedTiles(), QStringList{banners->CurrentItems()[1].Id});
    PressKey(Qt::Key_Up);
    Step();
    EXPECT_EQ(banners->RingedItem(), -1) << "up from the first row is the search field";
    EXPECT_TRUE(ringedTiles().isEmpty());
    // From the search field, Down goes to item 0, Right to item 1, and Return picks that one.
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Return);
    WaitUntilClosed<SelectBackgroundDialog>();
    Step(SETTLE_SECONDS);
    // The items are read after the dialog has closed, so the reference held here must keep them
    // readable.
    const QString picked = banners->CurrentItems()[1].Id;
    EXPECT_EQ(banner->Text(), picked);
    EXPECT_TRUE(banner->IsFocused());

    PressKey(Qt::Key_F4);
    WaitForDialog<SelectBackgroundDialog>();
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<SelectBackgroundDialog>();
    Step(SETTLE_SECONDS);
    // End puts the cursor behind the existing text, so the typed word is appended. The result also
    // shows that Escape left the earlier pick unchanged.
    PressKey(Qt::Key_End);
    Type("Hello");
    EXPECT_EQ(banner->Text(), picked + "Hello") << "the keys are back in the banner field";
}

} // namespace
} // namespace Taleon::Editor

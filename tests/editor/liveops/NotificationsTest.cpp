/*
 * Checks mass notifications twice: as JSON from the builder, and as a request that the form sends
 * to the test server. The form tests share a fixture that signs in as administrator and opens the
 * create dialog, then fill in fields, save and read both the alerts and the recorded requests. A
 * refused or failed save has to leave the dialog open, while a successful one closes it and puts
 * the notification in the list.
 */
#include "core/util/JsonUtils.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/liveops/notifications/NotificationScreens.h"
#include "editor/support/EditorTest.h"
#include "platform/scene/Controls.h"
#include "ui/forms/Dropdown.h"

namespace Taleon::Editor {
namespace {

TEST(MassNotifications, TravelWithTheirFiltersInOrderAndAnEmptyAdminValue) {
    const MassNotification bare = NotificationBuilder().Locale("ru").Title("").Message("").Build();
    EXPECT_EQ(JsonUtils::ToJson(bare), R"({"locale":"ru","filters":{},"title":"","message":"","createTime":0,)"
                                       R"("ignoreSchedule":false,"massUpdate":false})");
    // Turning the administrator filter on, off and on again has to end in one adminOnly entry with
    // an empty string as its value. It stands after lastVisit, which was set first, and the number
    // 7 travels as the string "7".
    const MassNotification both =
        NotificationBuilder().LastVisit(7).AdminOnly(true).AdminOnly(false).AdminOnly(true).Build();
    EXPECT_EQ(JsonUtils::ToJson(both.Filters), R"({"lastVisit":"7","adminOnly":""})")
        << "the builder keeps the order in which filters were set";
}

class Notifications : public EditorTest {
protected:
    void OpenForm() {
        StartAs(UserRole::ADMIN);
        WaitFor("NotificationButton");
        Tap("NotificationButton");
        WaitForScreen<NotificationScreen>();
        WaitFor("CreateButton");
        Tap("CreateButton");
        WaitForDialog<CreateNotificationDialog>();
    }

    static void SetText(const QString& input, const QString& text) {
        Find(input)->GetComponent<InputField>()->SetText(text);
    }
};

TEST_F(Notifications, ANotificationForAdministratorsReachesTheServerAndHeadsTheList) {
    OpenForm();
    EXPECT_EQ(Find("LocaleDropdown")->GetComponent<Dropdown>()->Value(), "ru");
    EXPECT_FALSE(Find("LastVisitInput")->GetComponent<InputField>()->IsInteractable());
    // Text set while the input is still locked is only a starting value; "x7" replaces it once the
    // checkbox has been tapped.
    SetText("LastVisitInput", "3");
    Find("LocaleDropdown")->GetComponent<Dropdown>()->SetValue("en");
    Tap("AdminCheckbox");
    Tap("MassUpdateCheckbox");
    Tap("LastVisitCheckbox");
    SetText("LastVisitInput", "x7");
    Allow("no whole number");
    SetText("TitleInput", "Back soon?");
    SetText("DescriptionInput", "A new chapter waits");
    Tap("SaveButton");
    Step(SETTLE_SECONDS);
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#notificationLastVisitNotWhole"))) << "the author is told why nothing was sent";
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<CreateNotificationDialog>()) << "a last visit that is no number sends nothing";
    // With no request recorded here, the count of one further down can only come from the second
    // save.
    EXPECT_TRUE(Server().Requests("editor-api/massnotification/schedule").empty());

    SetText("LastVisitInput", "7");
    Shot("CreateNotification");
    Tap("SaveButton");
    WaitUntilClosed<CreateNotificationDialog>();
    // An assertion rather than an expectation, because the next statement indexes the first
    // request.
    ASSERT_EQ(Server().Requests("editor-api/massnotification/schedule").size(), 1U);
    // The JSON is compared as a whole string, so key order counts: adminOnly stands before
    // lastVisit.
    EXPECT_EQ(Server().Requests("editor-api/massnotification/schedule")[0].Params["notification"],
              R"({"locale":"en","filters":{"adminOnly":"","lastVisit":"7"},"title":"Back soon?",)"
              R"("message":"A new chapter waits","createTime":0,"ignoreSchedule":false,"massUpdate":true})");
    WaitForText("[Back soon?]");
    EXPECT_EQ(FindAll("IndexText")[0]->GetComponent<UILabel>()->Text(), "1.");
    Shot("Notifications");
}

TEST_F(Notifications, AFailedScheduleKeepsTheFormAndSaysSo) {
    OpenForm();
    // The failure has to be set up before the save, since the request goes out on that tap.
    Server().Fail("editor-api/massnotification/schedule");
    Allow("massnotification/schedule");
    SetText("TitleInput", "Hello");
    Tap("SaveButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#notificationScheduleFailed")));
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    EXPECT_TRUE(HasDialog<CreateNotificationDialog>());
    // No numbered row means that the failed notification was not added to the list.
    EXPECT_TRUE(FindAll("IndexText").empty());

    // The form still holds the title, so closing it asks first; Yes discards it and leaves the
    // notification screen, from which Back leads to the books.
    Tap("CloseButton");
    WaitForDialog<ConfirmKeeping>();
    Tap("YesButton");
    WaitUntilClosed<CreateNotificationDialog>();
    Tap("BackButton");
    EXPECT_TRUE(WaitForScreen<BookScreen>());
}

} // namespace
} // namespace Taleon::Editor

/*
 * Checks the editor's top panel through the running scene: which buttons each role finds, how the
 * translation icon follows published events, what the buttons' callbacks do, and how the user's
 * menu and profile dialog open and close. Each test first starts the editor under a role and then
 * finds objects by name, so those names are part of what is tested. Events and input are followed
 * by steps or waits wherever the scene needs time to catch up.
 */
#include "editor/base/ui/TopPanel.h"
#include "core/events/MessageBus.h"
#include "core/events/TranslationGptProcessEvent.h"
#include "editor/base/ui/DropPanel.h"
#include "editor/base/ui/ProfileDialog.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/support/EditorTest.h"
#include "platform/animation/Animator.h"

namespace Taleon::Editor {
namespace {

class TopPanelRoles : public EditorTest, public testing::WithParamInterface<UserRole> {};

TEST_P(TopPanelRoles, OnTheBookListAdministratorsAndContentManagersAloneSeeTheTools) {
    StartAs(GetParam());
    const bool administers = GetParam() == UserRole::ADMIN || GetParam() == UserRole::CM;
    for (const QString& button : TopPanel::ADMIN_BUTTONS) {
        // For the other roles the buttons have to be missing from the scene, not merely disabled.
        EXPECT_EQ(bool(Find(button)), administers) << button.toStdString();
    }
    for (const QString& button : TopPanel::CONTENT_BUTTONS) {
        EXPECT_TRUE(IsReachable(Find(button))) << button.toStdString();
    }
    EXPECT_FALSE(Find("BackButton"));
    // The machine-translation tool runs on this platform.
    EXPECT_TRUE(IsReachable(Find("GptButton")));
    // The role is part of the picture's name, so the five runs do not overwrite one another.
    Shot("TopPanel" + EnumName(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, TopPanelRoles,
                         testing::Values(UserRole::ADMIN, UserRole::REVIEWER, UserRole::CM, UserRole::EDITOR,
                                         UserRole::LIMITED_EDITOR),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

using TopPanelTools = EditorTest;

TEST_F(TopPanelTools, TheMachineTranslationIconPlaysWhatItsProcessesTell) {
    StartAs(UserRole::ADMIN);
    const Ref<Animator> icon = Find("pfTopPanel")->FindDescendant("GptButtonImage")->GetComponent<Animator>();
    // Each topic serves twice, as the message published and as the animator state expected, so the
    // states must bear the topics' names.
    for (const char* topic : {TranslationGptProcessEvent::ADD, TranslationGptProcessEvent::SHOWED}) {
        Get<Publisher<TranslationGptProcessEvent>>()->Publish(topic);
        Step();
        EXPECT_EQ(icon->CurrentStateName(), topic);
    }
}

TEST_F(TopPanelTools, ButtonsWithoutACallbackDoNothingAndTheScreensCallbacksRun) {
    StartAs(UserRole::CM);
    const Ref<TopPanel> panel = Find("pfTopPanel")->GetComponent<TopPanel>();
    // An empty callback must make the tap harmless. The second button then shows that a callback
    // set from outside runs, once for one tap.
    panel->OnRatings = nullptr;
    Tap("RatingsButton");
    int promos = 0;
    panel->OnPromo = [&promos] { ++promos; };
    Tap("PromoButton");
    EXPECT_EQ(promos, 1);
    // Neither tap may have opened a dialog of its own.
    EXPECT_FALSE(Dialogs()->HasAnyDialog());
}

TEST_F(TopPanelTools, TheUsersMenuGoesOnEscapeAndOnAPressElsewhere) {
    StartAs(UserRole::EDITOR);
    const Ref<DropPanel> menu = Find("LoginPanel")->GetComponent<DropPanel>();
    Tap("DropButton");
    ASSERT_TRUE(menu->IsOpened());
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(menu->IsOpened());
    Tap("DropButton");
    // Lets the reopened menu come to rest before the press outside it.
    Step(SETTLE_SECONDS);
    // The window's bottom left corner, below the books.
    TapAt({20, 20});
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_TRUE(IsScreen<BookScreen>());
}

using Profile = EditorTest;

TEST_F(Profile, ShowsTheNameAndKeepsOnlyAValidAddress) {
    StartAs(UserRole::REVIEWER);
    Tap("DropButton");
    Tap("ProfileButton");
    WaitForDialog<ProfileDialog>();
    EXPECT_TRUE(Shows("Roman"));
    EXPECT_TRUE(Shows("Reviewer"));
    Tap("EmailInput");
    // Ends in a dot, so it is refused and the dialog has to stay open.
    Type("roman@example.");
    Tap("SaveButton");
    WaitForText(Translate("#invalidEmail"));
    PressKey(Qt::Key_Return);
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(HasDialog<ProfileDialog>());
    Tap("EmailInput");
    Type("com");
    PressKey(Qt::Key_Return);
    WaitUntilClosed<ProfileDialog>();
    // Opening the profile again shows whether the address was kept beyond the dialog that took it.
    Tap("DropButton");
    Tap("ProfileButton");
    WaitForDialog<ProfileDialog>();
    EXPECT_EQ(Find("EmailInput")->GetComponent<InputField>()->Text(), "roman@example.com");
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<ProfileDialog>();
}

} // namespace
} // namespace Taleon::Editor

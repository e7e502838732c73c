#include "editor/app/login/LoginDialog.h"
#include "editor/app/login/LoginScreen.h"
#include "editor/app/login/LogoPanel.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/support/EditorTest.h"

namespace Taleon::Editor {
namespace {

using StartUp = EditorTest;

TEST_F(StartUp, WaitsWhileNoServerAnswersAndGoesOnByItselfOnceItIs) {
    Allow("Downloading config error");
    Allow("Error loading config");
    Allow("FAILED to load");
    Server().Stop();
    Launch();
    Step(3);
    EXPECT_FALSE(HasDialog<LoginDialog>());
    EXPECT_TRUE(Shows("Подготавливаем батон колбасы..."));
    Server().Start();
    WaitForDialog<LoginDialog>();
}

TEST_F(StartUp, AStoppedStartUpSaysWhichStepFailedKeepsThePairAndLogsNobodyIn) {
    StartAs(UserRole::EDITOR);
    Quit();
    Allow("Editor Bootstrap error");
    Allow("Api Request error");
    Allow("load");
    Server().FailHttp("assets/editor/bundles/*", 404);
    Server().FailHttp("mirror/editor/bundles/*", 404);
    Server().ClearRequests();
    Launch();
    WaitForText("LoadEditorBundles", 120);
    EXPECT_TRUE(Shows("Перезапустите редактор"));
    EXPECT_TRUE(Shows("Please start the editor again"));
    Shot("StartUpStopped");
    Step(1);
    EXPECT_FALSE(HasDialog<LoginDialog>());
    EXPECT_EQ(Server().Count("editor-api/*"), 0);
    EXPECT_TRUE(Get<UserService>()->HasAutologin());

    Server().Heal();
    Relaunch();
    WaitForScreen<BookScreen>();
    WaitForText("Egor Editor");
}

TEST_F(StartUp, AHalfFailedLoginStoresThePairThatLoggedInLast) {
    Server().Fail("editor-api/user/current", 501, 1);
    Allow("Api Request error");
    LaunchToLogin();
    LogInExpectingFailure(UserRole::EDITOR);
    EXPECT_FALSE(Get<UserService>()->IsLoggedIn());
    PressKey(Qt::Key_Return);
    WaitUntilClosed<Alert>();
    for (const char* field : {"LoginInput", "PassInput"}) {
        Find(field)->GetComponent<InputField>()->SetText({});
    }
    LogIn(UserRole::ADMIN);
    Relaunch();
    WaitForScreen<BookScreen>();
    WaitForText("Anna Admin");
}

TEST_F(StartUp, AFailedAutomaticLoginForgetsThePairAndAsks) {
    StartAs(UserRole::CM);
    Quit();
    Allow("Api Request error");
    Server().Fail("editor-api/auth/login", 105, 1);
    Launch();
    WaitForDialog<LoginDialog>();
    EXPECT_FALSE(Get<UserService>()->HasAutologin());
    EXPECT_FALSE(HasDialog<Alert>());
}

} // namespace
} // namespace Taleon::Editor

#include "editor/app/login/LoginDialog.h"
#include "editor/app/login/LoginScreen.h"
#include "editor/app/login/LogoPanel.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/users/UserService.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/support/EditorTest.h"
#include "support/Zip.h"

namespace Taleon::Editor {
namespace {

using StartUp = EditorTest;

TEST_F(StartUp, WaitsWhileNoServerAnswersAndGoesOnByItselfOnceItIs) {
    Allow("Downloading config error");
    Allow("Error loading config");
    Allow("FAILED to load");
    Server().Stop();
    Launch();
    // Gives the start-up time to run into the stopped server; without it the missing dialog would
    // prove nothing.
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
    // Both sources of the bundles are made to fail, as a working mirror could stand in for the
    // first.
    Server().FailHttp("assets/editor/bundles/*", 404);
    Server().FailHttp("mirror/editor/bundles/*", 404);
    // Forgets the first session's requests, so that the count of 0 below speaks of the second
    // launch alone.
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

    // With the faults gone, the kept pair logs in without a dialog.
    Server().Heal();
    Relaunch();
    WaitForScreen<BookScreen>();
    WaitForText("Egor Editor");
}

TEST_F(StartUp, ABundleOfTheGameThatCannotBeReadIsLeftOutNamedAndTheAuthorLogsIn) {
    Allow("evil");
    Server().AddBundle("evilname", Zip({{"../x", "x"}}));
    // The archive does have an entry '0', but one given a target path instead of contents, and the
    // expected reason still calls the file missing.
    Server().AddBundle("evillink", Zip({{"index.json", R"({"format":1,"name":"evillink","assets":[)"
                                                       R"({"file":"0","path":"a","type":"text"}]})"},
                                        {"0", {}, 1, "/etc/passwd"}}));
    Launch();
    WaitForDialog<Alert>(120);
    Step(0.3);
    // The reason must reach both the author's alert and the log.
    const std::string logged = AllowedProblems().join('\n').toStdString();
    for (const auto& [name, reason] :
         {std::pair{"evilname", "unsafe file name '../x'"}, {"evillink", "the index names the missing file '0'"}}) {
        EXPECT_TRUE(Shows(QString("«%1» (%2)").arg(name, reason))) << name;
        EXPECT_THAT(
            logged,
            testing::HasSubstr(QString("The bundle '%1' is refused and left out: %2").arg(name, reason).toStdString()));
    }
    Shot("StartUpLeftOutBundles");
    PressKey(Qt::Key_Return);
    WaitForDialog<LoginDialog>();
    LogIn(UserRole::EDITOR);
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
    // The fields are emptied of the first user's pair before the second is entered.
    for (const char* field : {"LoginInput", "PassInput"}) {
        Find(field)->GetComponent<InputField>()->SetText({});
    }
    LogIn(UserRole::ADMIN);
    // Nobody types a pair after this, so the name shown reveals whose was stored.
    Relaunch();
    WaitForScreen<BookScreen>();
    WaitForText("Anna Admin");
}

TEST_F(StartUp, AFailedAutomaticLoginForgetsThePairAndAsks) {
    StartAs(UserRole::CM);
    Quit();
    Allow("Api Request error");
    // Refuses the automatic login once; the pair must then be gone, with the dialog shown and no
    // alert.
    Server().Fail("editor-api/auth/login", 105, 1);
    Launch();
    WaitForDialog<LoginDialog>();
    EXPECT_FALSE(Get<UserService>()->HasAutologin());
    EXPECT_FALSE(HasDialog<Alert>());
}

} // namespace
} // namespace Taleon::Editor

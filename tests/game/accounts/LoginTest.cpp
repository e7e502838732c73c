/*
 * Follows an account through the first start, a relaunch, refusals and a move between storages,
 * checking which requests go out and what is kept where. A stored account leads straight to a
 * login, while a start without one authenticates the device and registers it if it is unknown.
 * Tests that depend on a stored account or a server setting at the start put it in place before
 * launching.
 */
#include "core/api/ApiClient.h"
#include "core/api/ApiException.h"
#include "game/accounts/AccountsTest.h"
#include "game/accounts/auth/AuthService.h"
#include "game/accounts/auth/UserSelectDialog.h"
#include "game/accounts/library/IAuthFacade.h"
#include "game/accounts/model/AuthExceptions.h"
#include "platform/storage/Files.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon {

namespace {

using enum AccountType;

using Login = AccountsTest;

TEST_F(Login, TheFirstStartRegistersAndTheSecondOnlyLogsIn) {
    StartAsNewReader();
    EXPECT_EQ(Server().Paths("auth/*"), QStringList({"auth/authenticate", "auth/register", "auth/hasBindedFacebook"}));
    // The MD5 of "phone_standin".
    EXPECT_EQ(Server().Last("auth/register").Param("deviceToken"), "330fc43d8ed64c1e4eb93d473ec6cf54");
    const AuthUser user = StoredUser();
    EXPECT_EQ(ProtectedStorage::Get("login"),
              QString(R"({"Id":"%1","Login":"%2","Password":"%3"})").arg(user.Id, user.Login, user.Password));
    // The stored list holds the types as numbers, and 1 is the device.
    EXPECT_EQ(StoredSettings::GetString("accountTypes"), "[1]");

    Server().ClearRequests();
    Relaunch();
    EXPECT_EQ(Server().Paths("auth/*"), QStringList({"auth/login", "auth/hasBindedFacebook"}));
    EXPECT_EQ(StoredUser(), user);
}

TEST_F(Login, SecretsReachNeitherTheLogNorThePlainFiles) {
    StartAtHome();
    const auto attach = Get<IAuthFacade>()->Attach(FACEBOOK);
    Tap("SignInAsReader");
    Await(attach);
    // The relaunch adds a login with the stored password, so the log and files examined below
    // cover that path too.
    Relaunch();

    const QString facebookToken =
        QString::fromStdString(JsonValue::parse(ProtectedStorage::Get("facebookToken")->toStdString())["Token"]);
    const auto pair = Get<ApiClient>()->TokenPair();
    QString plain = Log();
    QString everything;
    for (const QFileInfo& file : QDir(DataDir()).entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString text = Files::ReadAll(file.filePath());
        everything += text;
        // The file that mentions the Facebook token is taken for the protected storage and kept
        // out of the plain text. The two assertions below guard this: the plain settings must not
        // hold that key, and the collected text must include the settings.
        plain += text.contains("facebookToken") ? "" : text;
    }
    ASSERT_FALSE(StoredSettings::HasKey("facebookToken"));
    ASSERT_TRUE(plain.contains("accountTypes"));
    for (const QString& secret : {StoredUser().Password, facebookToken, Server().Last("auth/attach").Param("token")}) {
        EXPECT_FALSE(plain.contains(secret));
    }
    // Session tokens may not be written to any of these files, the protected one included.
    for (const QString& token : {pair->AccessToken, pair->RefreshToken}) {
        EXPECT_FALSE((plain + everything).contains(token));
    }
}

TEST_F(Login, OnlyARefusalFallsBackToTheDevice) {
    StartAtHome();
    Allow("auth/login");
    Allow("api request failed");
    const int device = PlayerId();
    const AuthUser veteran{"2", "2", "veteran"};

    Get<AuthUserService>()->SaveAuthUser(veteran);
    Server().FailHttp("auth/login");
    EXPECT_THROW(Await(Get<AuthService>()->Login()), ApiException);
    // The HTTP failure lasts until it is healed, while the failures set with a count of 1 end by
    // themselves.
    Server().Heal();
    Server().Fail("auth/login", ApiErrorCodes::INTERNAL, 1);
    EXPECT_THROW(Await(Get<AuthService>()->Login()), ApiException);
    EXPECT_EQ(StoredUser(), veteran);

    Server().Fail("auth/login", ApiErrorCodes::INVALID_LOGIN_OR_PASS, 1);
    // Wrong credentials are the one failure here that ends in the device's own player; the two
    // before left the veteran stored.
    Await(Get<AuthService>()->Login());
    EXPECT_EQ(StoredUser().Id.toInt(), device);

    // The same fallback, this time from a password that the server itself turns down and not from
    // a prepared answer.
    Get<AuthUserService>()->SaveAuthUser({"2", "2", "wrong"});
    Await(Get<AuthService>()->Login());
    EXPECT_EQ(StoredUser().Id.toInt(), device);
}

TEST_F(Login, AnAccountLeftInThePlainSettingsMovesToTheProtectedStorage) {
    StoredSettings::SetString("login", R"({"Id":"2","Login":"2","Password":"veteran"})");
    StartAtHome();
    EXPECT_EQ(PlayerId(), StandIn::VETERAN);
    EXPECT_FALSE(StoredSettings::HasKey("login"));

    // Such a device has no list of its providers.
    const auto attach = Get<IAuthFacade>()->Attach(GOOGLE);
    Tap("SignInAsVeteran");
    Await(attach);
    // The list holds just the provider attached now; the device is not added to it.
    EXPECT_EQ(BoundTypes(), Types{GOOGLE});
}

TEST_F(Login, TheTestLoginRegistersThePickedAccount) {
    Server().SetConfig("auth.fakeAuth", "true");
    Launch();
    WaitForDialog<UserSelectDialog>();
    Shot("test-login");
    Tap("User2Button");
    WaitForStartUp();
    EXPECT_EQ(Server().Last("auth/register").Param("accountId"), "2");
    EXPECT_EQ(BoundTypes(), Types{FAKE});
}

TEST_F(Login, ARefusedDetachKeepsTheProviders) {
    StartAtHome();
    Allow("dettach error");
    const auto facade = Get<IAuthFacade>();
    // With the device as the sole provider, detaching it is refused. Facebook is refused next
    // because it is not in the list. Both are decided locally, as the request count of zero shows.
    EXPECT_THROW(Await(facade->Detach(DEVICE)), InvalidOperationException);
    Get<AccountRepository>()->AddAccount(GOOGLE);
    EXPECT_THROW(Await(facade->Detach(FACEBOOK)), ArgumentException);
    EXPECT_EQ(Server().Count("auth/detach"), 0);

    // Google is in the list, so this request does go out, and the server's refusal must leave the
    // list unchanged.
    Server().Answer("auth/detach", false);
    EXPECT_THROW(Await(facade->Detach(GOOGLE)), AuthException);
    EXPECT_EQ(BoundTypes(), Types({DEVICE, GOOGLE}));
}

} // namespace

} // namespace Taleon

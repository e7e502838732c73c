/*
 * Exercises sign-in, binding and the stored account at the level of the services, and checks both
 * the results and the form fields that the server received. The fixture's SetUp signs nobody in,
 * so a test that needs a player calls SignIn first. The first two tests also watch the API client,
 * which must stay unauthorised after a refusal.
 */
#include "game/accounts/auth/AuthEndpoint.h"
#include "core/api/ApiClient.h"
#include "core/settings/SettingsData.h"
#include "core/util/TimeUtils.h"
#include "game/GameServicesTest.h"
#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/language/LocalizationService.h"
#include "game/accounts/model/AuthExceptions.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon {

namespace {

using Auth = GameServicesTest;

TEST_F(Auth, OnlyASuccessfulSignInOpensASession) {
    const auto auth = Get<AuthEndpoint>();
    SettingsData::SetLang("DE");
    EXPECT_EQ(Await(auth->Authenticate(Device("phone"))).ResultCode, AuthResultCode::ACCOUNT_NOT_FOUND);
    EXPECT_EQ(Await(auth->Login("2", "wrong")).ResultCode, LoginResultCode::INVALID_PASSWORD);
    // The pattern has to match the whole text, and the client's time is left open because it
    // differs from run to run. The language set above, "DE", is sent as 4.
    EXPECT_THAT(SentTo("auth/login").toStdString(),
                testing::MatchesRegex("userId=2&password=wrong&platform=0&version=1.0.0&lang=4&clientTime=[0-9]+"));
    EXPECT_THROW(Await(auth->RefreshToken("999", "x")), TokenException);
    EXPECT_FALSE(Get<ApiClient>()->Authorized());

    // The server's clock is moved 5000 ahead before the registration, and the client has to arrive
    // at that difference. The tolerance of 2 leaves room for the time the call takes.
    Server().SetClock(TimeUtils::Now() + 5000, true);
    const AuthResult result = Await(auth->Register(Device("phone")));
    EXPECT_EQ(result.AccountTypes, std::vector{AccountType::DEVICE});
    EXPECT_THAT(SentTo("auth/register").toStdString(),
                testing::MatchesRegex("accountId=phone&accountType=1&deviceToken=[0-9a-f]{32}&platform=0&.*"));
    EXPECT_TRUE(Get<ApiClient>()->Authorized());
    EXPECT_NEAR(Get<ApiClient>()->TimeDelta(), 5000, 2);
}

TEST_F(Auth, ARemovedAccountOrAnEmptyAnswerFailsWithoutASession) {
    Server().PatchPlayer({{"gdprRemoved", true}}, StandIn::VETERAN);
    EXPECT_THROW(Await(Get<AuthEndpoint>()->Authenticate(Device("veteran"))), GdprException);
    EXPECT_THROW(Await(Get<AuthEndpoint>()->Login("2", "veteran")), GdprException);
    // Spoiling the login answer has to wait until here, because the check above needs a readable
    // answer from the same path.
    Server().Garbage("auth/login");
    EXPECT_THROW(Await(Get<AuthEndpoint>()->Login("1", "admin")), ApiException);
    EXPECT_FALSE(Get<ApiClient>()->Authorized());
}

TEST_F(Auth, AProvidersAccountIsBoundTakenOverAndReleased) {
    SignIn();
    const auto auth = Get<AuthEndpoint>();
    const AccountCredentials taken{"veteran", AccountType::FACEBOOK, {{"token", "t"}}};
    const AttachResult refused = Await(auth->Attach("7", taken));
    EXPECT_EQ(SentTo("auth/attach"), "userId=7&accountId=veteran&accountType=4&token=t&platform=0");
    EXPECT_EQ(refused.ResultCode, AuthResultCode::ACCOUNT_ALREADY_REGISTERED);
    // The refusal names the player who holds the account, and that id is what Replace is given
    // next.
    EXPECT_EQ(refused.AuthUserId, "2");

    EXPECT_TRUE(Await(auth->Replace(refused.AuthUserId, taken)).IsSuccess());
    EXPECT_TRUE(Await(auth->HasBindedFacebook()));
    EXPECT_TRUE(Await(auth->Detach("7", AccountType::FACEBOOK)));
    // The player's id is not among the fields sent, although Detach takes it.
    EXPECT_EQ(SentTo("auth/detach"), "accountType=4");
    EXPECT_EQ(Await(auth->GetBindedAccounts()), std::vector{AccountType::DEVICE});
}

TEST_F(Auth, TheAccountIsKeptInTheProtectedStorageOnly) {
    Get<AuthUserService>()->SaveAuthUser({"2", "2", "veteran"});
    EXPECT_EQ(ProtectedStorage::Get("login"), R"({"Id":"2","Login":"2","Password":"veteran"})");
    EXPECT_FALSE(StoredSettings::HasKey("login"));
}

TEST_F(Auth, AFailedLanguageUpdateDoesNotReachTheCaller) {
    SignIn();
    Server().FailHttp("lang/updateLang");
    Allow("Api Request error");
    EXPECT_NO_THROW(Await(Get<LocalizationService>()->UpdateLang(4)));
    // Shows that the request did go out, so the missing exception does not come from a skipped
    // call.
    EXPECT_EQ(SentTo("lang/updateLang"), "lang=4");
}

TEST_F(Auth, SettingsReadOddStoredValuesSoundly) {
    // Music has no stored value here and reads as on. A stored 5 also counts as on for sound,
    // while 7 matches no rating state and reads as NONE.
    EXPECT_TRUE(SettingsData::ToggleMusic());
    StoredSettings::SetInt("toggleSound", 5);
    StoredSettings::SetInt("rateApp", 7);
    EXPECT_TRUE(SettingsData::ToggleSound());
    EXPECT_EQ(SettingsData::RateApp(), RateType::NONE);
}

} // namespace

} // namespace Taleon

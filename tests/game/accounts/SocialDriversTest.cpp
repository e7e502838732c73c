#include "core/config/Configuration.h"
#include "game/GameServicesTest.h"
#include "game/accounts/library/social/FacebookDriver.h"
#include "game/accounts/library/vk/VkAdapters.h"
#include "game/accounts/library/vk/VkDriver.h"
#include "platform/storage/ProtectedStorage.h"

namespace Taleon {

namespace {

class SocialDrivers : public GameServicesTest {
protected:
    // Both addresses point to the test server, as arg() replaces every %1 in the text. Answers for
    // the API calls are registered under pages/vk.
    Ref<VkDriver> ConfigureVk() {
        const QString xml =
            R"(<config><vk><driver vkApiId="7" apiUrl="%1/pages/vk" authUrl="%1/pages/authorize.html"/></vk></config>)";
        Get<VkDriver>()->Configure(Configuration::Parse(xml.arg(Server().BaseUrl())));
        return Get<VkDriver>();
    }
};

TEST_F(SocialDrivers, FacebookAsksOnceAndThenOnlyRefreshes) {
    const auto driver = Get<FacebookDriver>();
    driver->Configure(Configuration::Parse(R"(<config><fb><driver permissions="email, user_friends"/></fb></config>)"));
    // Without a login the friends come back as an empty optional, not as an exception.
    EXPECT_FALSE(Await(driver->GetAppFriends()));

    const auto login = driver->Login();
    Tap("SignInAsReader");
    // The configured list has a space after its comma, which must not end up in the permission
    // name.
    EXPECT_EQ(Await(login).Permissions, QStringList({"email", "user_friends"}));
    EXPECT_EQ(Await(driver->GetUserInfo()).ToMap().Get("socialId"), "reader");
    EXPECT_EQ(Await(driver->GetAppFriends()).value().Friends.size(), 1U);
    Await(driver->Logout());
    EXPECT_FALSE(ProtectedStorage::Get("facebookToken"));
}

TEST_F(SocialDrivers, VkLogsInThroughItsPageAndReadsTheProfile) {
    // The page passes token and user id as one text, divided at its last underscore: "se_cret_1"
    // becomes the token "se_cret" and the user "1". A token with an underscore of its own makes
    // sure that the first one is not taken.
    Server().SetFile("server/pages/authorize.html",
                     R"(<script id="message" type="application/json">se_cret_1</script>)");
    Server().Answer("pages/vk/users.get",
                    JsonValue::parse(R"({"response":[{"id":1,"sex":2,"city":{"title":"Tver"}}]})"));
    const auto driver = ConfigureVk();
    Await(driver->Login());
    EXPECT_EQ(ProtectedStorage::Get("vkToken"),
              R"({"Token":"se_cret","UserId":"1","ExpirationTime":0,"Permissions":["offline","friends","groups"]})");

    const SocialUser user = Await(driver->GetUserInfo());
    // The number 2 is read as male, and the link is made from the id. The answer has no country,
    // yet the field must hold an empty text, because value() would throw on an absent one.
    EXPECT_EQ(QStringList({user.Id, user.GenderString, user.City.value(), user.Country.value(), user.Link}),
              QStringList({"1", "male", "Tver", "", "https://vk.example/id1"}));
    EXPECT_EQ(
        SentTo("pages/vk/users.get"),
        "user_ids=1&fields=first_name,last_name,bdate,country,city,contacts,sex,photo_big&access_token=se_cret&v=5.52");
}

TEST_F(SocialDrivers, VkFailuresNeverQuoteTheToken) {
    // A token already in storage replaces the login here. Its text is what the failure message is
    // searched for below.
    ProtectedStorage::Set("vkToken", R"({"Token":"secret","UserId":"1"})");
    const auto driver = ConfigureVk();
    Server().Answer("pages/vk/friends.get", {{"error", {{"error_msg", "denied"}}}});
    EXPECT_FALSE(Await(driver->GetAppFriends()));

    // No answer is prepared for the groups, so the request ends in a 404. Unlike the refused
    // friends request, which gives an empty result, this one throws.
    const auto groups = driver->GetAppGroups();
    EXPECT_THROW(Await(groups), VkException);
    // The failure stays in the task after Await has thrown it, so its message can still be read.
    const QString message = ExceptionMessage(groups.State()->Failure());
    EXPECT_TRUE(message.endsWith(" errorCode: 404") && !message.contains("secret")) << message.toStdString();
}

TEST_F(SocialDrivers, VkApplicationsAnswerOrFail) {
    const auto android = New<VkAndroidAdapter>();
    const OrderedMap<QString, QString> failures{
        {"CancelSignIn", "failed to login"},
        {"FailSignIn", "failed to login errorCode: 5 message: User authorization failed"},
        {"SignInAsVeteran", ""}};
    // An empty text stands for success. The state is read straight after the tap without awaiting,
    // so the login must have finished by then in all three cases.
    for (const auto& [answer, failure] : failures) {
        const auto login = android->Auth({"offline", "friends"});
        Tap(answer);
        EXPECT_EQ(login.State()->Failure() ? ExceptionMessage(login.State()->Failure()) : "", failure);
    }

    const auto info =
        VkIosAdapter::ParseVkAppAuthInfo("vk7://authorize#access_token=abc&expires_in=0&user_id=9").value();
    EXPECT_EQ(info.Token + ' ' + info.UserId, "abc 9");
    // An address that carries an error yields no login data, and parsing it does not throw.
    EXPECT_FALSE(VkIosAdapter::ParseVkAppAuthInfo("vk7://authorize#error=a&reason=b&description=c"));
}

} // namespace

} // namespace Taleon

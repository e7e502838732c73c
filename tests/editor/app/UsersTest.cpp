#include "core/api/ApiClient.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/base/users/UserEndpoint.h"
#include "editor/base/users/UserService.h"
#include "editor/support/EditorTest.h"
#include "game/ads/AdService.h"

namespace Taleon::Editor {
namespace {

// The comparison runs against the numbers: a role reaches another when its value is lower or the
// same, so a role also reaches itself.
TEST(UserRoles, MoreRightsHaveLowerValues) {
    EXPECT_TRUE(UserRoleExtensions::IsGreaterOrEquals(UserRole::ADMIN, UserRole::REVIEWER));
    EXPECT_TRUE(UserRoleExtensions::IsGreaterOrEquals(UserRole::REVIEWER, UserRole::REVIEWER));
    EXPECT_FALSE(UserRoleExtensions::IsGreaterOrEquals(UserRole::CM, UserRole::REVIEWER));
}

TEST(UserEmails, APlainAddressIsValidWithSpacesAroundIt) {
    for (const auto& [email, valid] : {std::pair("anna@example.com", true),
                                       {"  anna.admin+editor@mail.example.org ", true},
                                       {"anna@example.com.", false},
                                       {"Anna <anna@example.com>", false},
                                       {"", false},
                                       {"   ", false},
                                       {"anna@", false},
                                       {"@example.com", false},
                                       {"anna@@example.com", false},
                                       {"an na@example.com", false},
                                       {"anna@exa_mple.com", false}}) {
        EXPECT_EQ(UserService::IsValidEmail(email), valid) << email;
    }
}

class UserRules : public EditorTest, public testing::WithParamInterface<UserRole> {};

/// Book 1 is the editors', book 2 the content manager's.
TEST_P(UserRules, AnswerWhoMayChangeWhichBook) {
    StartAs(GetParam());
    const Ref<UserService> users = Get<UserService>();
    const bool changesAll = GetParam() == UserRole::ADMIN || GetParam() == UserRole::REVIEWER;
    const bool isEditor = GetParam() == UserRole::EDITOR || GetParam() == UserRole::LIMITED_EDITOR;
    EXPECT_EQ(users->IsBookAllowed(1), changesAll || isEditor);
    EXPECT_EQ(users->IsBookAllowed(2), changesAll || GetParam() == UserRole::CM);
    // Book 99 is assigned to none of these roles, so only those that may change every book get a
    // yes.
    EXPECT_EQ(users->IsBookAllowed(99), changesAll);
    EXPECT_EQ(users->IsContentManager(), GetParam() == UserRole::CM);

    Server().ClearRequests();
    EXPECT_EQ(Await(users->CanSaveCharacterByCM(1)), GetParam() != UserRole::CM);
    EXPECT_TRUE(Await(users->CanSaveCharacterByCM(2)));
    // Only the content manager's answer comes from the server, one request for each of the two
    // books. The other roles get theirs without a request.
    EXPECT_EQ(Server().Count("editor-api/user/allowed"), GetParam() == UserRole::CM ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(, UserRules,
                         testing::Values(UserRole::ADMIN, UserRole::REVIEWER, UserRole::CM, UserRole::EDITOR,
                                         UserRole::LIMITED_EDITOR),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

using EditorClient = EditorTest;

TEST_F(EditorClient, EachServiceHasAClientOfItsOwnAndTheEditorsLogsOutWithoutARequest) {
    StartAs(UserRole::REVIEWER);
    // The plain client is made anew on each request for it, while the three services below are
    // shared, so state kept in one of them is seen by everyone who asks for it.
    EXPECT_NE(Get<ApiClient>(), Get<ApiClient>());
    EXPECT_EQ(Get<EditorApiClient>(), Get<EditorApiClient>());
    EXPECT_EQ(Get<UserService>(), Get<UserService>());
    EXPECT_EQ(Get<AdService>(), Get<AdService>());
    EXPECT_EQ(Await(Get<EditorApiClient>()->User()->GetByRole(UserRole::REVIEWER)).front().Login, "reviewer");

    // Logging out drops the current user, and asking for it then throws rather than giving an
    // empty one.
    Get<UserService>()->Logout();
    EXPECT_THROW(Get<UserService>()->Current(), Exception);
    EXPECT_FALSE(Get<UserService>()->HasAutologin());
    Server().ClearRequests();
    Allow("EditorApiClient request error");
    // The task is kept and waited for, because the refusal arrives as its result. The count of 0
    // below shows that it came from the client, before a request went out.
    const auto refused = Get<EditorApiClient>()->User()->Current();
    WaitFor("the refusal", [&] { return refused.IsCompleted(); });
    EXPECT_THROW(refused.GetResult(), Exception);
    EXPECT_EQ(Server().Count("editor-api/*"), 0);
}

TEST_F(EditorClient, RenewsItsTokensWhenTheyAreDueAndGoesOn) {
    StartAs(UserRole::EDITOR);
    constexpr qint64 ALMOST_AN_HOUR = 3590;
    // Both clocks move by the same 3590 seconds, ten short of an hour; the frame clock counts in
    // milliseconds and gets 3590000. Moving one alone would leave client and server at odds over
    // the age of the tokens.
    Server().AdvanceClock(ALMOST_AN_HOUR);
    FrameClock::SetSteppedNow(FrameClock::NowMs() + ALMOST_AN_HOUR * 1000);
    Server().ClearRequests();
    EXPECT_EQ(Await(Get<EditorApiClient>()->User()->Current()).User.Login, "editor");
    // The order matters: the renewal goes first and the request follows with its result, without
    // the caller noticing.
    EXPECT_EQ(Server().Paths("editor-api/*"), (QStringList{"editor-api/auth/refresh", "editor-api/user/current"}));
}

TEST_F(EditorClient, AFailedRequestIsLoggedOnceAndReachesTheCallerAsTheServerSaidIt) {
    StartAs(UserRole::ADMIN);
    Allow("Api Request error");
    Server().Fail("editor-api/user/byRole", 501, 1);
    const auto failed = Get<EditorApiClient>()->User()->GetByRole(UserRole::CM);
    WaitFor("the failure", [&] { return failed.IsCompleted(); });
    // Written out instead of using EXPECT_THROW so that the response code can be read from the
    // exception. Reaching the line after GetResult means that nothing was thrown.
    try {
        failed.GetResult();
        ADD_FAILURE() << "no failure";
    } catch (const ApiException& failure) {
        EXPECT_EQ(failure.ResponseCode(), 501);
    }
    EXPECT_EQ(Log().count("EditorApiClient request error"), 1);
}

} // namespace
} // namespace Taleon::Editor

/*
 * Makes the server refuse a request for the book list and follows how GameApiClient repairs the
 * session, resends or gives up. Each test reads the road of requested paths and the number of
 * error events, because a successful repair must stay unnoticed by the caller.
 */
#include "core/api/ApiClient.h"
#include "game/GameServicesTest.h"
#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/model/AuthExceptions.h"
#include "game/books/api/BookEndpoint.h"

namespace Taleon {

namespace {

class GameApi : public GameServicesTest {
protected:
    // Signing in makes requests too, so they are cleared afterwards and Road starts empty.
    void SetUp() override {
        GameServicesTest::SetUp();
        SignIn();
        Server().ClearRequests();
        Get<GameApiClient>()->AddOnError(this, [this] { ++_errorEvents; });
    }

    size_t CountBooks() { return Await(Get<GameApiClient>()->Book()->GetReleased()).size(); }
    QString Road() { return Server().Paths().join(' '); }

    int _errorEvents = 0;
};

TEST_F(GameApi, RefreshesAnExpiredAccessTokenAndResendsUnnoticed) {
    // The final 1 limits the failure to one request, so the resent one succeeds.
    Server().Fail("books/released", ApiErrorCodes::ACCESS_TOKEN_EXPIRED, 1);
    EXPECT_GT(CountBooks(), 0U);
    EXPECT_EQ(Road(), "books/released auth/refresh books/released");
    EXPECT_EQ(_errorEvents, 0);
}

TEST_F(GameApi, LogsInAgainForARefusedRefreshTokenAndResendsUnnoticed) {
    Server().Fail("books/released", ApiErrorCodes::INVALID_REFRESH_TOKEN, 1);
    EXPECT_GT(CountBooks(), 0U);
    EXPECT_EQ(Road(), "books/released auth/login books/released");
    EXPECT_EQ(_errorEvents, 0);
}

TEST_F(GameApi, ASecondRefusalIsFinalAndReportedOnce) {
    // Without a limit the resent request is refused too. One refresh is all that is tried, so the
    // call can't go round in circles.
    Server().Fail("books/released", ApiErrorCodes::ACCESS_TOKEN_EXPIRED);
    EXPECT_THROW(CountBooks(), ApiException);
    EXPECT_EQ(Road(), "books/released auth/refresh books/released");
    EXPECT_EQ(_errorEvents, 1);
}

TEST_F(GameApi, AFailedRepairEndsTheCallAndIsReportedOnce) {
    Server().Fail("books/released", ApiErrorCodes::ACCESS_TOKEN_EXPIRED, 1);
    Server().Fail("auth/refresh", ApiErrorCodes::INVALID_REFRESH_TOKEN, 1);
    EXPECT_THROW(CountBooks(), ApiException);
    EXPECT_EQ(_errorEvents, 1);

    // With no user left there is nothing to log in with, so the call ends in a TokenException. The
    // last path in the road is this second call, not a resend of the first.
    Get<AuthUserService>()->ClearAuthUser();
    Server().Fail("books/released", ApiErrorCodes::INVALID_REFRESH_TOKEN, 1);
    EXPECT_THROW(CountBooks(), TokenException);
    EXPECT_EQ(Road(), "books/released auth/refresh books/released");
    EXPECT_EQ(_errorEvents, 2);
}

TEST_F(GameApi, OtherRefusalsAreNotRepaired) {
    Server().Fail("books/released", ApiErrorCodes::INVALID_LOGIN_OR_PASS, 1);
    EXPECT_THROW(CountBooks(), ApiException);
    EXPECT_EQ(Road(), "books/released");
    EXPECT_EQ(_errorEvents, 1);
}

TEST_F(GameApi, AnInactiveHubSendsNothing) {
    Await(Get<GameApiClient>()->Init(nullptr, false));
    // The call ends normally with an empty list instead of throwing.
    EXPECT_EQ(CountBooks(), 0U);
    EXPECT_EQ(Road(), "");
}

} // namespace

} // namespace Taleon

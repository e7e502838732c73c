/*
 * Plays a Google sign-in around one saved account id, the only state here: signing in fills it, a
 * token request needs it and signing out empties it.
 */
#include "platform/vendors/signin/GoogleSignIn.h"

#include "platform/vendors/signin/SignInSheet.h"

namespace Taleon {

namespace GoogleSignIn {

namespace {

const SavedSignIn SAVED("google");

} // namespace

Task<Answer<UserInfo>> SignIn() {
    if (SAVED.AccountId().isEmpty()) {
        const SignInSheet::Answer answer = co_await SignInSheet::Ask("Sign in with Google");
        if (answer.AccountId.isEmpty()) {
            co_return {std::nullopt, answer.Cancelled ? "Cancelled by the user" : "The service is unavailable"};
        }
        SAVED.Save(answer.AccountId);
    }
    const QString id = SAVED.AccountId();
    co_return {UserInfo{id, id, id + "@mail.example"}, {}};
}

Task<Answer<TokenResponse>> GetTokenResponse() {
    if (SAVED.AccountId().isEmpty()) {
        co_return {std::nullopt, "Not signed in"};
    }
    co_return {TokenResponse{SignInSheet::IssueToken(), SignInSheet::IssueToken()}, {}};
}

void SignOut() {
    SAVED.Clear();
}

} // namespace GoogleSignIn

} // namespace Taleon

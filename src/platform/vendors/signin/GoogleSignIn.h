#pragma once

#include "platform/async/Task.h"

namespace Taleon {

/// Sign-in with Google, played by a stand-in.
namespace GoogleSignIn {

template <class T>
struct Answer {
    std::optional<T> Value;
    QString Error;
};

struct UserInfo {
    QString Sub;
    QString Name;
    QString Email;
};

struct TokenResponse {
    QString IdToken;
    QString AccessToken;
};

/// Reuses a saved sign-in.
Task<Answer<UserInfo>> SignIn();
Task<Answer<TokenResponse>> GetTokenResponse();
/// Also revokes the access token.
void SignOut();

} // namespace GoogleSignIn

} // namespace Taleon

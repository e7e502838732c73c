/*
 * Signs in with Google in two steps, first the user and then the tokens, and joins both into one
 * set of credentials. A failed step is logged and leaves as an `AdapterException`; only a failure
 * of the first step is examined for a cancellation. `Configure` stores nothing, so the adapter has
 * no state between calls.
 */
#include "game/accounts/library/adapters/GoogleAccountAdapter.h"

#include "core/config/Configuration.h"
#include "core/logging/LoggerFactory.h"
#include "game/accounts/model/AuthExceptions.h"
#include "platform/async/FrameClock.h"
#include "platform/vendors/signin/GoogleSignIn.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("GoogleAccountAdapter");

/// The SDK tells a cancellation only by the words of its error.
bool IsCancellation(const QString& error) {
    // Part of a word is enough and case does not matter: `Canceled`, `CANCELLED` and `Access
    // denied` all match, while an empty error does not.
    return error.contains("cancel", Qt::CaseInsensitive) || error.contains("denied", Qt::CaseInsensitive);
}

} // namespace

void GoogleAccountAdapter::Configure(const Ref<SceneObject>& /*container*/, const Ref<Configuration>& config) {
    LOG->Debug("google.webClientId = " + config->GetString("google.webClientId"));
}

Promise<AccountCredentials> GoogleAccountAdapter::SignIn() {
    LOG->Debug("Sign-in starts");
    const auto user = co_await GoogleSignIn::SignIn();
    if (!user.Value) {
        LOG->Error("Sign-in failed: " + user.Error);
        co_await NextFrame();
        throw AdapterException(user.Error.isEmpty() ? "Unknown error" : user.Error, IsCancellation(user.Error));
    }
    LOG->Debug(QString("Signed in as %1 (%2)").arg(user.Value->Name, user.Value->Email));
    const auto tokens = co_await GoogleSignIn::GetTokenResponse();
    // Waiting before the check covers success and failure alike: the caller resumes from the frame
    // clock, not straight from the SDK's answer.
    co_await NextFrame();
    if (!tokens.Value) {
        LOG->Error("Failed to get token: " + tokens.Error);
        throw AdapterException("Failed to get token: " + tokens.Error);
    }
    LOG->Debug("Sign-in resolved");
    co_return {user.Value->Sub,
               AccountType::GOOGLE,
               {{"idToken", tokens.Value->IdToken},
                {"accessToken", tokens.Value->AccessToken},
                {"email", user.Value->Email},
                {"name", user.Value->Name}}};
}

Promise<> GoogleAccountAdapter::SignOut() {
    LOG->Debug("Sign-out");
    GoogleSignIn::SignOut();
    return Promise<>::Resolved();
}

} // namespace Taleon

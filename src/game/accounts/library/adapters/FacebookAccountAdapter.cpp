/*
 * Turns a Facebook login into account credentials and passes analytics on to the driver. `SignIn`
 * logs in, fetches the profile and merges its values into the parameters beside the token.
 * Whatever fails on the way leaves as one `AdapterException`, which carries the original failure
 * and tells whether the player cancelled.
 */
#include "game/accounts/library/adapters/FacebookAccountAdapter.h"

#include "game/accounts/model/AuthExceptions.h"

namespace Taleon {

namespace {

constexpr auto USER_CANCEL_EXCEPTION_MESSAGE = R"("cancelled":true)";

// A failure of any type other than `FacebookException` does not count as a cancellation.
bool IsCancellation(const std::exception_ptr& failure) {
    const auto* facebook = ExceptionAs<FacebookException>(failure);
    return facebook && (facebook->Cancelled || facebook->Message() == USER_CANCEL_EXCEPTION_MESSAGE);
}

} // namespace

void FacebookAccountAdapter::Describe(Injections<FacebookAccountAdapter>& d) {
    d.Inject(&FacebookAccountAdapter::_facebookDriver);
}

void FacebookAccountAdapter::Configure(const Ref<SceneObject>& /*container*/, const Ref<Configuration>& config) {
    _facebookDriver->Configure(config);
}

Promise<AccountCredentials> FacebookAccountAdapter::SignIn() {
    try {
        const FbSocialToken token = co_await _facebookDriver->Login();
        // Login has to come first: on iOS the driver reads the profile that the SDK already holds
        // and does not log in by itself.
        const SocialUser profile = co_await _facebookDriver->GetUserInfo();
        AccountCredentials credentials{token.UserId, AccountType::FACEBOOK, {{"token", token.Token}}};
        for (const auto& [key, value] : profile.ToMap()) {
            credentials.AddParam(key, value);
        }
        co_return credentials;
    } catch (...) {
        throw AdapterException("auth fault", std::current_exception(), IsCancellation(std::current_exception()));
    }
}

void FacebookAccountAdapter::LogPurchase(float amount, const QString& currency,
                                         const FacebookSdk::Parameters& parameters) {
    // Nothing waits for the task, so this may return before the purchase is logged.
    _facebookDriver->LogPurchase(amount, currency, parameters).Forget();
}

void FacebookAccountAdapter::SendEvent(const QString& eventId, std::optional<float> valueToSum,
                                       const FacebookSdk::Parameters& additionalParams) {
    _facebookDriver->SendEvent(eventId, valueToSum, additionalParams).Forget();
}

} // namespace Taleon

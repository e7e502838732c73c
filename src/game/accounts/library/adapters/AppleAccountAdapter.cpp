/*
 * Gets credentials from Apple in up to two steps, a quick login and then the full one. The stored
 * user record decides whether the quick step is tried: a successful full login writes it and
 * `SignOut` deletes it. Both steps turn their answer into credentials through the same check, and
 * failures leave as `AdapterException`.
 */
#include "game/accounts/library/adapters/AppleAccountAdapter.h"

#include "core/logging/LoggerFactory.h"
#include "game/accounts/model/AuthExceptions.h"
#include "platform/device/Application.h"
#include "platform/vendors/signin/AppleSignIn.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AppleAccountAdapter");

AccountCredentials ToCredentials(const AppleSignIn::Answer& answer) {
    // Throws if the answer holds another alternative, so callers rule out an `Error` first.
    const auto& credential = std::get<AppleSignIn::Credential>(answer);
    // The user id becomes the account login, so an answer without one is refused.
    if (credential.User.isEmpty()) {
        LOG->Error("appleIdCredential incorrect");
        throw AdapterException("appleIdCredential incorrect");
    }
    return {credential.User,
            AccountType::APPLE,
            {{"identifyToken", QString::fromUtf8(credential.IdentityToken)},
             {"authCode", QString::fromUtf8(credential.AuthorizationCode)}}};
}

QString ErrorText(const AppleSignIn::Error& error) {
    return EnumName(error.Code) + " " + error.Description;
}

} // namespace

void AppleAccountAdapter::Describe(Injections<AppleAccountAdapter>& d) {
    d.Inject(&AppleAccountAdapter::_appleUserRepository);
}

Promise<AccountCredentials> AppleAccountAdapter::SignIn() {
    if (!AppleSignIn::IsPlatformSupported()) {
        throw AdapterException("invalid platform type=" + EnumName(Application::Platform()));
    }
    // Only the presence of the record matters here; the id in it is not read.
    if (_appleUserRepository->Exists()) {
        const AppleSignIn::Answer answer = co_await AppleSignIn::QuickLogin();
        const auto* error = std::get_if<AppleSignIn::Error>(&answer);
        if (!error) {
            co_return ToCredentials(answer);
        }
        // A quick login that returns an error goes on to the full login, and the record stays. A
        // credential without a user id does not get this second chance, because `ToCredentials`
        // throws.
        LOG->Error("Quick Login Failed " + ErrorText(*error));
    }
    co_return co_await SignInWithApple();
}

Promise<> AppleAccountAdapter::SignOut() {
    _appleUserRepository->Delete();
    return Promise<>::Resolved();
}

Task<AccountCredentials> AppleAccountAdapter::SignInWithApple() {
    const AppleSignIn::Answer answer = co_await AppleSignIn::Login();
    if (const auto* error = std::get_if<AppleSignIn::Error>(&answer)) {
        // The flag travels in the exception, and the adapter manager reads it to tell a
        // cancellation from a failure.
        const bool cancelled = error->Code == AppleSignIn::ErrorCode::CANCELED;
        const QString message = "Sign in with Apple failed " + ErrorText(*error);
        LOG->Write(cancelled ? LogLevel::INFO : LogLevel::ERROR, LogRecord::Create(message));
        throw AdapterException(message, cancelled);
    }
    const AccountCredentials credentials = ToCredentials(answer);
    // Stored after the check above, so a rejected credential does not enable the quick login next
    // time.
    _appleUserRepository->Set(New<AppleUser>(AppleUser{credentials.AccountLogin}));
    co_return credentials;
}

} // namespace Taleon

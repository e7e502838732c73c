/*
 * Plays Sign in with Apple and Game Center by way of SignInSheet, which asks for an account. Login
 * saves the account and QuickLogin reads it back, so the latter needs no question once the former
 * has succeeded. GameCenter holds its player in a member instead, and has to authenticate before
 * it can give verification data.
 */
#include "platform/vendors/signin/AppleSignIn.h"

#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"
#include "platform/vendors/signin/SignInSheet.h"

namespace Taleon {

namespace AppleSignIn {

namespace {

const SavedSignIn SAVED("apple");

} // namespace

bool IsPlatformSupported() {
    return Application::Platform() == RuntimePlatform::IOS;
}

Task<Answer> Login() {
    const SignInSheet::Answer answer = co_await SignInSheet::Ask("Sign in with Apple");
    if (answer.AccountId.isEmpty()) {
        // An empty account id means failure, and the flag tells which kind: counting on from 1000,
        // CANCELED is 1001 and FAILED is 1004.
        co_return Error{answer.Cancelled ? ErrorCode::CANCELED : ErrorCode::FAILED,
                        "The authorization did not complete."};
    }
    SAVED.Save(answer.AccountId);
    // The account has to be saved by now, since QuickLogin builds the credential from the saved
    // one.
    co_return co_await QuickLogin();
}

Task<Answer> QuickLogin() {
    if (SAVED.AccountId().isEmpty()) {
        co_return Error{ErrorCode::NOT_HANDLED, "No credentials are available."};
    }
    co_return Credential{SAVED.AccountId(), SignInSheet::IssueToken().toUtf8(), SignInSheet::IssueToken().toUtf8()};
}

} // namespace AppleSignIn

Task<std::optional<QString>> GameCenter::Authenticate() {
    const SignInSheet::Answer answer = co_await SignInSheet::Ask("Game Center");
    // This is assigned on failure as well, so an unsuccessful attempt also forgets the player of
    // an earlier one.
    _localPlayerId = answer.AccountId;
    if (_localPlayerId.isEmpty()) {
        co_return answer.Cancelled ? "The operation has been canceled." : "The server could not be reached.";
    }
    co_return std::nullopt;
}

Task<std::optional<OrderedMap<QString, QString>>> GameCenter::FetchIdentityVerification() const {
    if (_localPlayerId.isEmpty()) {
        co_return std::nullopt;
    }
    co_return OrderedMap<QString, QString>{{"publicKeyUrl", "https://gamecenter.example/key.cer"},
                                           {"signature", SignInSheet::IssueToken()},
                                           {"salt", SignInSheet::IssueToken()},
                                           {"timestamp", QString::number(FrameClock::NowMs())}};
}

} // namespace Taleon

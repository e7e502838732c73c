/*
 * Answers a VK login from the shared account sheet and keeps the outcome in memory alone, so a new
 * VkSdk starts logged out.
 */
#include "platform/vendors/signin/VkSdk.h"

#include "platform/async/FrameClock.h"
#include "platform/vendors/signin/SignInSheet.h"

namespace Taleon {

Task<> VkSdk::Init(int /*appId*/, QString /*apiVersion*/) {
    co_await NextFrame();
    _initialized = true;
}

Task<std::optional<VkSdk::LoginResponse>> VkSdk::Login(std::vector<Scope> /*scopes*/) {
    const SignInSheet::Answer answer = co_await SignInSheet::Ask("Log in with VK");
    // Set before the cancel check, so turning back also ends an earlier login, as a failure does.
    _loggedIn = !answer.AccountId.isEmpty();
    if (answer.Cancelled) {
        co_return std::nullopt;
    }
    if (!_loggedIn) {
        co_return LoginResponse{.ErrorCode = 5, .ErrorMessage = "User authorization failed"};
    }
    co_return LoginResponse{.UserId = answer.AccountId == "veteran" ? 2 : 1, .AccessToken = SignInSheet::IssueToken()};
}

} // namespace Taleon

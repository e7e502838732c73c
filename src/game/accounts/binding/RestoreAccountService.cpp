#include "game/accounts/binding/RestoreAccountService.h"

#include "core/device/PlatformUtils.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "game/accounts/auth/AuthEndpoint.h"
#include "game/accounts/auth/AuthUserService.h"
#include "game/accounts/binding/AccountFailures.h"
#include "game/accounts/library/AccountAdapterManager.h"
#include "game/accounts/library/AccountRepository.h"
#include "game/base/config/GameConfig.h"
#include "game/base/navigation/IGameRouter.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("RestoreAccountService");

constexpr std::array GAME_PLATFORMS{AccountType::GOOGLE_PLAY_GAMES, AccountType::APPLE_GAME_CENTER};

} // namespace

void RestoreAccountService::Describe(Injections<RestoreAccountService>& d) {
    d.Inject(&RestoreAccountService::_authEndpoint, &RestoreAccountService::_adapterManager,
             &RestoreAccountService::_accountRepository, &RestoreAccountService::_authUserService,
             &RestoreAccountService::_gameConfig);
}

QList<AccountType> RestoreAccountService::GetAvailableRestoreAccountTypes() {
    using enum AccountType;
    return PlatformUtils::IsIOS()       ? QList{APPLE_GAME_CENTER, FACEBOOK}
           : PlatformUtils::IsAndroid() ? QList{GOOGLE_PLAY_GAMES, FACEBOOK}
                                        : QList{FACEBOOK};
}

Task<> RestoreAccountService::Restore(AccountType type) {
    try {
        co_await DoRestore(type);
        AppContext::Resolve<IGameRouter>()->Restart();
    } catch (...) {
        AccountFailures::Log(*LOG, std::current_exception(), type,
                             {"Restore canelled", "Restore account error", "Restore account error"});
        throw;
    }
}

bool RestoreAccountService::NeedRestoreAccount() const {
    return !_accountRepository->Contains(AccountType::FACEBOOK) &&
           GetAccountsForRestore().size() == std::ssize(GAME_PLATFORMS);
}

QList<AccountType> RestoreAccountService::GetAccountsForRestore() const {
    QList<AccountType> types(GAME_PLATFORMS.begin(), GAME_PLATFORMS.end());
    types.removeIf([this](AccountType type) { return _accountRepository->Contains(type); });
    return types;
}

Task<> RestoreAccountService::DoRestore(AccountType type) {
    const QString subject = "for accountType=" + EnumName(type);
    LOG->Debug("Restore " + subject);
    if (std::ranges::count(_gameConfig->ActiveAccountTypes(), type) == 0) {
        LOG->Error("Restore error. adapter disabled " + subject);
        throw AuthException(AuthResultCode::AUTH_ERROR);
    }
    co_await _adapterManager->SignOutAll();
    LOG->Debug("logout success. " + subject);
    const AccountCredentials credentials = co_await SignIn(type);
    LOG->Debug("sign in success. " + subject);
    const AuthResult result = co_await _authEndpoint->Restore(credentials);
    LOG->Debug(QString("Restore complete with result=%1. %2").arg(EnumName(result.ResultCode), subject));
    const AuthUser& user = RequireSignedInUser(result);
    _accountRepository->SetTypes(result.AccountTypes);
    _authUserService->SaveAuthUser(user);
    LOG->Debug(QString("Restore success. for authUserId=%1 with accountType=%2").arg(user.Id, EnumName(type)));
}

Task<AccountCredentials> RestoreAccountService::SignIn(AccountType type) {
    try {
        co_return co_await _adapterManager->SignIn(type);
    } catch (...) {
        throw AuthException(SignInException::IsCancellation(std::current_exception()) ? AuthResultCode::CANCELLED
                                                                                      : AuthResultCode::AUTH_ERROR);
    }
}

} // namespace Taleon

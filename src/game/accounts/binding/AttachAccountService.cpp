#include "game/accounts/binding/AttachAccountService.h"

#include "core/device/PlatformUtils.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "game/accounts/binding/AccountFailures.h"
#include "game/accounts/binding/ChoiceAccountDialog.h"
#include "game/accounts/library/IAuthFacade.h"
#include "game/base/navigation/IGameRouter.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AttachAccountService");

} // namespace

void AttachAccountService::Describe(Injections<AttachAccountService>& d) {
    d.Inject(&AttachAccountService::_authFacade, &AttachAccountService::_dialogManager,
             &AttachAccountService::_playerService);
}

QList<AccountType> AttachAccountService::GetAvailableAccountTypes() {
    using enum AccountType;
    return PlatformUtils::IsIOS()       ? QList{APPLE, FACEBOOK}
           : PlatformUtils::IsAndroid() ? QList{GOOGLE, FACEBOOK}
                                        : QList{FACEBOOK};
}

Task<> AttachAccountService::Attach(AccountType type) {
    QString ownerId;
    try {
        co_return co_await _authFacade->Attach(type);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!AccountFailures::HasCode(failure, AuthResultCode::ACCOUNT_ALREADY_REGISTERED)) {
            AccountFailures::Log(*LOG, failure, type, {"Attach cancelled", "Attach error", "Attach account error"});
            throw;
        }
        LOG->Info("attach already registered", failure);
        ownerId = ExceptionAs<AuthException>(failure)->UserId;
    }
    co_await AttachAlreadyRegistered(type, ownerId);
}

Task<> AttachAccountService::Detach(AccountType type) {
    try {
        co_await _authFacade->Detach(type);
    } catch (...) {
        AccountFailures::Log(*LOG, std::current_exception(), type,
                             {"Detach cancelled", "Detach error", "Detach account error"});
        throw;
    }
}

bool AttachAccountService::HasPersistenceAccount() const {
    using enum AccountType;
    return std::ranges::any_of(std::array{FACEBOOK, GOOGLE, APPLE},
                               [this](AccountType type) { return _authFacade->HasAccount(type); });
}

Task<> AttachAccountService::AttachAlreadyRegistered(AccountType type, QString otherUserId) {
    const Ref<PlayerModel> other = co_await _playerService->GetPlayerById(otherUserId.toInt());
    const AccountChoice choice =
        co_await DialogManagerHelper::Ask<ChoiceAccountDialog, AccountChoice>(_dialogManager.Require(), other);
    if (choice == AccountChoice::CANCELLED) {
        throw AttachAccountException("Account choice closed", true);
    }
    co_await (choice == AccountChoice::LOCAL ? Replace(type) : ChangeAccount(type));
}

Task<> AttachAccountService::Replace(AccountType type) {
    try {
        co_await _authFacade->Replace(type);
    } catch (...) {
        LOG->Error("Replace account error, account type: " + EnumName(type) + " ", std::current_exception());
        throw;
    }
}

Task<> AttachAccountService::ChangeAccount(AccountType type) {
    co_await _authFacade->Authenticate(type);
    AppContext::Resolve<IGameRouter>()->Restart();
}

} // namespace Taleon

#include "game/accounts/binding/AccountFailures.h"

#include "core/logging/IPellarLogger.h"

namespace Taleon {

bool AccountFailures::HasCode(const std::exception_ptr& failure, AuthResultCode code) {
    const auto* auth = ExceptionAs<AuthException>(failure);
    return auth && auth->ResultCode == code;
}

bool AccountFailures::IsChoiceClosed(const std::exception_ptr& failure) {
    const auto* attach = ExceptionAs<AttachAccountException>(failure);
    return attach && attach->Canceled;
}

void AccountFailures::Log(IPellarLogger& log, const std::exception_ptr& failure, AccountType type,
                          const LogTexts& texts) {
    const QString subject = ", account type: " + EnumName(type);
    if (HasCode(failure, AuthResultCode::CANCELLED)) {
        log.Info(texts.Cancelled);
    } else if (const auto* auth = ExceptionAs<AuthException>(failure)) {
        log.Error(texts.Refused + subject + ", resultCode=" + EnumName(auth->ResultCode), failure);
    } else {
        log.Error(texts.Unexpected + subject + " ", failure);
    }
}

} // namespace Taleon

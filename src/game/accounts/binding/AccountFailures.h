#pragma once

#include "game/accounts/model/AuthExceptions.h"

namespace Taleon {

class IPellarLogger;

/// What the account flows share in telling their failures apart.
namespace AccountFailures {

bool HasCode(const std::exception_ptr& failure, AuthResultCode code);
/// The player closed the choice between two accounts.
bool IsChoiceClosed(const std::exception_ptr& failure);

struct LogTexts {
    QString Cancelled;
    /// These two are followed by the account type.
    QString Refused;
    QString Unexpected;
};

void Log(IPellarLogger& log, const std::exception_ptr& failure, AccountType type, const LogTexts& texts);

} // namespace AccountFailures

} // namespace Taleon

/*
 * Maps each start-up failure to the key of its alert and decides which failures are worth logging.
 */
#include "core/bootstrap/ErrorStatus.h"

#include "platform/base/Exception.h"

namespace Taleon::ErrorStatusExtensions {

QString GetAlertMessage(ErrorStatus status) {
    // There is no `default`, so a compiler that checks enum switches can warn about a new status
    // without a key.
    switch (status) {
    case ErrorStatus::LOCAL_CONFIG_FAILED: return "#localConfigFailed";
    case ErrorStatus::CONFIG_FAILED: return "#configFailed";
    case ErrorStatus::MAINTENANCE: return "#maintenance";
    case ErrorStatus::AUTH_INTERNAL_ERROR: return "#authInternalError";
    case ErrorStatus::VERSION_EXPIRED: return "#versionExpired";
    case ErrorStatus::DESCRIPTOR_FAILED: return "#descriptorFailed";
    case ErrorStatus::LOCAL_BUNDLE_FAILED: return "#localBundleFailed";
    case ErrorStatus::BUNDLE_LOAD_FAILED: return "#bundleLoadFailed";
    case ErrorStatus::SERVER_NETWORK_ERROR: return "#serverNetworkError";
    case ErrorStatus::SERVER_NETWORK_ERROR_START: return "#connectionErrorMessageStart";
    // Some keys differ from the names of their statuses, so they cannot be derived from the enum.
    case ErrorStatus::LOGIN_FAILED: return "#authDefaultError";
    case ErrorStatus::AUTH_ERROR: return "#authAuthError";
    case ErrorStatus::ACCOUNT_NOT_FOUND: return "#authAccountNotFound";
    case ErrorStatus::ACCOUNT_ALREADY_REGISTERED: return "#authAccountRegistered";
    case ErrorStatus::AUTHORIZATION_FAULT: return "#authAuthFault";
    case ErrorStatus::REVOKE_ERROR: return "#authRevokeError";
    }
    // Reached only by a number outside the enum, such as a cast 16, since the statuses run from 0
    // to 15.
    throw Exception("unsupported status: " + QString::number(static_cast<int>(status)));
}

bool ShouldLog(ErrorStatus status) {
    // A status added later is logged unless it is excluded here.
    return status != ErrorStatus::MAINTENANCE && status != ErrorStatus::VERSION_EXPIRED;
}

} // namespace Taleon::ErrorStatusExtensions

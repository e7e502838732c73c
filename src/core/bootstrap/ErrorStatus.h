#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

/// Why the start-up failed.
enum class ErrorStatus {
    LOCAL_CONFIG_FAILED,
    CONFIG_FAILED,
    MAINTENANCE,
    AUTH_INTERNAL_ERROR,
    VERSION_EXPIRED,
    DESCRIPTOR_FAILED,
    LOCAL_BUNDLE_FAILED,
    BUNDLE_LOAD_FAILED,
    SERVER_NETWORK_ERROR,
    SERVER_NETWORK_ERROR_START,
    LOGIN_FAILED,
    AUTH_ERROR,
    ACCOUNT_NOT_FOUND,
    ACCOUNT_ALREADY_REGISTERED,
    AUTHORIZATION_FAULT,
    REVOKE_ERROR
};
ENUM_TABLE(ErrorStatus, LOCAL_CONFIG_FAILED, CONFIG_FAILED, MAINTENANCE, AUTH_INTERNAL_ERROR, VERSION_EXPIRED,
           DESCRIPTOR_FAILED, LOCAL_BUNDLE_FAILED, BUNDLE_LOAD_FAILED, SERVER_NETWORK_ERROR, SERVER_NETWORK_ERROR_START,
           LOGIN_FAILED, AUTH_ERROR, ACCOUNT_NOT_FOUND, ACCOUNT_ALREADY_REGISTERED, AUTHORIZATION_FAULT, REVOKE_ERROR)

namespace ErrorStatusExtensions {

/// The "#key" of the alert that tells the player.
QString GetAlertMessage(ErrorStatus status);
/// False for what is no fault of ours: maintenance and an expired version.
bool ShouldLog(ErrorStatus status);

} // namespace ErrorStatusExtensions
} // namespace Taleon

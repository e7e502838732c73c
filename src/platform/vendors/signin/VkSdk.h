#pragma once

#include "platform/async/Task.h"
#include "platform/base/Enums.h"

namespace Taleon {

/// The login through VK's Android application, played by a stand-in.
class VkSdk : public Object {
public:
    enum class Scope { NOTIFY, FRIENDS, PHOTOS, STATUS, WALL, GROUPS, EMAIL, OFFLINE };

    struct LoginResponse {
        int ErrorCode = 0;
        QString ErrorMessage;
        QString ErrorReason;
        qint64 UserId = 0;
        QString AccessToken;
    };

    Task<> Init(int appId, QString apiVersion);
    bool IsInitialized() const { return _initialized; }
    bool IsLoggedIn() const { return _loggedIn; }
    /// Nothing when the player turns back.
    Task<std::optional<LoginResponse>> Login(std::vector<Scope> scopes);
    void Logout() { _loggedIn = false; }

private:
    bool _initialized = false;
    bool _loggedIn = false;
};

ENUM_TABLE(VkSdk::Scope, NOTIFY, FRIENDS, PHOTOS, STATUS, WALL, GROUPS, EMAIL, OFFLINE)

} // namespace Taleon

#include "game/accounts/push/PushNotificationEndpoint.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {

Task<bool> PushNotificationEndpoint::UpdateToken(const QString& token, const QString& deviceLang) {
    const auto request = ApiRequest::Create("pushnotification/updateToken")
                             .AddParam("firebaseToken", token)
                             .AddParam("deviceLang", deviceLang)
                             .ActOnce()
                             .Build();
    return WarnAndGoOn(Request<bool>(request), LoggerFactory::GetLogger("PushNotificationEndpoint"),
                       "update token failed");
}

} // namespace Taleon

/*
 * Connects the Firebase SDK's token and message events to the listener, provided that the
 * permission question has been dealt with.
 */
#include "game/analytics/push/PushNotificationService.h"

#include "core/device/PlatformUtils.h"
#include "core/logging/LoggerFactory.h"
#include "game/analytics/push/TaleonPushNotificationListener.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("PushNotificationService");

/// Only an iPhone has a question to ask.
bool PermissionAsked() {
    // A stored value wins. Without one, iOS counts as not asked and other platforms as asked.
    return StoredSettings::GetInt("notificationPermissionAsked", PlatformUtils::IsIOS() ? 0 : 1) == 1;
}

} // namespace

void PushNotificationService::Describe(Injections<PushNotificationService>& d) {
    d.Inject(&PushNotificationService::_sdk, &PushNotificationService::_listener);
}

void PushNotificationService::Init() {
    if (!PermissionAsked()) {
        return;
    }
    LOG->Info("Push notification activate");
    // Both subscriptions precede StartMessaging, so a token or message that arrives at once finds
    // its handler.
    _sdk->TokenReceived.Subscribe(this, &PushNotificationService::OnTokenReceived);
    _sdk->MessageReceived.Subscribe(_listener, &TaleonPushNotificationListener::OnMessageReceive);
    _sdk->StartMessaging();
}

void PushNotificationService::OnTokenReceived(const QString& token) {
    // Saved before the upload starts, so the token is kept even if the upload fails.
    ProtectedStorage::Set(TOKEN_KEY, token);
    _listener->OnTokenReceive(token).Forget();
}

} // namespace Taleon

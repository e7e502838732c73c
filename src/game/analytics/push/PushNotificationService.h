#pragma once

#include "core/ioc/Injection.h"
#include "platform/vendors/analytics/FirebaseSdk.h"

namespace Taleon {

class TaleonPushNotificationListener;

/// Starts push messaging where the player has been asked for it, keeps the device's token, and hands token and
/// messages to the game's listener.
class PushNotificationService final : public Object {
public:
    /// In the protected storage.
    static constexpr auto TOKEN_KEY = "firebaseToken";

    static void Describe(Injections<PushNotificationService>& d);

    void Init();

private:
    void OnTokenReceived(const QString& token);

    Ref<FirebaseSdk> _sdk;
    Ref<TaleonPushNotificationListener> _listener;
};

} // namespace Taleon

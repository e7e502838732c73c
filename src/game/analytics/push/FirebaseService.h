#pragma once

#include "core/ioc/Injection.h"
#include "core/stats/IInitService.h"
#include "platform/async/Task.h"

namespace Taleon {

class PushNotificationService;

/// Brings Firebase up, which on a phone takes a while and may fail, and then starts push messaging.
class FirebaseService final : public Object, public IInitService {
public:
    static constexpr auto NAME = "FirebaseService";

    static void Describe(Injections<FirebaseService>& d);

    void Init();
    /// Does nothing until Firebase is ready.
    void TryLogEvent(const QString& eventName, const QString& parameterName, float parameterValue) const;

private:
    Task<> InitFirebaseForMobile();
    void FirebaseInitialized();

    Ref<PushNotificationService> _pushNotificationService;
};

} // namespace Taleon

#pragma once

#include "core/ioc/Injection.h"
#include "platform/vendors/analytics/AnalyticsSdks.h"

namespace Taleon {

class BookService;
class GameApiClient;
class IL10nService;
class PlayerService;
struct NotificationEvent;
template <class Message>
class Publisher;

/// Uploads the push token, counts each message, and makes its book the one that the home screen opens next.
class TaleonPushNotificationListener final : public Object {
public:
    static void Describe(Injections<TaleonPushNotificationListener>& d);

    Task<> OnTokenReceive(QString token);
    void OnMessageReceive(const TextMap& data);

private:
    Ref<GameApiClient> _api;
    Ref<IL10nService> _l10NService;
    Ref<PlayerService> _playerService;
    Ref<BookService> _bookService;
    Ref<Publisher<NotificationEvent>> _notificationPublisher;
};

} // namespace Taleon

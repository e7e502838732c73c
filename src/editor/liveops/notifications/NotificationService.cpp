/*
 * Schedules mass notifications and reads back the latest ones. The endpoint turns each call into a
 * request with its arguments as text, and the service reaches it through the API client, adding a
 * check of what the server answers.
 */
#include "editor/liveops/notifications/NotificationService.h"

#include "core/util/JsonUtils.h"
#include "editor/base/api/StoredTexts.h"

namespace Taleon::Editor {

Task<MassNotification> NotificationEndpoint::Schedule(MassNotification notification) const {
    return Request<MassNotification>(ApiRequest::Create("massnotification/schedule")
                                         .AddParam("notification", JsonUtils::ToJson(notification))
                                         .Build());
}

Task<QList<MassNotification>> NotificationEndpoint::GetLast(int count) const {
    return Request<QList<MassNotification>>(
        ApiRequest::Create("massnotification/last").AddParam("count", QString::number(count)).Build());
}

void MassNotificationService::Describe(Injections<MassNotificationService>& d) {
    d.Inject(&MassNotificationService::_apiClient);
}

Task<QList<MassNotification>> MassNotificationService::GetLast(int count) {
    co_return co_await _apiClient->Notification()->GetLast(count);
}

/// The server answers the notification as it scheduled it: its title and message must be the ones sent.
Task<MassNotification> MassNotificationService::Schedule(MassNotification notification) {
    // The notification is passed on without a move because its title and message are compared with
    // the answer below. If either check throws, the server has already answered the request, so
    // the exception does not mean that nothing was scheduled.
    MassNotification scheduled = co_await _apiClient->Notification()->Schedule(notification);
    RequireStored("notification's title", notification.Title, scheduled.Title);
    RequireStored("notification's message", notification.Message, scheduled.Message);
    co_return scheduled;
}

void NotificationsModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<MassNotificationService>();
}

} // namespace Taleon::Editor

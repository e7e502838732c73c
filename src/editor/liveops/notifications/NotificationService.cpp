#include "editor/liveops/notifications/NotificationService.h"

#include "core/util/JsonUtils.h"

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

Task<MassNotification> MassNotificationService::Schedule(MassNotification notification) {
    co_return co_await _apiClient->Notification()->Schedule(std::move(notification));
}

void NotificationsModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<MassNotificationService>();
}

} // namespace Taleon::Editor

#pragma once

#include "core/ioc/IoCContainer.h"
#include "editor/base/api/EditorEndpoint.h"
#include "editor/liveops/notifications/MassNotification.h"

namespace Taleon::Editor {

/// The "massnotification/" paths of the editor API.
class NotificationEndpoint final : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    /// The notification as the server scheduled it.
    Task<MassNotification> Schedule(MassNotification notification) const;
    /// The newest first.
    Task<QList<MassNotification>> GetLast(int count) const;
};

class MassNotificationService final : public Object {
public:
    static void Describe(Injections<MassNotificationService>& d);

    Task<QList<MassNotification>> GetLast(int count);
    /// Throws `TextNotStored` when the server scheduled another title or message than the one sent.
    Task<MassNotification> Schedule(MassNotification notification);

private:
    Ref<EditorApiClient> _apiClient;
};

class NotificationsModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor

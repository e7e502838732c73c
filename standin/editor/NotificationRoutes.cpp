#include "editor/EditorRoutes.h"
#include "store/RecordTable.h"

namespace Taleon::Standin {
namespace {

/// The notifications that staff scheduled, by the order in which they came. Delivery is the real server's.
RecordTable Scheduled(EditorCall& call) {
    return RecordTable(call.Base.Db, "mass_notifications");
}

Json Schedule(EditorCall& call) {
    Json notification = call.Params().Object("notification");
    RecordTable table = Scheduled(call);
    notification["createTime"] = call.Base.Now;
    table.Put(table.NextId(1), 0, notification);
    return notification;
}

Json Last(EditorCall& call) {
    const int count = call.Params().IntBetween("count", 0, 1000);
    return Scheduled(call).NewestOwnedBy(0, static_cast<std::size_t>(count));
}

EditorRoutes NotificationRoutes() {
    return {
        {"massnotification/schedule", {&Schedule, Permission::ADMIN_TOOLS}},
        {"massnotification/last", {&Last, Permission::ADMIN_TOOLS}},
    };
}

} // namespace

EDITOR_ROUTES(NotificationRoutes);

} // namespace Taleon::Standin

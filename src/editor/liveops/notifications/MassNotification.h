#pragma once

#include "platform/base/Members.h"
#include "platform/base/OrderedMap.h"

namespace Taleon::Editor {

/// The audience filters of a notification, by key.
namespace FilterType {
/// For administrators only; its value is always empty.
inline constexpr auto ADMIN_ONLY = "adminOnly";
/// For players by their last visit, the days as decimal text.
inline constexpr auto LAST_VISIT = "lastVisit";
} // namespace FilterType

/// A notification that the game server sends to players. The editor leaves `CreateTime` 0; the server sets it.
struct MassNotification {
    QString Locale;
    OrderedMap<QString, QString> Filters;
    QString Title;
    QString Message;
    int CreateTime = 0;
    bool IgnoreSchedule = false;
    bool MassUpdate = false;

    static constexpr auto FIELDS = Fields(FIELD(Locale), FIELD(Filters), FIELD(Title), FIELD(Message),
                                          FIELD(CreateTime), FIELD(IgnoreSchedule), FIELD(MassUpdate));
};

class NotificationBuilder {
public:
    NotificationBuilder& Locale(const QString& locale);
    NotificationBuilder& Title(const QString& title);
    NotificationBuilder& Message(const QString& message);
    NotificationBuilder& AdminOnly(bool adminOnly);
    NotificationBuilder& MassUpdate(bool massUpdate);
    NotificationBuilder& IgnoreSchedule(bool ignoreSchedule);
    NotificationBuilder& LastVisit(int days);
    MassNotification Build() const { return _notification; }

private:
    MassNotification _notification;
};

} // namespace Taleon::Editor

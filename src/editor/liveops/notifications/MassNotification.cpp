/*
 * Fills one MassNotification step by step: each setter changes the held record and returns the
 * same builder, so calls chain, and Build hands out a copy that later setters do not touch.
 */
#include "editor/liveops/notifications/MassNotification.h"

namespace Taleon::Editor {

NotificationBuilder& NotificationBuilder::Locale(const QString& locale) {
    _notification.Locale = locale;
    return *this;
}

NotificationBuilder& NotificationBuilder::Title(const QString& title) {
    _notification.Title = title;
    return *this;
}

NotificationBuilder& NotificationBuilder::Message(const QString& message) {
    _notification.Message = message;
    return *this;
}

NotificationBuilder& NotificationBuilder::AdminOnly(bool adminOnly) {
    if (adminOnly) {
        // The key's presence marks the filter as on, so switching it off removes the key instead
        // of storing a "false".
        _notification.Filters.Set(FilterType::ADMIN_ONLY, QString(""));
    } else {
        _notification.Filters.Remove(FilterType::ADMIN_ONLY);
    }
    return *this;
}

NotificationBuilder& NotificationBuilder::MassUpdate(bool massUpdate) {
    _notification.MassUpdate = massUpdate;
    return *this;
}

NotificationBuilder& NotificationBuilder::IgnoreSchedule(bool ignoreSchedule) {
    _notification.IgnoreSchedule = ignoreSchedule;
    return *this;
}

NotificationBuilder& NotificationBuilder::LastVisit(int days) {
    _notification.Filters.Set(FilterType::LAST_VISIT, QString::number(days));
    return *this;
}

} // namespace Taleon::Editor

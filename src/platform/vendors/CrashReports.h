#pragma once

#include "platform/base/OrderedMap.h"

namespace Taleon {

/// What crash reports say about their device. This stand-in sends no reports, and only keeps what it is told.
namespace CrashReports {

struct Identity {
    QString UserId;
    OrderedMap<QString, QString> CustomKeys;
};

const Identity& CurrentIdentity();
void SetUserId(const QString& userId);
void SetCustomKey(const QString& key, const QString& value);

} // namespace CrashReports

} // namespace Taleon

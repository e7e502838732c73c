/*
 * Holds one record for the whole process. CurrentIdentity returns a reference to it, so later
 * changes show through.
 */
#include "platform/vendors/CrashReports.h"

namespace Taleon {

namespace {

CrashReports::Identity identity;

} // namespace

const CrashReports::Identity& CrashReports::CurrentIdentity() {
    return identity;
}

void CrashReports::SetUserId(const QString& userId) {
    identity.UserId = userId;
}

void CrashReports::SetCustomKey(const QString& key, const QString& value) {
    identity.CustomKeys[key] = value;
}

} // namespace Taleon

/*
 * Judges both tokens by the server's clock, the device's time plus `delta`, summed in 64 bits so
 * that it cannot overflow.
 */
#include "core/api/TokenPair.h"

#include "core/util/TimeUtils.h"

namespace Taleon {
namespace {

qint64 ServerNow(int delta) {
    return qint64{TimeUtils::Now()} + delta;
}

} // namespace

bool TokenPair::ShouldRefresh(int delta) const {
    return AccessExpiresIn - ServerNow(delta) < REFRESH_SEC_DIFF;
}

bool TokenPair::IsRefreshExpired(int delta) const {
    return RefreshExpiresIn < ServerNow(delta);
}

} // namespace Taleon

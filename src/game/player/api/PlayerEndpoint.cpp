/*
 * Turns each player call into one request and returns the task of its typed answer. The reads
 * share a retry limit of 5, while the calls that change something are marked to act once. Except
 * for the invitation update, no request here raises an error event, so a failure shows only in the
 * task and, for the two record updates, in the log.
 */
#include "game/player/api/PlayerEndpoint.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/TimeUtils.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("PlayerEndpoint");
constexpr int RETRY_COUNT = 5;

} // namespace

Task<Ref<PlayerModel>> PlayerEndpoint::GetPlayer() {
    return Request<Ref<PlayerModel>>(
        ApiRequest::Create("player/get").MaxRetryCount(RETRY_COUNT).FireOnError(false).Build());
}

Task<Ref<PlayerModel>> PlayerEndpoint::GetPlayerById(int playerId) {
    return Request<Ref<PlayerModel>>(ApiRequest::Create("player/getPlayerById")
                                         .AddParam("playerId", playerId)
                                         .MaxRetryCount(RETRY_COUNT)
                                         .FireOnError(false)
                                         .Build());
}

// The device's time is read as the request is built, before anything is sent. A device that runs
// 10 seconds behind the server gets 10, and one that runs ahead gets a negative number.
Task<int> PlayerEndpoint::CalculateTimeDelta() {
    return Request<int>(ApiRequest::Create("player/calculateTimeDelta")
                            .AddParam("clientTime", TimeUtils::Now())
                            .MaxRetryCount(RETRY_COUNT)
                            .FireOnError(false)
                            .Build());
}

Task<Ref<PlayerModel>> PlayerEndpoint::AddFreeKey() {
    const auto request = ApiRequest::Create("player/addFreeKey").MaxRetryCount(1).ActOnce().FireOnError(false).Build();
    return WarnOnFailure(Request<Ref<PlayerModel>>(request), LOG, "add free key failed");
}

Task<Ref<PlayerModel>> PlayerEndpoint::UpdateNotificationStatus(bool active) {
    const auto request = ApiRequest::Create("player/updateNotificationStatus")
                             .AddParam("enabled", active)
                             .MaxRetryCount(1)
                             .ActOnce()
                             .FireOnError(false)
                             .Build();
    return WarnOnFailure(Request<Ref<PlayerModel>>(request), LOG, "update notification status failed");
}

// WarnAndGoOn ends the task normally after a failure, where WarnOnFailure passes the failure on. A
// caller can await this without a handler, but cannot learn from it whether the update got
// through.
Task<> PlayerEndpoint::UpdateSocialNetInvitation() {
    const auto request = ApiRequest::Create("player/updateSocialNetInvitation").ActOnce().Build();
    return WarnAndGoOn(Request(request), LOG, "update social net failed");
}

} // namespace Taleon

/*
 * Builds the server requests for free diamonds, each with a retry count of 1 and with
 * `FireOnError` off, so that a failure is left to whoever awaits the task.
 */
#include "game/ads/diamonds/AdDiamondService.h"

namespace Taleon {

Task<AdDiamondInfo> AdDiamondEndpoint::GetAdDiamond() {
    return Request<AdDiamondInfo>(ApiRequest::Create("adDiamond/get").MaxRetryCount(1).FireOnError(false).Build());
}

Task<AdDiamondAwards> AdDiamondEndpoint::GetActualAward() {
    return Request<AdDiamondAwards>(
        ApiRequest::Create("adDiamond/actualAward").MaxRetryCount(1).FireOnError(false).Build());
}

// Unlike the two requests above, this one pays out, so it also hands a key to `ActOnce`; the
// others send no parameters at all.
Task<AdDiamondResponse> AdDiamondEndpoint::TakeAward(int adRequestId, bool isDummy, QString key) {
    return Request<AdDiamondResponse>(ApiRequest::Create("adDiamond/takeAward")
                                          .AddParam("adRequestId", adRequestId)
                                          .AddParam("dummy", isDummy)
                                          .MaxRetryCount(1)
                                          .ActOnce(std::move(key))
                                          .FireOnError(false)
                                          .Build());
}

} // namespace Taleon

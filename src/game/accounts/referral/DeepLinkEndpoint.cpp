#include "game/accounts/referral/DeepLinkEndpoint.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {

Task<> DeepLinkEndpoint::SendInfo(const Value& network, const Value& campaign, const Value& adSet,
                                  const Value& creative) {
    const auto request = ApiRequest::Create("deeplink/info")
                             .AddParam("network", network)
                             .AddParam("campaign", campaign)
                             .AddParam("adSet", adSet)
                             .AddParam("creative", creative)
                             .Build();
    return WarnAndGoOn(Request(request), LoggerFactory::GetLogger("DeepLinkEndpoint"), "deeplink response failed");
}

} // namespace Taleon

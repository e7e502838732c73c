/*
 * Answers every ad request without showing anything. While the provider is disabled most requests
 * succeed at once, so flows that await an ad simply go on. Once it is enabled, they fail with
 * `NO_VIDEO`, which callers can read as nothing having been shown.
 */
#include "game/ads/providers/NoneAdService.h"

#include "game/ads/providers/AdProviderSupport.h"

namespace Taleon {

namespace {

using AdProviderSupport::RefusedAsDisabled;

const auto LOG = LoggerFactory::GetLogger("NoneAdService");
constexpr auto NO_VIDEO = "NoneAdService no video";
constexpr auto NO_BANNER = "NoneAdService no banner";

Task<> Refuse(const QString& request, const QString& reason) {
    LOG->Debug(request);
    // The failure is carried by the returned task and not thrown here, so a caller meets it on
    // awaiting, as with a real provider.
    return Task<>::FromException(std::make_exception_ptr(AdException(AdError::NO_VIDEO, reason)));
}

} // namespace

Task<> NoneAdService::Init(AdConfig /*adConfig*/, QString /*userId*/, Ref<IAdValidator> /*adValidator*/) {
    // The provider counts as ready although it is disabled: the two flags are independent, and
    // initializing sets both.
    _ready = true;
    Disabled = true;
    return {};
}

Task<> NoneAdService::RequestRewardedVideo(CancellationToken /*token*/) {
    return RefusedAsDisabled(*this, LOG, "load reward video") ? Task<>() : Refuse("Request load reward", NO_VIDEO);
}

Task<> NoneAdService::ShowRewardedVideo(QString adId, CancellationToken /*token*/) {
    return RefusedAsDisabled(*this, LOG, "show reward video") ? Task<>()
                                                              : Refuse("Request show reward adId=" + adId, NO_VIDEO);
}

Task<> NoneAdService::RequestPageVideo(CancellationToken /*token*/) {
    // This does not look at `Disabled`, so a request to load a page video fails even while showing
    // one succeeds.
    return Refuse("Request load page", NO_VIDEO);
}

Task<> NoneAdService::ShowPageVideo(CancellationToken /*token*/) {
    return RefusedAsDisabled(*this, LOG, "show page video") ? Task<>() : Refuse("Request show page video", NO_VIDEO);
}

Task<> NoneAdService::ShowBanner(QString /*bannerId*/, BannerPosition /*position*/) {
    return RefusedAsDisabled(*this, LOG, "show banner") ? Task<>() : Refuse("Request show banner", NO_BANNER);
}

Task<> NoneAdService::HideBanner(QString /*bannerId*/) {
    return Refuse("Request hide banner", NO_BANNER);
}

Rect NoneAdService::GetBannerLayout(const QString& /*bannerId*/) const {
    if (!RefusedAsDisabled(*this, LOG, "get banner layout")) {
        // There is no task to return from here, so `GetResult` turns the failed one into an
        // exception for the caller. A disabled provider gives an empty rectangle instead.
        Refuse("Request get banner layout", NO_BANNER).GetResult();
    }
    return {};
}

} // namespace Taleon

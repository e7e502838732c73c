#include "api/Routes.h"
#include "game/Wording.h"

namespace Taleon::Standin {
namespace {

Json Country(Call& call) {
    return call.Rules().GeoIp;
}

Json AbTest(Call& call) {
    return call.Rules().AbTest;
}

/// An item without a time of its own appeared when the player registered.
Json LastNews(Call& call) {
    std::vector<NewsRule> news = call.Rules().News;
    std::erase_if(news, [&](const NewsRule& item) { return item.ShowTime > call.Now; });
    for (NewsRule& item : news) {
        item.ShowTime = item.ShowTime != 0 ? item.ShowTime : call.Me().RegDate;
        item.Title = InLanguage(item.Title, call.Me().Lang);
        item.Text = InLanguage(item.Text, call.Me().Lang);
    }
    return news;
}

/// Statistics are not kept; tests find them in the request log.
Json Acknowledge(Call&) {
    return true;
}

} // namespace

Routes ServiceRoutes() {
    return {
        {"geoip/country", {Country}},
        {"abTest/getAbTestDescriptor", {AbTest}},
        {"news/getLastNews", {LastNews}},
        {"deeplink/info", {Acknowledge}},
        {"tandrix/choice", {Acknowledge}},
        {"tandrix/deviceV2", {Acknowledge}},
        {"tandrix/storyLoadTime", {Acknowledge}},
        {"tandrix/notificationClick", {Acknowledge}},
        {"tandrix/uiclick", {Acknowledge}},
        {"tandrix/spentTime", {Acknowledge}},
        {"tandrix/adId", {Acknowledge}},
        {"tandrix/requestAd", {Acknowledge}},
        {"tandrix/startAd", {Acknowledge}},
        {"tandrix/rewardAd", {Acknowledge}},
        {"tandrix/failAd", {Acknowledge}},
        {"tandrix/offerShow", {Acknowledge}},
        {"tandrix/offerClick", {Acknowledge}},
    };
}

} // namespace Taleon::Standin

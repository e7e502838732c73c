#pragma once

#include "core/ioc/Injection.h"
#include "game/analytics/news/GameNewsResponse.h"
#include "platform/async/Task.h"

namespace Taleon {

class BootstrapContext;
class DialogManager;
class GameApiClient;
class GeoIpService;
class ResourceService;
class Sprite;

/// Holds the server's news, and shows each item once on this device.
class GameNewsService final : public Object {
public:
    static constexpr auto SHOWN_GAME_NEWS = "shownGameNews";
    /// The start-up context's key for the banners' bundles, which the start-up's bundle task loads.
    static constexpr auto BANNER_BUNDLES = "gameNewsBanners";
    static constexpr int MAX_SHOWN_NEWS = 50;

    static void Describe(Injections<GameNewsService>& d);
    /// When the item was published, as the news panels and pop-ups show it: UTC, "dd.MM.yyyy HH:mm".
    static QString DateText(const GameNewsResponse& news);

    /// Fetches the news, and names their banners' bundles in the context for the task that loads bundles.
    Task<> Init(Ref<BootstrapContext> context);
    /// In the server's order.
    const std::vector<GameNewsResponse>& LastMonthNews() const { return _lastMonthNews; }
    /// Null when it cannot be had.
    Task<Ref<Sprite>> LoadBannerAsset(QString banner);
    /// Shows the unseen items one after another, the server's last first. An item is seen once it has been closed.
    Task<> ShowNewsStack();

private:
    Ref<GameApiClient> _apiClient;
    IoCProvider<ResourceService> _resourceService;
    IoCProvider<DialogManager> _dialogManager;
    IoCProvider<GeoIpService> _geoIpService;
    std::vector<GameNewsResponse> _lastMonthNews;
    std::vector<GameNewsResponse> _unseen;
    QHash<QString, QString> _bannerPaths;
};

} // namespace Taleon

/*
 * Fetches the news, works out which items this device has not shown yet, and shows those one by
 * one. Init fills the list, the unseen stack and the banner paths, so it has to finish before
 * ShowNewsStack or LoadBannerAsset has anything to work with. The ids of shown items live in the
 * stored settings and carry over to the next start.
 */
#include "game/analytics/news/GameNewsService.h"

#include "core/bootstrap/BootstrapContext.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SpriteUtils.h"
#include "core/util/TimeUtils.h"
#include "game/analytics/news/GameNewsDialog.h"
#include "game/analytics/news/GameNewsEndpoint.h"
#include "game/base/geoip/GeoIpService.h"
#include "game/common/DialogManagerHelper.h"
#include "platform/storage/StoredSettings.h"
#include "resources/ResourceService.h"

namespace Taleon {

struct ShownGameNews {
    QList<int> ShownNewsIds;

    static constexpr auto FIELDS = Fields(FIELD(ShownNewsIds));
};

namespace {

const auto LOG = LoggerFactory::GetLogger("GameNewsService");

QList<int> GetShownNewsId() {
    return JsonUtils::FromJson<ShownGameNews>(StoredSettings::GetString(GameNewsService::SHOWN_GAME_NEWS)).ShownNewsIds;
}

void MarkNewsAsShown(int id) {
    QList<int> ids = GetShownNewsId();
    // Above the limit the list stops growing: after sorting, the smallest id stands first and is
    // overwritten by the new one.
    if (ids.size() > GameNewsService::MAX_SHOWN_NEWS) {
        std::ranges::sort(ids);
        ids.first() = id;
    } else {
        ids.append(id);
    }
    StoredSettings::SetString(GameNewsService::SHOWN_GAME_NEWS, JsonUtils::ToJson(ShownGameNews{ids}));
}

} // namespace

void GameNewsService::Describe(Injections<GameNewsService>& d) {
    d.Inject(&GameNewsService::_apiClient, &GameNewsService::_resourceService, &GameNewsService::_dialogManager,
             &GameNewsService::_geoIpService);
}

QString GameNewsService::DateText(const GameNewsResponse& news) {
    return TimeUtils::FromTimestamp(news.ShowTime).toString(u"dd.MM.yyyy HH:mm");
}

Task<> GameNewsService::Init(Ref<BootstrapContext> context) {
    _unseen.clear();
    _lastMonthNews = co_await _apiClient->GameNews()->GetLastNews(_geoIpService->GetCountry());
    const QList<int> shown = GetShownNewsId();
    const auto bundles = New<NameSet>();
    // Cleared again after the wait, because another Init may have filled it meanwhile. The first
    // clear keeps old items from being shown during the request, and they stay cleared if it
    // fails.
    _unseen.clear();
    _bannerPaths.clear();
    for (const GameNewsResponse& item : _lastMonthNews) {
        if (!shown.contains(item.Id)) {
            _unseen.push_back(item);
        }
        if (!item.BannerName.isEmpty()) {
            // Only the bundle's name is lower-cased: the banner "Spring" gives the bundle
            // "gnspring" and the path "txSpring.jpg@gnspring".
            const QString bundle = "gn" + item.BannerName.toLower();
            _bannerPaths[item.BannerName] = "tx" + item.BannerName + ".jpg@" + bundle;
            bundles->insert(bundle);
        }
    }
    context->Put(BANNER_BUNDLES, bundles);
}

Task<Ref<Sprite>> GameNewsService::LoadBannerAsset(QString banner) {
    // An unknown or empty banner name yields an empty path here, which ends in null below.
    const QString path = _bannerPaths.value(banner);
    if (path.isEmpty()) {
        LOG->Warn("asset with path: " + path + " not found");
        co_return nullptr;
    }
    try {
        co_return SpriteUtils::CreateBordered(co_await _resourceService->LoadSpriteAsync(path));
    } catch (...) {
        LOG->Warn("loading game news banner failed: path =" + path +
                  ", error= " + ExceptionMessage(std::current_exception()));
    }
    co_return nullptr;
}

Task<> GameNewsService::ShowNewsStack() {
    while (!_unseen.empty()) {
        // Copied before the pop, which destroys the original. Taking the item off before the wait
        // also keeps an overlapping call from showing it twice.
        const GameNewsResponse item = _unseen.back();
        _unseen.pop_back();
        co_await DialogManagerHelper::ShowAndWait<GameNewsDialog>(_dialogManager.Require(), item);
        // Stored only after the dialog has closed, so an item cut off by the app's end comes up
        // again.
        MarkNewsAsShown(item.Id);
    }
}

} // namespace Taleon

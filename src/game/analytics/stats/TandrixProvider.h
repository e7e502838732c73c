#pragma once

#include "core/ioc/Injection.h"
#include "core/util/TimeUtils.h"
#include "game/analytics/stats/StatsManager.h"

namespace Taleon {

class BookService;
class GameApiClient;

/// Sends events to the in-house statistics through the game's server, with what only the game knows added.
class TandrixProvider final : public Object, public IStatsProvider {
public:
    static void Describe(Injections<TandrixProvider>& d);

    void LogEvent(const StatsEventModel& model) override;

private:
    /// A chapter that the catalogue does not know sends nothing.
    void LogChapterEvent(const StatsEventModel& model);
    void LogAd(const QString& path, const StatsEventModel& model, std::optional<int> reward = std::nullopt);
    void LogOffer(const QString& path, const StatsEventModel& model);

    Ref<GameApiClient> _apiClient;
    Ref<BookService> _bookService;
    int _startTime = TimeUtils::Now();
};

} // namespace Taleon

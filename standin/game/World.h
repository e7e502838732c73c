#pragma once

#include "base/Database.h"
#include "game/Call.h"

#include <functional>
#include <mutex>

namespace Taleon::Standin {

/// What a test has changed about the world. It is stored with the players, so it outlives a restart.
struct Staging {
    Seconds ClockOffset = 0;
    /// The time at which the clock stands still, or 0 while it runs.
    Seconds FrozenAt = 0;
    ContentOverrides Overrides;

    Seconds Now() const;

    STANDIN_RECORD(ClockOffset, FrozenAt, Overrides)
};

/// The database, the content and the clock. Any thread may call; requests take their turns, each in one transaction.
class World {
public:
    World(ContentSource source, const std::filesystem::path& dataFolder, bool staged);

    /// Keeps what the action changed, unless it throws.
    Json Transact(const Form& params, const std::function<Json(Call&)>& action);

    std::shared_ptr<const Content> CurrentContent();

    /// Changes nothing when it throws, as it does when the content cannot be read with the new overrides.
    void Stage(const std::function<void(Staging&)>& change);

private:
    static Json SeedPlayers(Call& call);
    static Json SeedBooks(Call& call);

    std::mutex _mutex;
    ContentSource _source;
    Database _database;
    Staging _staging;
    std::shared_ptr<const Content> _content;
};

} // namespace Taleon::Standin

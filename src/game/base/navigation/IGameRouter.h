#pragma once

#include "game/base/navigation/HomeScreenArguments.h"

namespace Taleon {

struct MainEpisodePageInfo;

/// Opens the game's screens and a book's page, so that a feature opens another's without knowing its class. The
/// application binds it; a feature asks for it by this interface.
class IGameRouter {
public:
    virtual ~IGameRouter() = default;

    /// The home screen, which does on arrival what the arguments ask.
    virtual void OpenHome(HomeScreenArguments arguments) = 0;
    /// The covers' loading screen, the way home after a new player's first chapter.
    virtual void OpenCoversLoading(HomeScreenArguments arguments) = 0;
    /// The books' loading screen, which fetches them again in the language just chosen.
    virtual void OpenBookLoading() = 0;
    /// A book's page, where a chapter is chosen and read.
    virtual void OpenBookPage(const MainEpisodePageInfo& pageInfo) = 0;
    /// What the open book's page shows; null while none is open.
    virtual const MainEpisodePageInfo* ShownBookPage() = 0;
    /// The shop's quick purchase of the keys and diamonds that a chapter lacks.
    virtual void OpenFastBuy(int keys, int diamonds) = 0;
    /// Starts the game over, from a new container and its start-up.
    virtual void Restart() = 0;
};

} // namespace Taleon

#pragma once

#include "core/ioc/Injection.h"
#include "game/base/navigation/IGameRouter.h"

namespace Taleon {

class DialogManager;
class ScreenManager;

/// Opens each screen and page by its class: the one place of the game that knows them all.
class GameRouter final : public Object, public IGameRouter {
public:
    static void Describe(Injections<GameRouter>& d);

    void OpenHome(HomeScreenArguments arguments) override;
    void OpenCoversLoading(HomeScreenArguments arguments) override;
    void OpenBookLoading() override;
    void OpenBookPage(const MainEpisodePageInfo& pageInfo) override;
    const MainEpisodePageInfo* ShownBookPage() override;
    void OpenFastBuy(int keys, int diamonds) override;
    void Restart() override;

private:
    IoCProvider<ScreenManager> _screenManager;
    IoCProvider<DialogManager> _dialogManager;
};

} // namespace Taleon

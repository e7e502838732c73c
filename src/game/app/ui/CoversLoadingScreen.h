#pragma once

#include "game/base/navigation/HomeScreenArguments.h"
#include "ui/Controller.h"

namespace Taleon {

class WelcomePanel;

/// The way home once the start-up is over: it fetches the covers of the interface language behind the welcome panel.
class CoversLoadingScreen : public Component {
public:
    static void Describe(Describer<CoversLoadingScreen>& d);
    Task<> Init(HomeScreenArguments arguments);

protected:
    Task<> ShowLoadingDialog(HomeScreenArguments arguments);
    Task<> LoadCoversAndGoHome();
    /// When the work fails, alerts and restarts.
    Task<> Guard(Task<> work, QString warning, QString alert);

private:
    Ref<UIService> _uiService;
    Ref<WelcomePanel> _panel;
};

} // namespace Taleon

#pragma once

#include "core/api/ApiException.h"
#include "game/base/navigation/HomeScreenArguments.h"
#include "game/story/screen/DownloadMeter.h"
#include "ui/Controller.h"

namespace Taleon {

class GameApiClient;
class GameBootstrap;
class WelcomeCoverPanelNew;

/// Shows how far a GameBootstrap has come, in front of a cover, and knows how the home screen is to open afterwards.
class WelcomePanel final : public Component {
public:
    static void Describe(Describer<WelcomePanel>& d);
    void Init(HomeScreenArguments homeScreenArguments);

    /// Takes the bootstrap's reports for as long as this panel lives.
    void Follow(GameBootstrap& bootstrap);
    void Close();
    void LoadHomeScreen();

private:
    void OnDestroy() override;
    Task<> CreateCover();
    void UpdateTaskName(const QString& name, const QString& title, int index);
    void UpdateProgress(float bytes);
    void UpdateRetrying(bool retrying);
    void UpdateLogo();
    void ChangeCover(const Ref<Sprite>& sprite);

    Ref<IL10nService> _l10n;
    IoCProvider<GameApiClient> _apiClient;
    Ref<ScreenManager> _screenManager;
    Ref<UIService> _uiService;
    Ref<ScreenStructureManager> _screenStructureManager;
    Ref<UILabel> _loadingText;
    Ref<UILabel> _descriptionText;
    Ref<Slider> _progressLine;
    Ref<Animator> _animator;
    Ref<WelcomeCoverPanelNew> _coverPanel;
    HomeScreenArguments _homeScreenArguments;
    DownloadMeter _download;
    int _taskCount = 1;
    int _retryCount = 0;
};

} // namespace Taleon

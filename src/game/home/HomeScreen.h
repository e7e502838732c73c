#pragma once

#include "game/base/navigation/HomeScreenArguments.h"
#include "game/catalog/ui/home/BookSelectPanel.h"
#include "ui/Controller.h"

namespace Taleon {

class AudioManager;
class ChoicePassService;
class GameApiClient;
class GameConfig;
class GameNewsService;
class LocalizationService;
class PlayerService;
class ResourceService;
class UpdateNewsService;
class WaitDialogPreloader;
struct AdShowEvent;
struct ApiRequest;
template <class Message>
class Publisher;

/// The screen between chapters: the top bar, the tabs with their panels and the side menu. While it is open, a request
/// that fails with its error event on brings up the connection-error dialog.
class HomeScreen final : public Component, public IBookCatalogHost {
public:
    static void Describe(Describer<HomeScreen>& d);

    Task<> Init(HomeScreenArguments args);
    void SetLastBookClicked(int bookId) override { _lastBookClicked = bookId; }

private:
    void OnDestroy() override;
    Task<> LoadUI();
    void PlayMusic();
    Task<> UpdatePlayerLanguage();
    Task<> CreateHomeScreenPanels();
    Task<> CreateSnowEffect();
    void OnHomeClick();
    Task<> UpdateGameNews();
    void HandleRequestError(const Ref<ApiRequest>& request, const std::exception_ptr& failure);

    Ref<PlayerService> _playerService;
    Ref<ScreenStructureManager> _screenStructure;
    Ref<UIService> _ui;
    IoCProvider<DialogManager> _dialogs;
    Ref<ResourceService> _resources;
    Ref<AudioManager> _audio;
    Ref<GameApiClient> _apiClient;
    Ref<GameConfig> _config;
    Ref<IL10nService> _l10n;
    Ref<LocalizationService> _localizationService;
    Ref<ChoicePassService> _choicePassService;
    Ref<GameNewsService> _newsService;
    Ref<UpdateNewsService> _updateNewsService;
    Ref<WaitDialogPreloader> _preloader;
    Ref<Publisher<AdShowEvent>> _adEvents;

    Ref<SceneObject> _snowEffect;
    int _lastBookClicked = 0;
};

} // namespace Taleon

/*
 * Builds the home screen and reacts to events while it is open. `Init` starts the background, the
 * free key request and the music, then waits for the language and the panels before `HomeArrival`
 * begins its dialogs. Tasks that end in `Forget` run alongside, so nothing may rely on the order
 * in which they finish. A later switch back to the home tab returns here through `OnHomeEntered`
 * and refreshes the news.
 */
#include "game/home/HomeScreen.h"

#include "core/events/MessageBus.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LoggerFactory.h"
#include "core/settings/SettingsData.h"
#include "core/stats/StatsEvents.h"
#include "game/accounts/language/LocalizationService.h"
#include "game/ads/WaitDialogPreloader.h"
#include "game/analytics/news/GameNewsService.h"
#include "game/base/api/GameApiClient.h"
#include "game/base/bootstrap/UpdateNewsService.h"
#include "game/base/config/GameConfig.h"
#include "game/common/RequestFailure.h"
#include "game/home/HomeArrival.h"
#include "game/home/bars/HomeDownPanel.h"
#include "game/home/bars/HomePanelManager.h"
#include "game/home/bars/HomeTopPanel.h"
#include "game/home/menu/LeftMenuPanel.h"
#include "game/player/service/PlayerService.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "resources/ResourceService.h"
#include "resources/audio/AudioManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<HomeScreen>();

constexpr auto SNOW_EFFECT_PATH = "eRareSnow@eraresnow";

// The lower depth is in front: panels scroll under the bars, and the side menu covers both.
constexpr int BAR_DEPTH = 90;
constexpr int MENU_DEPTH = 80;

} // namespace

void HomeScreen::Describe(Describer<HomeScreen>& d) {
    d.Inject(&HomeScreen::_playerService, &HomeScreen::_screenStructure, &HomeScreen::_ui, &HomeScreen::_dialogs,
             &HomeScreen::_resources, &HomeScreen::_audio, &HomeScreen::_apiClient, &HomeScreen::_config,
             &HomeScreen::_l10n, &HomeScreen::_localizationService, &HomeScreen::_choicePassService,
             &HomeScreen::_newsService, &HomeScreen::_updateNewsService, &HomeScreen::_preloader,
             &HomeScreen::_adEvents);
    d.Created(&HomeScreen::Init);
}

Task<> HomeScreen::Init(HomeScreenArguments args) {
    LoadUI().Forget();
    // The handler is attached before the free key is requested, so that a failure of that request
    // can reach it.
    _apiClient->AddOnError(this, &HomeScreen::HandleRequestError);
    _playerService->RequestFreeKey().Forget();
    PlayMusic();
    co_await UpdatePlayerLanguage();
    // The player may have left during the language update, and no panels should then be built.
    if (IsDestroyed()) {
        co_return;
    }
    _adEvents->Publish(AdShowEvent::LOG_ID);
    co_await CreateHomeScreenPanels();
    // The panels get their sizes before any dialog covers them.
    co_await NextFrame(DestroyToken());
    // `Init` does not wait for the dialogs, which may stay open for as long as the player likes.
    Owner()->AddComponent<HomeArrival>()->ShowHomeDialogs(args).Forget();
    CreateSnowEffect().Forget();
}

void HomeScreen::OnDestroy() {
    // The snow is attached to the overlay, so the screen removes it itself. The reference is empty
    // when the effect is off or has not loaded yet.
    if (_snowEffect) {
        _snowEffect->Destroy();
    }
}

Task<> HomeScreen::LoadUI() {
    const auto sky = co_await _ui->CreateWithoutControllerAsync("UI/Screen/pfHomeWorldView@embededsync");
    sky->SetParent(_screenStructure->ScreenWorldViewContainer());
    const auto pattern = co_await _ui->CreateWithoutControllerAsync("UI/Screen/pfHomeBackgroundPattern@embededsync");
    pattern->SetParent(_screenStructure->ScreenUiContainer());
    // The loading runs beside the creation of the panels, so the pattern is put first whatever the
    // container holds by then.
    pattern->SetAsFirstSibling();
}

void HomeScreen::PlayMusic() {
    // A failure is logged and goes no further, because an exception here would end `Init` before
    // any panel exists.
    try {
        _audio->PlayHomeMusic();
    } catch (...) {
        LOG->Error("Home music failed", std::current_exception());
    }
}

Task<> HomeScreen::UpdatePlayerLanguage() {
    const QString lang = EnumName(_l10n->Lang());
    // Only a changed language is sent. With "EN" stored and "FR" current, "FR" is stored and its
    // book language is sent; the next call finds equal names and does nothing.
    if (_localizationService->Enabled() && lang != SettingsData::Lang()) {
        SettingsData::SetLang(lang);
        co_await _localizationService->UpdateLang(int(LangUtils::GetBookLanguage(lang)));
    }
}

Task<> HomeScreen::CreateHomeScreenPanels() {
    const auto panels = Owner()->AddComponent<HomePanelManager>();
    // Both bars receive the manager before its own `Init` has run. That works because their `Init`
    // methods only store it and leave its use to later taps and switches.
    const auto topPanel = co_await _ui->CreateAsync<HomeTopPanel>(UiModel::Create<HomeTopPanel>(panels));
    _screenStructure->AttachToSafeArea(topPanel->Owner(), BAR_DEPTH);
    const auto downPanel = co_await _ui->CreateAsync<HomeDownPanel>(UiModel::Create<HomeDownPanel>(panels));
    _screenStructure->AttachToSafeArea(downPanel->Owner(), BAR_DEPTH);
    downPanel->OnHomeEntered.Subscribe(this, &HomeScreen::OnHomeClick);
    // `Show` reads the container and the tab bar that this call sets, so it has to finish first.
    co_await panels->Init(downPanel);
    // The first panel must match the tab bar's initial type, `HOME`. It is shown directly and not
    // through a switch, so `OnHomeEntered` is not raised for it.
    panels->Show(ControllerType::Of<BookSelectPanel>()).Forget();

    const auto menu = co_await _ui->CreateAsync<LeftMenuPanel>(UiModel::Create<LeftMenuPanel>());
    _screenStructure->AttachToSafeArea(menu->Owner(), MENU_DEPTH);
}

Task<> HomeScreen::CreateSnowEffect() {
    if (!_config->EnabledSnowInterface()) {
        co_return;
    }
    const Ref<ObjectTemplate> snow = co_await _resources->LoadTemplateAsync(SNOW_EFFECT_PATH);
    // The template may arrive after the screen has gone. Snow created then would stay, since
    // `OnDestroy` has already run.
    if (!IsDestroyed()) {
        _snowEffect = snow->Instantiate();
        _screenStructure->AttachToOverlay(_snowEffect);
    }
}

void HomeScreen::OnHomeClick() {
    _choicePassService->Init().Forget();
    UpdateGameNews().Forget();
}

Task<> HomeScreen::UpdateGameNews() {
    try {
        // The click and the screen's life are checked after this wait, because both can change
        // during it. A `_lastBookClicked` of 0 means that no book has been picked.
        co_await _updateNewsService->UpdateGameNews();
        // News must not cover a book that the player has just picked.
        if (_lastBookClicked == 0 && !IsDestroyed()) {
            co_await _newsService->ShowNewsStack();
        }
    } catch (...) {
        LOG->Warn("Update Game News failed", std::current_exception());
    }
}

void HomeScreen::HandleRequestError(const Ref<ApiRequest>& /*request*/, const std::exception_ptr& failure) {
    LOG->Error("api request failed", failure);
    RequestFailure::Show(_dialogs.Get(), failure);
    _preloader->Hide();
}

} // namespace Taleon

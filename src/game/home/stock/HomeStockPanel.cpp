/*
 * Builds the gift centre's banners and switches between its two tabs. Init selects the stock tab,
 * creates the banners and then subscribes CreateOfferPanels to offer changes, so only the offer
 * banners are rebuilt later. Banners that need an answer from a service have their own tasks,
 * which run side by side and add themselves when ready. The daily-task tab is initialised each
 * time the player switches to it.
 */
#include "game/home/stock/HomeStockPanel.h"

#include "core/logging/LoggerFactory.h"
#include "game/accounts/auth/AuthService.h"
#include "game/accounts/social/FacebookStockPanel.h"
#include "game/ads/AdService.h"
#include "game/ads/diamonds/AdDiamondPanel.h"
#include "game/base/config/GameConfig.h"
#include "game/base/geoip/GeoIpService.h"
#include "game/common/WaitScope.h"
#include "game/home/stock/StockBanners.h"
#include "game/player/service/PlayerService.h"
#include "game/rewards/gift/DailyRewardPanel.h"
#include "game/rewards/gift/DailyRewardService.h"
#include "game/rewards/tasks/DailyTaskPanel.h"
#include "game/rewards/wheel/FortuneWheelBanner.h"
#include "game/rewards/wheel/FortuneWheelService.h"
#include "game/store/offers/PlayerOfferService.h"
#include "game/store/offers/ui/OfferSkinType.h"
#include "game/store/promo/PromoDialogs.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {
const auto LOG = LoggerFactory::GetLogger<HomeStockPanel>();
}

void HomeStockPanel::Describe(Describer<HomeStockPanel>& d) {
    d.Template("UI/Panel/Home/Stock/pfStockCenter@embededsync");
    d.Inject(&HomeStockPanel::_ui, &HomeStockPanel::_dialogs, &HomeStockPanel::_offerService,
             &HomeStockPanel::_adService, &HomeStockPanel::_geoIpService, &HomeStockPanel::_playerService,
             &HomeStockPanel::_authService, &HomeStockPanel::_config, &HomeStockPanel::_dailyRewardService,
             &HomeStockPanel::_wheelService);
    d.Bind("OffersContainer", &HomeStockPanel::_offersContainer);
    d.Bind("pfStockPanelNew", &HomeStockPanel::_stockPanel);
    d.BindController("pfEventPanelNew", &HomeStockPanel::_dailyTaskWindow);
    d.OnClick("StockTab", &HomeStockPanel::OnStockTabClick);
    d.OnClick("EventTab", &HomeStockPanel::OnEventTabClick);
    d.Created(&HomeStockPanel::Init);
}

void HomeStockPanel::Init() {
    // Comes first so that the daily-task window is hidden until OnEventTabClick has initialised
    // it.
    Select(HomeStockWindowType::STOCK);
    CreateStockPanels();
    _offerService->AddOnOffersChange(this, &HomeStockPanel::CreateOfferPanels);
}

// The tasks are started without waiting, so a slow request for the gift or the Facebook state does
// not hold up the other banners.
void HomeStockPanel::CreateStockPanels() {
    _ui->CreateAsync<VipStockBanner>(_offersContainer).Forget();
    if (_wheelService->Info()->FortuneWheelDescriptor.Enabled) {
        _ui->CreateAsync<FortuneWheelBanner>(_offersContainer).Forget();
    }
    _ui->CreateAsync<FriendsStockBanner>(_offersContainer).Forget();
    CreateOfferPanels().Forget();
    if (_adService->IsRewardedEnabledByLang()) {
        _ui->CreateAsync<AdDiamondPanel>(_offersContainer).Forget();
    }
    CreateDailyGiftPanel().Forget();
    CreateFacebookPanel().Forget();
    // Any one condition is enough: outside the Russian region the promo banner still appears if
    // the English promo is enabled or the platform is not mobile.
    if (IsInRussianRegion() || _config->EnabledPromoEn() || !Application::IsMobilePlatform()) {
        _ui->CreateAsync<PromoStockPanel>(_offersContainer).Forget();
    }
}

Task<> HomeStockPanel::CreateOfferPanels() {
    // The exchange empties _offerPanels before the loop, so the list holds no destroyed banners
    // while the new ones are created.
    for (const Ref<SceneObject>& banner : std::exchange(_offerPanels, {})) {
        banner->Destroy();
    }
    for (const Ref<PlayerOffer>& offer : PlayerOffers(_offerService->GetPlayerOffers())) {
        const Ref<OfferDescriptor> descriptor = _offerService->GetOfferDescriptor(offer->OfferId);
        // An offer without a descriptor has no skin to choose a banner by, so it is logged and
        // skipped, and the rest are still shown.
        if (!descriptor) {
            LOG->Warn("missing offer descriptor with id: " + offer->OfferId);
            continue;
        }
        const ControllerType skin = OfferSkinType::GetOfferStockSkin(descriptor->Skin);
        const Ref<Component> banner =
            co_await _ui->CreateAsync(UiModel::Create(skin, {descriptor}).Container(_offersContainer));
        // Each banner goes to the very front, so offers A, B, C end up as C, B, A, ahead of the
        // banners that were there before.
        banner->Owner()->SetAsFirstSibling();
        // Remembered so that the next call can destroy exactly these and leave the other banners
        // in the container alone.
        _offerPanels.push_back(banner->Owner());
    }
}

Task<> HomeStockPanel::CreateDailyGiftPanel() {
    // The caller does not wait for this task, so a failure is handled here: it costs only the gift
    // banner and leaves a warning.
    try {
        const DailyRewardBannerResponse gift = co_await _dailyRewardService->GetTimeBeforeNextReward();
        // The second test is for a panel that was closed during the request.
        if (gift.Available && !IsDestroyed()) {
            co_await _ui->CreateAsync<DailyRewardPanel>(_offersContainer, gift.TimeBeforeNextReward);
        }
    } catch (...) {
        LOG->Warn("CreateDailyGiftPanel exception " + DescribeException(std::current_exception()));
    }
}

Task<> HomeStockPanel::CreateFacebookPanel() {
    const FacebookConfig& facebook = _config->Facebook();
    // Both the award and the sign-in must be enabled for the player's region; with AwardEnabledRu
    // true and AuthEnabledRu false, a player in the Russian region gets no banner.
    const bool enabled = IsInRussianRegion() ? facebook.AwardEnabledRu() && facebook.AuthEnabledRu()
                                             : facebook.AwardEnabled() && facebook.AuthEnabled();
    // These local tests come before the request below, which is then skipped for players who have
    // had the award.
    if (!enabled || _playerService->Player()->FacebookAward) {
        co_return;
    }
    // The operands' order matters: IsDestroyed is asked only after the wait, when its answer is
    // current.
    if (!co_await _authService->HasBindedFacebook() && !IsDestroyed()) {
        co_await _ui->CreateAsync<FacebookStockPanel>(_offersContainer);
    }
}

// The country list comes from the Facebook settings, yet it decides the promo banner as well, so a
// change to it affects both.
bool HomeStockPanel::IsInRussianRegion() const {
    return _geoIpService->IsIncludeCurrentCountry(_config->Facebook().GetCountriesRu());
}

void HomeStockPanel::Select(HomeStockWindowType window) {
    _currentWindow = window;
    _stockPanel->SetActive(window == HomeStockWindowType::STOCK);
    _dailyTaskWindow->Owner()->SetActive(window == HomeStockWindowType::EVENT);
}

Task<> HomeStockPanel::OnEventTabClick() {
    // A tap on the open tab must not initialise the daily tasks again.
    if (_currentWindow == HomeStockWindowType::EVENT) {
        co_return;
    }
    // Lives until the handler ends, so the wait covers the whole of Init and is also lifted after
    // an error.
    const WaitScope wait(_dialogs);
    try {
        co_await _dailyTaskWindow->Init();
        // Reached only if Init succeeded; after an exception the player stays on the stock tab.
        Select(HomeStockWindowType::EVENT);
    } catch (...) {
        LOG->Error("OnEventTabClick error " + DescribeException(std::current_exception()));
    }
}

} // namespace Taleon

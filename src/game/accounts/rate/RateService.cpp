#include "game/accounts/rate/RateService.h"

#include "core/device/PlatformUtils.h"
#include "core/settings/SettingsData.h"
#include "core/util/TimeUtils.h"
#include "game/accounts/rate/RateAppDialog.h"
#include "game/base/config/GameConfig.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerService.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

constexpr int RATE = 5;
constexpr int RATE_LEVEL = 1;
/// Seconds from "later" to the next prompt.
constexpr int COOLDOWN = 720000;

} // namespace

void RateService::Describe(Injections<RateService>& d) {
    d.Inject(&RateService::_playerService, &RateService::_dialogManager, &RateService::_gameConfig);
}

void RateService::Start() {
    InitReview().Forget();
}

bool RateService::CanRateApp(int rate) const {
    const RateType answer = SettingsData::RateApp();
    const qint64 answeredAt = SettingsData::RateTime();
    return (answer == RateType::NONE || answer == RateType::LATER) && _playerService->Player()->Level >= RATE_LEVEL &&
           rate == RATE && (answeredAt == 0 || TimeUtils::Now() - answeredAt > COOLDOWN);
}

Task<> RateService::ShowRateDialog() {
    if (co_await DialogManagerHelper::Ask<RateAppDialog>(_dialogManager.Require()) && !co_await LaunchReview()) {
        OpenStorePage();
    }
}

Task<> RateService::InitReview() {
    _reviewInfo = co_await InAppReview::Request();
}

Task<bool> RateService::LaunchReview() {
    if (!_reviewInfo) {
        co_await InitReview();
    }
    const auto info = std::exchange(_reviewInfo, std::nullopt);
    co_return info&& co_await InAppReview::Launch(*info);
}

void RateService::OpenStorePage() const {
    if (PlatformUtils::IsIOS()) {
        Application::OpenUrl("itms-apps://itunes.apple.com/app/id" + _gameConfig->GameId());
    } else if (PlatformUtils::IsAndroid()) {
        Application::OpenUrl("market://details?id=" + Application::Identifier());
    }
}

} // namespace Taleon

/*
 * Fetches the wheel's state on a click and opens the wheel panel only once it has arrived. A
 * failed fetch shows a connection alert instead.
 */
#include "game/rewards/wheel/FortuneWheelBanner.h"

#include "core/logging/LoggerFactory.h"
#include "game/books/service/MainMenuService.h"
#include "game/common/WaitScope.h"
#include "game/rewards/wheel/FortuneWheelService.h"

namespace Taleon {

namespace {
const auto LOG = LoggerFactory::GetLogger<FortuneWheelBanner>();
}

void FortuneWheelBanner::Describe(Describer<FortuneWheelBanner>& d) {
    d.Template("UI/Panel/Home/Stock/Element/Banners/pfWheelStockBanner@embededsync");
    d.Inject(&FortuneWheelBanner::_dialogs, &FortuneWheelBanner::_wheelService, &FortuneWheelBanner::_mainMenu);
    d.OnClick("", &FortuneWheelBanner::OnClick);
}

Task<> FortuneWheelBanner::OnClick() {
    const WaitScope wait(_dialogs);
    try {
        // The panel's Init reads the service's Info at once and fetches nothing itself, so this
        // must finish before the switch.
        co_await _wheelService->UpdateSlots();
        _mainMenu->SwitchMenuPanel(HomePanelType::FORTUNE_WHEEL, true);
    } catch (...) {
        LOG->Warn("HomeStockPanel.OnFortuneWheelClick ex = " + DescribeException(std::current_exception()));
        DialogManagerHelper::ShowAlert(_dialogs, "#connectionErrorTitle", "#connectionErrorMessage").Forget();
    }
}

} // namespace Taleon

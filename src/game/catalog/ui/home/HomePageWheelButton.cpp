/*
 * Opens the fortune wheel from the home page, but only after its slots have been updated. If that
 * fails, the reader stays on the present panel and gets a connection alert.
 */
#include "game/catalog/ui/home/HomePageWheelButton.h"

#include "core/logging/LoggerFactory.h"
#include "game/books/service/MainMenuService.h"
#include "game/common/WaitScope.h"
#include "game/rewards/wheel/FortuneWheelService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("HomePageWheelButton");

} // namespace

void HomePageWheelButton::Describe(Describer<HomePageWheelButton>& d) {
    using T = HomePageWheelButton;
    d.Template("UI/Panel/Home/pfHomePageWheelButton@embededsync");
    d.Inject(&T::_fortuneWheelService, &T::_dialogs, &T::_mainMenuService);
    d.OnClick("", &T::OnClick);
}

Task<> HomePageWheelButton::OnClick() {
    // Stands outside the try block, so it covers the update, the switch of panels and the handling
    // of an error.
    const WaitScope wait(_dialogs);
    try {
        // Must finish before the switch: an exception here skips it and goes to the handler.
        co_await _fortuneWheelService->UpdateSlots();
        _mainMenuService->SwitchMenuPanel(HomePanelType::FORTUNE_WHEEL, true);
    } catch (...) {
        LOG->Warn("HomeStockPanel.OnFortuneWheelClick ex = " + DescribeException(std::current_exception()));
        if (_dialogs) {
            DialogManagerHelper::ShowAlert(_dialogs, "#connectionErrorTitle", "#connectionErrorMessage");
        }
    }
}

} // namespace Taleon

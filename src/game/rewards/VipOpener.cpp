/*
 * Publishes the click, fetches the VIP record under a wait scope, and then stacks the VIP dialog
 * on a backdrop dialog. Closing the VIP dialog closes the backdrop first and then calls onClosed.
 * A failed fetch ends in an alert instead, and onClosed is not called.
 */
#include "game/rewards/VipOpener.h"

#include "core/events/MessageBus.h"
#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "game/common/WaitScope.h"
#include "game/store/vip/VipDialog.h"
#include "game/store/vip/VipService.h"

namespace Taleon {

namespace {
const auto LOG = LoggerFactory::GetLogger<VipOpener>();
}

void VipOpener::Describe(Injections<VipOpener>& d) {
    d.Inject(&VipOpener::_vipService, &VipOpener::_dialogs, &VipOpener::_uiEvents);
}

Task<> VipOpener::Open(QString place, Action<> onClosed) {
    _uiEvents->Publish(UiEvent::CLICK, {place, "VIP"});
    const Ref<DialogManager> dialogs = _dialogs.Require();
    const WaitScope wait(dialogs);
    try {
        const Ref<VipModel> vip = co_await _vipService->Get(true);
        dialogs->ShowModal<VipBackgroundDialog>();
        if (const auto backdrop = dialogs->GetNewestOpenDialog<VipBackgroundDialog>()) {
            // Both callbacks are captured by value, because the dialog can close after this
            // coroutine and its parameters are gone.
            dialogs->ShowModal<VipDialog>(vip, nullptr, [closeBackdrop = backdrop->OnClose(), onClosed] {
                closeBackdrop();
                if (onClosed) {
                    onClosed();
                }
            });
        }
    } catch (...) {
        LOG->Warn("HomeStockPanel.OnVipClick ex = " + DescribeException(std::current_exception()));
        DialogManagerHelper::ShowAlert(dialogs, "#connectionErrorTitle", "#connectionErrorMessage").Forget();
    }
}

} // namespace Taleon

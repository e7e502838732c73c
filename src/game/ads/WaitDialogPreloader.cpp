/*
 * Raises a wait dialog through the dialog manager and keeps no reference to it, so Hide finds it
 * again by type and closes whichever is newest.
 */
#include "game/ads/WaitDialogPreloader.h"

#include "core/events/MessageBus.h"
#include "core/stats/StatsEvents.h"
#include "game/common/WaitDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace Taleon {

void WaitDialogPreloader::Describe(Injections<WaitDialogPreloader>& d) {
    d.Inject(&WaitDialogPreloader::_dialogs, &WaitDialogPreloader::_adShowSubscriber);
}

void WaitDialogPreloader::Show() {
    // The bus is subscribed to on the first Show alone; later calls find the flag set and add no
    // second pair of handlers.
    if (!std::exchange(_isInited, true)) {
        _adShowSubscriber->Subscribe(AdShowEvent::SHOWN, this, &WaitDialogPreloader::Hide);
        _adShowSubscriber->Subscribe(AdShowEvent::EX, this, &WaitDialogPreloader::Hide);
    }
    _dialogs->ShowModal<WaitDialog>();
}

void WaitDialogPreloader::Hide() {
    const Ref<DialogManager> dialogs = _dialogs.Get();
    if (const Ref<Component> dialog = dialogs ? dialogs->GetNewestOpenDialog<WaitDialog>() : nullptr) {
        dialogs->Hide(dialog);
    }
}

} // namespace Taleon

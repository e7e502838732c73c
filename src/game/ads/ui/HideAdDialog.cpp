/*
 * Closes on each of its three buttons, then runs the opener's callback for that button, if one is
 * set.
 */
#include "game/ads/ui/HideAdDialog.h"

#include "core/events/MessageBus.h"
#include "core/stats/StatsEvents.h"

namespace Taleon {

void HideAdDialog::Describe(Describer<HideAdDialog>& d) {
    d.Template("UI/Dialog/Home/pfHideAdDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&HideAdDialog::_dialogs, &HideAdDialog::_uiPublisher);
    d.OnClick("CloseButton", &HideAdDialog::OnCloseClick);
    d.OnClick("ContinueButton", &HideAdDialog::OnCloseClick);
    d.OnClick("Shop", &HideAdDialog::OnShop);
}

void HideAdDialog::OnShop() {
    _uiPublisher->Publish(UiEvent::CLICK, {"HideAd dialog", "Shop"});
    CloseWith(OnShowShop);
}

// `next` is a copy, so it survives the clearing of both fields, which leaves a second click
// nothing to run.
void HideAdDialog::CloseWith(Action<> next) {
    OnShowShop = OnClose = nullptr;
    _dialogs->Hide(this);
    if (next) {
        next();
    }
}

} // namespace Taleon

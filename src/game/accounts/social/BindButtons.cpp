/*
 * Switches a platform button between its picture and a loading indicator; the two concrete buttons
 * take the bindings and the creation step from `BindButton` through `Base` and add their own
 * template.
 */
#include "game/accounts/social/BindButtons.h"

#include "game/common/Indicators.h"

namespace Taleon {

void BindButton::Describe(Describer<BindButton>& d) {
    d.BindController("pfLoading", &BindButton::_loading);
    d.Bind("BindImage", &BindButton::_bindImage);
    d.Created(&BindButton::Init);
}

void BindButton::UpdateState(bool pending) {
    // The flag and both visuals change together, so `Pending()` agrees with what the player sees.
    _pending = pending;
    _loading->SetEnabled(pending);
    _bindImage->SetActive(!pending);
}

void BindGameCenterButton::Describe(Describer<BindGameCenterButton>& d) {
    d.Base<BindButton>();
    d.Template("UI/Button/pfBindGCButton@embededsync");
}

void BindGoogleGamesButton::Describe(Describer<BindGoogleGamesButton>& d) {
    d.Base<BindButton>();
    d.Template("UI/Button/pfBindGPGSButton@embededsync");
}

} // namespace Taleon

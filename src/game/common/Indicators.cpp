/*
 * Switches small signs on and off and starts their animations. SetEnabled holds the shared state
 * and calls Animate, where the spinner and the banner each pick their own animation.
 */
#include "game/common/Indicators.h"

#include "game/common/TroubleWords.h"

namespace Taleon {

void Indicator::Describe(Describer<Indicator>& d) {
    d.Bind(&Indicator::_animator);
    d.Created(&Indicator::Init);
}

void Indicator::SetEnabled(bool enabled) {
    // A call that changes nothing stops here, so a repeated SetEnabled(true) does not restart the
    // animation.
    if (std::exchange(_shown, enabled) != enabled) {
        Owner()->SetActive(enabled);
        Animate(*_animator);
    }
}

void LoadingPanel::Describe(Describer<LoadingPanel>& d) {
    d.Template("pfLoading@embededsync");
    d.Base<Indicator>();
}

void LoadingPanel::Animate(Animator& animator) {
    // A "Stop" that found the object switched off is still pending.
    animator.ResetTrigger("Stop");
    animator.SetTrigger(Enabled() ? "Start" : "Stop");
}

void NetworkErrorPanel::Describe(Describer<NetworkErrorPanel>& d) {
    d.Template("pfWifiError@embededsync");
    d.Base<Indicator>();
    d.Bind("RetryMessage", &NetworkErrorPanel::_message);
}

void NetworkErrorPanel::Show(ServerTrouble trouble) {
    // Text and reason are written on each call, so a banner already up changes its words without
    // replaying.
    _message->SetText(TroubleWords::Retrying(trouble));
    Owner()->View().Write("reachable", trouble != ServerTrouble::UNREACHABLE);
    SetEnabled(true);
}

void NetworkErrorPanel::Animate(Animator& animator) {
    if (Enabled()) {
        animator.Play("anWifiError");
    }
}

} // namespace Taleon

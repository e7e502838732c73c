#include "game/common/CustomToggleComponent.h"

namespace Taleon {

void CustomToggleComponent::Describe(Describer<CustomToggleComponent>& d) {
    d.Template("UI/Panel/Home/Common/pfToggleSettings@embededsync");
    d.OnClick({}, &CustomToggleComponent::OnClick);
}

void CustomToggleComponent::OnEnable() {
    // An animator starts over whenever its object is shown again.
    InitStartValue(_toggled);
}

void CustomToggleComponent::SetToggled(bool on) {
    SetToggle(on);
    OnToggle();
}

void CustomToggleComponent::Show(bool on, const QString& trigger) {
    _toggled = on;
    if (const auto animator = Owner()->GetComponent<Animator>()) {
        // Of two changes in one frame, the later one must show.
        animator->ResetTrigger(std::exchange(_lastTrigger, trigger));
        animator->SetTrigger(trigger);
    }
}

} // namespace Taleon

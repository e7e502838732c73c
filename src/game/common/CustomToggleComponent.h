#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// An animated on/off switch. Bind it with `BindController` to a child that is the kit's AnimatedSwitch.
class CustomToggleComponent final : public Component {
public:
    static void Describe(Describer<CustomToggleComponent>& d);

    bool Toggled() const { return _toggled; }
    /// As a tap does: moves the switch and raises OnToggle.
    void SetToggled(bool on);
    /// Moves the switch silently.
    void SetToggle(bool on) { Show(on, on ? "Open" : "Close"); }
    /// Puts the switch there at once, silently.
    void InitStartValue(bool on) { Show(on, on ? "Opened" : "Closed"); }

    Event<> OnToggle;

private:
    void OnEnable() override;
    void OnClick() { SetToggled(!_toggled); }
    void Show(bool on, const QString& trigger);

    QString _lastTrigger;
    bool _toggled = false;
};

} // namespace Taleon

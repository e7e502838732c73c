#pragma once

#include "ui/binding/MethodBindings.h"
#include <QColor>

namespace Taleon {

class Image;
class Toggle;

/// The first text at or below the widget's `label` setting, or else its own object.
QString CaptionOf(const Component& widget);
void SetCaptionOf(const Component& widget, const QString& text);

/// The caption of the button beside it.
class UIButton final : public Component {
public:
    QString Label() const { return CaptionOf(*this); }
    void SetLabel(const QString& text) { SetCaptionOf(*this, text); }
};

/// Plays the triggers "Enable", "Disable" and "Enabled" for the toggle beside it. It is inert until Init.
class AnimatedToggle final : public Component, public ISwitchWidget {
public:
    void Init(bool on);
    bool IsOn() const;
    /// Tells nobody.
    void SetIsOn(bool on);
    bool IgnoreClicks() const { return _ignoreClick; }
    void SetLabel(const QString& text) { SetCaptionOf(*this, text); }

private:
    void OnEnable() override;
    void Fire(const QString& trigger) const;

    bool _ignoreClick = true;
};

/// A switch that cross-fades two images. Settings: `onImage`, `offImage`, `slideTime`, `isOn`.
class ToggleButton final : public Component, public ISwitchWidget {
public:
    bool IsOn() const { return _isOn; }
    /// At once, and without OnClick.
    void SetIsOn(bool on);
    bool Interactable() const;
    void SetInteractable(bool interactable);

    Event<> OnClick;

private:
    void OnAttached() override;
    void Awake() override;
    void Show(float seconds) const;

    bool _isOn = false;
    QColor _enabledColor;
};

} // namespace Taleon

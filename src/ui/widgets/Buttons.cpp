/*
 * Gives buttons and switches their captions and their on/off behaviour. Captions go through one
 * lookup that starts at the widget's `label` setting. Both switches update their state and look
 * before they tell their bound handlers, and a state set from code does not reach those handlers.
 */
#include "ui/widgets/Buttons.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Controls.h"
#include "platform/scene/TemplateSettings.h"
#include "ui/text/UILabel.h"

namespace Taleon {

REGISTER_COMPONENT(AnimatedToggle);
REGISTER_COMPONENT(ToggleButton);
REGISTER_COMPONENT(UIButton);

namespace {

constexpr float DEFAULT_SLIDE_TIME = 0.25F;
const QColor DISABLED_COLOR = QColor::fromRgbF(0.78F, 0.78F, 0.78F);

Ref<SceneObject> CaptionHolder(const Component& widget) {
    const Ref<SceneObject> holder = ObjectSetting(widget, "label");
    return holder ? holder : widget.Owner();
}

} // namespace

QString CaptionOf(const Component& widget) {
    const auto label = CaptionHolder(widget)->GetComponentInChildren<Label>();
    return label ? label->Text() : QString();
}

void SetCaptionOf(const Component& widget, const QString& text) {
    // The UILabel is tried first, so that a text beginning with '#' is taken as a key; a plain
    // Label shows it as it is.
    if (const auto styled = CaptionHolder(widget)->GetComponentInChildren<UILabel>()) {
        styled->SetText(text);
    } else if (const auto plain = CaptionHolder(widget)->GetComponentInChildren<Label>()) {
        plain->SetText(text);
    }
}

// Can be called again: the old handler is dropped before the value is set, so the starting state
// does not reach BoundHandlers and one change is not handled twice.
void AnimatedToggle::Init(bool on) {
    const auto toggle = Owner()->GetComponent<Toggle>();
    toggle->OnValueChanged.Unsubscribe(this);
    toggle->SetIsOn(on);
    toggle->OnValueChanged.Subscribe(this, [this](bool value) {
        SetIsOn(value);
        BoundHandlers(value);
    });
    OnEnable();
    _ignoreClick = false;
}

bool AnimatedToggle::IsOn() const {
    return Owner()->GetComponent<Toggle>()->IsOn();
}

void AnimatedToggle::SetIsOn(bool on) {
    // The handler from Init calls this method, so a notifying setter could raise that handler
    // again from inside itself.
    Owner()->GetComponent<Toggle>()->SetIsOnWithoutNotify(on);
    Fire(on ? "Enable" : "Disable");
}

void AnimatedToggle::OnEnable() {
    if (IsOn()) {
        Fire("Enabled");
    }
}

void AnimatedToggle::Fire(const QString& trigger) const {
    if (const auto animator = Owner()->GetComponent<Animator>()) {
        animator->SetTrigger(trigger);
    }
}

void ToggleButton::OnAttached() {
    _isOn = Settings().Read<bool>("isOn");
    Owner()->SetRaycastTarget(true);
    Owner()->View().Connect("clicked", this, [this] {
        // Flipped before the calls below, so a listener that reads IsOn finds the new state.
        _isOn = !_isOn;
        Show(SettingOr(*this, "slideTime", DEFAULT_SLIDE_TIME));
        OnClick();
        BoundHandlers(_isOn);
    });
}

void ToggleButton::Awake() {
    if (const auto image = Owner()->GetComponent<Image>()) {
        // Kept because SetInteractable paints DISABLED_COLOR over it and needs it to go back.
        _enabledColor = image->Color();
    }
    Show(0);
}

void ToggleButton::SetIsOn(bool on) {
    // Setting the state it already has returns here and leaves a running fade alone.
    if (std::exchange(_isOn, on) != on) {
        Show(0);
    }
}

void ToggleButton::Show(float seconds) const {
    for (const auto& [setting, shown] : {std::pair("onImage", _isOn), std::pair("offImage", !_isOn)}) {
        const auto image = ComponentSetting<Image>(*this, setting);
        if (!image) {
            continue;
        }
        // An older fade would go on changing the alpha after this call and could end on the wrong
        // image.
        Tween::KillAll(image.Get());
        if (seconds > 0) {
            Tweens::FadeGraphic(image, shown ? 1 : 0, seconds);
        } else {
            image->SetAlpha(shown ? 1 : 0);
        }
    }
}

bool ToggleButton::Interactable() const {
    return Owner()->IsInteractable();
}

void ToggleButton::SetInteractable(bool interactable) {
    Owner()->SetInteractable(interactable);
    if (const auto image = Owner()->GetComponent<Image>()) {
        image->SetColor(interactable ? _enabledColor : DISABLED_COLOR);
    }
}

} // namespace Taleon

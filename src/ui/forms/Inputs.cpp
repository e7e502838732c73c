/*
 * Wraps text fields, buttons and a slider as form inputs. Awake finds the parts and subscribes to
 * them, so the other methods need it to have run. TextInput corrects a number when editing ends,
 * NumericInput on each text change or click, and PercentSlider shows its slider as whole percents.
 */
#include "ui/forms/Inputs.h"

#include "platform/base/Numbers.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/TemplateSettings.h"

namespace Taleon {

REGISTER_COMPONENT(NumericInput);
REGISTER_COMPONENT(PercentSlider);
REGISTER_COMPONENT(TextInput);

void TextInput::Awake() {
    _input = Owner()->GetComponent<InputField>();
    _input->OnValueChanged.Subscribe(this, [this](const QString& text) { OnTextValueChanged(text); });
    _input->OnEndEdit.Subscribe(this, &TextInput::OnEndEdit);
    AsNumeric = Settings().Read<bool>("asNumeric");
    MinValue = Settings().Read<float>("minValue");
    MaxValue = Settings().Read<float>("maxValue");
    // Both limits at 0 mean no limits, so a range of just 0 cannot be set this way.
    if (MinValue == 0 && MaxValue == 0) {
        MaxValue = std::numeric_limits<float>::max();
        MinValue = -MaxValue;
    }
    _value = NumericValue();
    OnInitialized();
}

float TextInput::NumericValue() const {
    // Commas are dropped: with a maximum of 100, "1,250" becomes 1250 and then 100. Text that is
    // no number, or NaN, yields the last accepted value.
    const auto number = Numbers::TryParseFloat(Text().remove(','));
    return number && !std::isnan(*number) ? std::max(std::min(*number, MaxValue), MinValue) : _value;
}

void TextInput::OnEndEdit() {
    if (AsNumeric) {
        _value = NumericValue();
        SetText(Numbers::ToText(_value));
    }
    OnTextEndEdit(Text());
}

void NumericInput::Awake() {
    _text = ComponentSetting<InputField>(*this, "text");
    // Set before the subscription, so the start value raises no OnValueChange.
    SetValue(Settings().Read<int>("startValue"));
    _text->OnValueChanged.Subscribe(this,
                                    [this](const QString& text) { Accept(Numbers::TryParseInt(text).value_or(0)); });
    _up = ComponentSetting<Button>(*this, "upButton");
    _down = ComponentSetting<Button>(*this, "downButton");
    // Widened so that 2147483647 + 1 reaches Accept as 2147483648 and is limited there instead of
    // overflowing.
    _up->OnClick.Subscribe(this, [this] { Accept(qint64(Value()) + 1); });
    _down->OnClick.Subscribe(this, [this] { Accept(qint64(Value()) - 1); });
}

int NumericInput::Value() const {
    return Numbers::ParseInt(_text->Text());
}

void NumericInput::SetValue(int value) {
    _text->SetText(Numbers::ToText(value));
}

void NumericInput::SetInteractable(bool interactable) {
    Selectable::SetInteractable(interactable);
    _text->SetInteractable(interactable);
    _up->SetInteractable(interactable);
    _down->SetInteractable(interactable);
}

void NumericInput::Accept(qint64 value) {
    const qint64 min = SettingOr(*this, "minValue", std::numeric_limits<int>::min());
    const qint64 max = SettingOr(*this, "maxValue", std::numeric_limits<int>::max());
    const int accepted = int(std::max(std::min(value, max), min));
    SetValue(accepted);
    OnValueChange(accepted);
}

void PercentSlider::Awake() {
    _slider = ComponentSetting<Slider>(*this, "slider");
    _slider->OnValueChanged.Subscribe(this, [this] {
        // The percent equals Value(), so this refreshes the label and leaves the slider alone.
        SetValue(Value());
        // Listeners hear of a change just while the slider is pressed, not whenever code sets it.
        if (_slider->Owner()->View().Read<bool>("pressed")) {
            OnValueChanged(Value());
        }
    });
}

int PercentSlider::Value() const {
    return Numbers::RoundToInt(_slider->Value() * 100);
}

void PercentSlider::SetValue(int percent) {
    // Compares rounded percents: a slider at 0.504 already counts as 50 and is not moved.
    if (percent != Value()) {
        _slider->SetValue(float(percent) / 100);
    }
    ComponentSetting<Label>(*this, "percentText")->SetText(Numbers::ToText(Value()) + "%");
}

} // namespace Taleon

#pragma once

#include "platform/scene/Controls.h"

namespace Taleon {

/// Wraps the input field beside it. With the setting `asNumeric`, the text becomes a number between `minValue` and
/// `maxValue` when the editing ends; both 0 means no range.
class TextInput final : public Selectable {
public:
    QString Text() const { return _input->Text(); }
    void SetText(const QString& text) { _input->SetText(text); }
    /// The last valid number when the text is none.
    float NumericValue() const;

    Event<QString> OnTextValueChanged;
    Event<QString> OnTextEndEdit;
    Event<> OnInitialized;
    bool AsNumeric = false;
    float MinValue = 0;
    float MaxValue = 0;

private:
    void Awake() override;
    void OnEndEdit();

    Ref<InputField> _input;
    float _value = 0;
};

/// A whole number with a range. Settings: `text`, `upButton`, `downButton`, `startValue`, `minValue`, `maxValue`.
class NumericInput final : public Selectable {
public:
    int Value() const;
    void SetValue(int value);
    /// Its steps and its text together: a number that may not change takes neither a click nor a key, and each of
    /// them looks so, wherever it stands in the template.
    void SetInteractable(bool interactable);

    Event<int> OnValueChange;

private:
    void Awake() override;
    void Accept(qint64 value);

    Ref<InputField> _text;
    Ref<Button> _up;
    Ref<Button> _down;
};

/// A slider from 0 to 1, read and shown as a whole percent. Settings: `slider`, `percentText`.
class PercentSlider final : public Selectable {
public:
    int Value() const;
    void SetValue(int percent);

    /// Only for what the user does.
    Event<int> OnValueChanged;

private:
    void Awake() override;

    Ref<Slider> _slider;
};

} // namespace Taleon

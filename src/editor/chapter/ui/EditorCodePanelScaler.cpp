/*
 * Keeps a slider, a text field and one stored scale in step. Start looks both controls up by name
 * and subscribes only when both are there; OnDestroy unsubscribes under the same condition. A
 * typed value is only passed on to the slider, and the slider's handler is what stores the scale,
 * rewrites the field and raises OnChangeScale.
 */
#include "editor/chapter/ui/EditorCodePanelScaler.h"

#include "platform/base/Numbers.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {

REGISTER_COMPONENT(EditorCodePanelScaler);

void EditorCodePanelScaler::Start() {
    const Ref<SceneObject> field = Owner()->FindDescendant("ScaleInputField");
    const Ref<SceneObject> slider = Owner()->FindDescendant("ScaleSlider");
    _scaleInputField = field ? field->GetComponent<TextInput>() : nullptr;
    _scaleSlider = slider ? slider->GetComponent<Slider>() : nullptr;
    if (_scaleInputField && _scaleSlider) {
        _scaleInputField->OnTextValueChanged.Subscribe(this, &EditorCodePanelScaler::OnScaleInputField);
        _scaleSlider->OnValueChanged.Subscribe(this, &EditorCodePanelScaler::OnScaleSlider);
    }
    UpdateScale();
}

void EditorCodePanelScaler::OnDestroy() {
    if (_scaleInputField && _scaleSlider) {
        _scaleInputField->OnTextValueChanged.Unsubscribe(this);
        _scaleSlider->OnValueChanged.Unsubscribe(this);
    }
}

void EditorCodePanelScaler::UpdateScale() {
    if (_scaleSlider) {
        // Zero stands for a scale that was never set. SetScale by itself moves no control, so this
        // call has to follow it.
        _scaleSlider->SetValue(_scale == 0 ? 1 : _scale);
    }
}

void EditorCodePanelScaler::OnScaleSlider(float value) {
    _scale = value;
    _scaleInputField->SetText(QString::number(value));
    if (!OnChangeScale.IsEmpty()) {
        OnChangeScale.Invoke(_scale);
    }
}

void EditorCodePanelScaler::OnScaleInputField(const QString& text) {
    // The cut comes before the parse, so "1.2345" is read as 1.23.
    const std::optional<float> value = Numbers::TryParseFloat(text.left(4));
    if (!value) {
        _scaleInputField->SetText(QString::number(_scale));
        return;
    }
    _scaleSlider->SetValue(std::clamp(*value, _scaleSlider->MinValue(), _scaleSlider->MaxValue()));
}

} // namespace Taleon::Editor

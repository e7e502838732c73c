#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace Taleon {
class Slider;
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

/// The toolbar's scale control: a slider and a text field that show and set one value, bounded by the slider's range,
/// and a notification of each change. Only the first four characters of a typed value count; a text that is no number
/// is replaced by the current value at once.
class EditorCodePanelScaler final : public Component {
public:
    Event<float> OnChangeScale;

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    /// Moves the slider to the value, or to 1 while none was set.
    void UpdateScale();

private:
    void Start() override;
    void OnDestroy() override;
    void OnScaleSlider(float value);
    void OnScaleInputField(const QString& text);

    Ref<TextInput> _scaleInputField;
    Ref<Slider> _scaleSlider;
    float _scale = 0;
};

} // namespace Taleon::Editor

/*
 * Gives the three kinds of text control one interface: a template wraps whichever control it is
 * given and passes each read and write straight on to it, keeping no copy of the text.
 */
#include "ui/binding/TextBinding.h"

#include "platform/scene/Controls.h"
#include "ui/text/UILabel.h"

namespace Taleon {

namespace {

template <class Element>
class TextBindingComponent final : public TextBinding {
public:
    explicit TextBindingComponent(Ref<Element> element) : _element(std::move(element)) {}

    QString Text() const override { return _element->Text(); }
    void SetText(const QString& text) override { _element->SetText(text); }

private:
    Ref<Element> _element;
};

using InputTextBindingComponent = TextBindingComponent<InputField>;
using StyledTextBindingComponent = TextBindingComponent<UILabel>;
using LabelTextBindingComponent = TextBindingComponent<Label>;

} // namespace

// The order decides when an object has more than one of these controls: an input field wins over a
// UILabel, and a UILabel over a plain label. The adapter goes on the same object as the control it
// holds.
Ref<TextBinding> TextBinding::AddTo(const Ref<SceneObject>& object) {
    if (const Ref<InputField> input = object->GetComponent<InputField>()) {
        return object->AddComponent<InputTextBindingComponent>(input);
    }
    if (const Ref<UILabel> styled = object->GetComponent<UILabel>()) {
        return object->AddComponent<StyledTextBindingComponent>(styled);
    }
    if (const Ref<Label> label = object->GetComponent<Label>()) {
        return object->AddComponent<LabelTextBindingComponent>(label);
    }
    throw Exception("text not found in " + object->Name());
}

} // namespace Taleon

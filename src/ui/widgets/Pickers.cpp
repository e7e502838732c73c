/*
 * Lets the user pick one of several values, from a drop-down or with two arrows. The drop-down's
 * option setters end in Draw, for named icons after the last load. In the arrow selector, steps
 * and index changes pass through SetCurrentValue, which checks the value, shows it and announces
 * it.
 */
#include "ui/widgets/Pickers.h"

#include "platform/scene/Controls.h"
#include "platform/scene/TemplateSettings.h"
#include "ui/text/UILabel.h"

namespace Taleon {

REGISTER_COMPONENT(AdvancedDropDown);
REGISTER_COMPONENT(HorizontalSelect);

Ref<DropdownField> AdvancedDropDown::Field() const {
    return Owner()->GetComponent<DropdownField>();
}

void AdvancedDropDown::Awake() {
    Field()->OnValueChanged.Subscribe(this, [this](int index) {
        // The picture changes first, so that listeners find it in step with the new index.
        ShowSelectedIcon();
        OnValueChanged(index);
    });
}

int AdvancedDropDown::SelectedIndex() const {
    return Field()->Value();
}

void AdvancedDropDown::SetSelectedIndex(int index) {
    Field()->SetValue(index);
}

void AdvancedDropDown::SetOptions(const OrderedMap<QString, Ref<Sprite>>& options) {
    const auto labels = options.Keys();
    Draw({labels.begin(), labels.end()}, options.Values());
}

void AdvancedDropDown::SetOptions(const OrderedMap<QString, QString>& options) {
    const auto loaded = std::make_shared<OrderedMap<QString, Ref<Sprite>>>();
    // Holds the full count before the first load starts, so an answer that comes at once cannot
    // end the wait early. With two icons it goes from 2 to 1 to 0, and the second answer draws.
    const auto missing = std::make_shared<int>(options.Count());
    // Draw raises _request too, so the loads of an older call still count down but can no longer
    // replace newer options.
    const int request = ++_request;
    // The places are taken first, so that the order of the loads does not matter.
    for (const QString& label : options.Keys()) {
        loaded->Set(label, nullptr);
    }
    for (const auto& [label, iconName] : options) {
        DataSource()->LoadData<Sprite>(iconName, Bind(this, [=, this](const Ref<Sprite>& icon) {
                                           loaded->Set(label, icon);
                                           if (--*missing == 0 && request == _request) {
                                               SetOptions(*loaded);
                                           }
                                       }));
    }
}

void AdvancedDropDown::Draw(QStringList labels, std::vector<Ref<Sprite>> icons) {
    ++_request;
    _icons = std::move(icons);
    if (labels.isEmpty()) {
        // Icons without texts still need an entry each: three icons get three blank labels.
        labels.resize(qsizetype(_icons.size()));
    }
    Field()->SetOptions(labels);
    ShowSelectedIcon();
    OnOptionsUpdated();
}

void AdvancedDropDown::ShowSelectedIcon() const {
    if (const auto image = ComponentSetting<Image>(*this, "icon")) {
        // The cast turns an index of -1 into a huge number, so the picture is cleared without a
        // selection, as it is for options without icons.
        image->SetSprite(size_t(SelectedIndex()) < _icons.size() ? _icons[SelectedIndex()] : nullptr);
    }
}

void HorizontalSelect::OnAttached() {
    _values = Settings().Read<QStringList>("values");
}

void HorizontalSelect::Start() {
    ComponentSetting<Button>(*this, "leftButton")->OnClick.Subscribe(this, [this] { StepBy(-1); });
    ComponentSetting<Button>(*this, "rightButton")->OnClick.Subscribe(this, [this] { StepBy(1); });
    if (!_value && !_values.isEmpty()) {
        // Assigned directly, so the starting value raises no OnChanged.
        _value = _values.front();
    }
    Show();
}

QString HorizontalSelect::Value() const {
    if (!_value) {
        ThrowNullReference("a value");
    }
    return *_value;
}

// A current value that is also in the new list stays without OnChanged, even if its index differs;
// otherwise the first value is chosen and announced. Show runs in both cases, because the ends of
// the list may have moved.
void HorizontalSelect::SetValues(const QStringList& values) {
    if (values.isEmpty()) {
        throw ArgumentException("No values to set.");
    }
    _values = values;
    if (Index() < 0) {
        SetCurrentValue(values.front());
    }
    Show();
}

// A value is known by its text alone and Index finds the first match, so the values have to be
// distinct.
void HorizontalSelect::SetCurrentValue(const QString& value) {
    if (_value == value) {
        return;
    }
    if (!_values.contains(value)) {
        throw ArgumentException("Set current value error. Attempt to set invalid value=" + value);
    }
    _value = value;
    Show();
    OnChanged(Index());
}

void HorizontalSelect::SetCurrentIndex(int index) {
    if (index < 0 || index >= _values.size()) {
        throw ArgumentException(QString("Index out of bounds. index=%1").arg(index));
    }
    SetCurrentValue(_values[index]);
}

void HorizontalSelect::StepBy(int step) {
    const int count = int(_values.size());
    const int next = Index() + step;
    if (count > 0 && (Settings().Read<bool>("looped") || (next >= 0 && next < count))) {
        // Adding count keeps the remainder from going negative: looped over 4 values, -1 becomes 3
        // and 4 becomes 0. The check for an empty list also prevents a division by zero.
        SetCurrentIndex((next + count) % count);
    }
}

void HorizontalSelect::Show() const {
    // A value that begins with '#' is taken as a key by the label, while Value goes on returning
    // the key itself.
    ComponentSetting<UILabel>(*this, "currentText")->SetText(_value.value_or(""));
    if (!Settings().Read<bool>("looped")) {
        ObjectSetting(*this, "leftButton")->SetInteractable(Index() > 0);
        ObjectSetting(*this, "rightButton")->SetInteractable(Index() < _values.size() - 1);
    }
}

} // namespace Taleon

/*
 * Couples a DropdownField, which knows display texts and an index, with an ordered map of keys.
 * AddOptions fills both in the same order, so an index from the field leads to a key and a key to
 * an index; options set on the field directly would break that link.
 */
#include "ui/forms/Dropdown.h"

#include "core/l10n/IL10nService.h"
#include "core/util/StringExtensions.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

REGISTER_COMPONENT(Dropdown);

void Dropdown::OnAttached() {
    Owner()->View().Connect("expandedChanged", this, [this] {
        // Value throws on an empty list, so an empty drop-down reports nothing.
        if (!IsEmpty()) {
            OnDropdownValueChanged(ValueIndex(), Value());
        }
    });
}

Ref<DropdownField> Dropdown::Field() const {
    return Owner()->GetComponent<DropdownField>();
}

void Dropdown::AddOptions(const Options& options) {
    _options = options;
    const auto texts = options.Values();
    Field()->SetOptions({texts.begin(), texts.end()});
    // The first option becomes selected, so a caller that wants to keep a choice must set it again
    // afterwards.
    Field()->SetValue(0);
}

QString Dropdown::GetOptionValue(int index) const {
    return Field()->Options().value(index);
}

int Dropdown::GetOptionIndex(const QString& key) const {
    // By the key's place, not its text: two options may show the same text.
    const std::vector<QString> keys = _options.Keys();
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? -1 : int(found - keys.begin());
}

int Dropdown::ValueIndex() const {
    return Field()->Value();
}

void Dropdown::SetValueIndex(int index) {
    Field()->SetValue(index);
}

QString Dropdown::Value() const {
    if (IsEmpty()) {
        throw IndexOutOfRangeException("The drop-down has no options");
    }
    const std::vector<QString> keys = _options.Keys();
    const int index = ValueIndex();
    if (index < 0 || index >= int(keys.size())) {
        throw ArgumentException("invalid value index: " + QString::number(index));
    }
    return keys[size_t(index)];
}

void Dropdown::SetValue(const QString& key) {
    const int index = GetOptionIndex(key);
    if (index < 0) {
        throw ArgumentException("invalid value: " + key);
    }
    SetValueIndex(index);
}

void Dropdown::ShowStored(const QString& key, const QString& text) {
    // An existing key keeps its old text. With keys a and b, ShowStored for c rebuilds the list,
    // which selects index 0, and SetValue then moves to index 2.
    if (GetOptionIndex(key) < 0) {
        Options options = _options;
        options.Add(key, text);
        AddOptions(options);
    }
    SetValue(key);
}

bool Dropdown::Interactable() const {
    return Owner()->IsInteractable();
}

void Dropdown::SetInteractable(bool interactable) {
    Owner()->SetInteractable(interactable);
}

Dropdown::Options DropdownUtils::ConvertToOptions(const QStringList& values, const IL10nService& translator,
                                                  const QString& postfix) {
    Dropdown::Options options;
    for (const QString& value : values) {
        // The key keeps its case while the message name does not: "Red" with postfix "_name" looks
        // up "#red_name" and is stored under "Red".
        options.Set(value, StringExtenstions::Capitalize(translator.Message("#" + value.toLower() + postfix)));
    }
    return options;
}

} // namespace Taleon

#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

namespace Taleon {

class DropdownField;
class IL10nService;

/// Gives the drop-down beside it options that are keys with display texts.
class Dropdown final : public Component {
public:
    using Options = OrderedMap<QString, QString>;

    void ClearOptions() { AddOptions({}); }
    /// Replaces all options.
    void AddOptions(const Options& options);
    bool IsEmpty() const { return _options.IsEmpty(); }
    int OptionCount() const { return _options.Count(); }
    /// The display text; empty outside the list.
    QString GetOptionValue(int index) const;
    int GetOptionIndex(const QString& key) const;

    int ValueIndex() const;
    void SetValueIndex(int index);
    /// The chosen option's key: that of its place, also where another option shows the same text.
    QString Value() const;
    void SetValue(const QString& key);
    /// Selects `key`, and where the list lacks it first adds it at the end as `text`: a form shows what is stored,
    /// never another entry in its place.
    void ShowStored(const QString& key, const QString& text);
    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// With the index and the key, when the user opens the list and when it closes; never when code sets the value.
    Event<int, QString> OnDropdownValueChanged;

private:
    void OnAttached() override;
    Ref<DropdownField> Field() const;

    Options _options;
};

namespace DropdownUtils {

/// Each value with the capitalised translation of "#" + the value in lower case + `postfix`.
Dropdown::Options ConvertToOptions(const QStringList& values, const IL10nService& translator,
                                   const QString& postfix = {});

/// Whether a report of `OnDropdownValueChanged` is a new choice: the list reports its value each time it opens and
/// each time it closes, and the index already shown is only a look at the list. A new choice becomes the shown one.
inline bool TakeNewChoice(int& shown, int index) {
    if (index == shown) {
        return false;
    }
    shown = index;
    return true;
}

} // namespace DropdownUtils

} // namespace Taleon

#pragma once

#include "platform/base/Ref.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace Taleon {
class DialogManager;
class DropdownField;
class IL10nService;
class InputField;
class SceneObject;
class Slider;
class Toggle;
} // namespace Taleon

namespace Taleon::Editor {

/// What the author did to a form since it opened, as far as Escape must care: the question names typing only where
/// nothing but text changed.
enum class FormChange { NONE, TYPED, CHANGED };

/// The larger of two changes: a form typed in and ticked is changed.
FormChange operator|(FormChange a, FormChange b);
/// A change that a form tells by itself, outside its controls.
inline FormChange ChangedIf(bool changed) {
    return changed ? FormChange::CHANGED : FormChange::NONE;
}
inline FormChange TypedIf(bool typed) {
    return typed ? FormChange::TYPED : FormChange::NONE;
}

/// A form as it first showed itself, to tell what the author has changed since, whatever control changed it: the texts
/// of its fields, its switches and ticks, its lists' choices and its sliders, and, for what no control of the form
/// holds (rows added, the pieces a preset wears), the record that the form would save, written as text.
class ShownForm {
public:
    using Record = std::function<QString()>;

    ShownForm() = default;
    /// Once the form has filled its controls; `form` may be null where only the record tells.
    explicit ShownForm(const Ref<SceneObject>& form, Record record = {});

    FormChange Change() const;
    bool Changed() const { return Change() != FormChange::NONE; }
    /// The controls under `part` as code has filled them since, where the form fills a part after it opened.
    void Refilled(const Ref<SceneObject>& part);

private:
    struct Choice {
        WeakRef<DropdownField> Field;
        QStringList Options;
        int Index = -1;
    };

    bool ChoiceChanged() const;

    std::vector<std::pair<WeakRef<InputField>, QString>> _texts;
    std::vector<std::pair<WeakRef<Toggle>, bool>> _switches;
    std::vector<Choice> _choices;
    std::vector<std::pair<WeakRef<Slider>, float>> _sliders;
    Record _record;
    QString _recorded;
};

/// Closes a form unless the author keeps what was changed in it: with no `change`, `close` runs at once; else the
/// author is asked first, in words of typing or of changing, and the keyboard starts on No, the answer that keeps. Yes
/// runs `close`, No `kept`.
void CloseUnlessKept(DialogManager& dialogs, const IL10nService& l10n, FormChange change, Action<> close,
                     Action<> kept = {});

} // namespace Taleon::Editor

/*
 * Takes a reading of a form's controls, compares it with their later values, and asks before
 * closing where they differ. ShownForm holds the controls weakly beside their readings; Refilled
 * replaces the readings of a part that code filled again, and Change sums up the differences as
 * one FormChange. CloseUnlessKept turns that answer into a close at once or a modal question.
 */
#include "editor/base/dialogs/DiscardQuestion.h"

#include "core/l10n/IL10nService.h"
#include "editor/base/dialogs/Alert.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "ui/dialogs/DialogManager.h"

namespace Taleon::Editor {
namespace {

// A control that has gone since the reading counts as unchanged. Only the present value matters: a
// switch read as on, then turned off and on again, does not differ.
template <class Control, class Value>
bool AnyDiffers(const std::vector<std::pair<WeakRef<Control>, Value>>& shown, Value (Control::*read)() const) {
    return std::ranges::any_of(shown, [read](const auto& entry) {
        const Ref<Control> control = entry.first.Lock();
        return control && ((*control).*read)() != entry.second;
    });
}

template <class Control, class Value>
std::vector<std::pair<WeakRef<Control>, Value>> Read(const Ref<SceneObject>& form, Value (Control::*read)() const) {
    std::vector<std::pair<WeakRef<Control>, Value>> shown;
    if (form) {
        for (const Ref<Control>& control : form->GetComponentsInChildren<Control>(true)) {
            shown.emplace_back(control, ((*control).*read)());
        }
    }
    return shown;
}

} // namespace

FormChange operator|(FormChange a, FormChange b) {
    // Rests on the enumerators standing from least to most: TYPED | CHANGED gives CHANGED, NONE |
    // TYPED gives TYPED. Another order there would change which question is asked.
    return std::max(a, b);
}

ShownForm::ShownForm(const Ref<SceneObject>& form, Record record)
    : _texts(Read(form, &InputField::Text)),
      _switches(Read(form, &Toggle::IsOn)),
      _sliders(Read(form, &Slider::Value)),
      _record(std::move(record)) {
    if (form) {
        for (const Ref<DropdownField>& field : form->GetComponentsInChildren<DropdownField>(true)) {
            _choices.push_back({field, field->Options(), field->Value()});
        }
    }
    if (_record) {
        _recorded = _record();
    }
}

// A list that code filled again since offers other entries: its choice is the code's, and the control whose change
// made the code fill it tells.
bool ShownForm::ChoiceChanged() const {
    return std::ranges::any_of(_choices, [](const Choice& shown) {
        const Ref<DropdownField> field = shown.Field.Lock();
        return field && field->Options() == shown.Options && field->Value() != shown.Index;
    });
}

void ShownForm::Refilled(const Ref<SceneObject>& part) {
    // Read without a record, so `_recorded` stays as it was and a changed record still counts. A
    // null part reads nothing and leaves the readings alone.
    const ShownForm now(part);
    const auto take = [](auto& shown, const auto& again) {
        for (const auto& entry : again) {
            const auto same =
                std::ranges::find_if(shown, [&](const auto& old) { return old.first.Lock() == entry.first.Lock(); });
            // A control not read before is added; a known one has its reading overwritten, so that
            // what code filled in does not count as the author's change.
            if (same == shown.end()) {
                shown.push_back(entry);
            } else {
                *same = entry;
            }
        }
    };
    take(_texts, now._texts);
    take(_switches, now._switches);
    take(_sliders, now._sliders);
    for (const Choice& again : now._choices) {
        const auto same =
            std::ranges::find_if(_choices, [&](const Choice& old) { return old.Field.Lock() == again.Field.Lock(); });
        if (same == _choices.end()) {
            _choices.push_back(again);
        } else {
            *same = again;
        }
    }
}

FormChange ShownForm::Change() const {
    // Tested before the texts, so a form both typed in and ticked answers CHANGED. The record is
    // written again only when no switch, slider or list has decided already.
    if (AnyDiffers(_switches, &Toggle::IsOn) || AnyDiffers(_sliders, &Slider::Value) || ChoiceChanged() ||
        (_record && _record() != _recorded)) {
        return FormChange::CHANGED;
    }
    return TypedIf(AnyDiffers(_texts, &InputField::Text));
}

void CloseUnlessKept(DialogManager& dialogs, const IL10nService& l10n, FormChange change, Action<> close,
                     Action<> kept) {
    if (change == FormChange::NONE) {
        if (close) {
            close();
        }
        return;
    }
    const bool typed = change == FormChange::TYPED;
    dialogs.ShowModal<ConfirmKeeping>(l10n.Message(typed ? "#discardTypedTitle" : "#discardChangedTitle"),
                                      l10n.Message(typed ? "#discardTypedMessage" : "#discardChangedMessage"),
                                      std::move(close), std::move(kept));
}

} // namespace Taleon::Editor

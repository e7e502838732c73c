/*
 * Shows the findings of a script check as rows and lets a click or F8 pick one. Both ways end in
 * Select, which marks the row, scrolls to it and raises onClick with its annotation. The key
 * handler stays subscribed from Show until Hide or destruction.
 */
#include "editor/chapter/ui/left/ValidatePanel.h"

#include "editor/chapter/ui/SaveScriptDialog.h"
#include "platform/scene/Input.h"
#include "ui/recycling/RecyclingList.h"

namespace Taleon::Editor {

void ValidatePanel::Describe(Describer<ValidatePanel>& d) {
    d.Inject(&ValidatePanel::_uiService, &ValidatePanel::_dialogs);
    d.Bind("ValidateScroller", &ValidatePanel::_list);
    d.Bind("ErrorsTitle", &ValidatePanel::_errorsTitle);
    d.Bind("MessagesTitle", &ValidatePanel::_messagesTitle);
}

void ValidatePanel::Show(const ValidateResult& result, ShowType showType) {
    Owner()->SetActive(true);
    _shown = showType;
    const bool messages = showType == ShowType::MESSAGES;
    _errorsTitle->SetActive(!messages);
    _messagesTitle->SetActive(messages);
    _rows.Show(_list, _uiService, messages ? result.Messages : result.Annotations,
               Action<int>(Bind(this, &ValidatePanel::Select)));
    // The screen takes the caret to the first finding as it opens the list.
    _rows.Mark(Count() > 0 ? std::optional<int>(0) : std::nullopt);
    // Unsubscribing first keeps a single subscription when Show is called again without Hide; with
    // two, one F8 would step twice.
    Input::KeyPressed().Unsubscribe(this);
    Input::KeyPressed().Subscribe(this, &ValidatePanel::OnKey);
}

void ValidatePanel::Hide() {
    Input::KeyPressed().Unsubscribe(this);
    Owner()->SetActive(false);
    _shown.reset();
    _rows.Clear();
}

void ValidatePanel::OnDestroy() {
    Input::KeyPressed().Unsubscribe(this);
}

void ValidatePanel::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key != Qt::Key_F8 || Count() == 0) {
        return;
    }
    if (const Ref<DialogManager> dialogs = _dialogs.Get(); dialogs && dialogs->HasAnyDialog()) {
        return;
    }
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? -1 : 1;
    // With nothing marked, -step + step gives 0, so either direction starts at the first finding.
    // The ends do not wrap: with 5 findings, F8 on index 4 gives 5, which is clamped back to 4 and
    // selected again.
    Select(std::clamp(Current().value_or(-step) + step, 0, Count() - 1));
}

void ValidatePanel::Select(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    _rows.Mark(index);
    _rows.ScrollTo(index);
    if (!onClick.IsEmpty()) {
        onClick(_rows.At(index));
    }
}

} // namespace Taleon::Editor

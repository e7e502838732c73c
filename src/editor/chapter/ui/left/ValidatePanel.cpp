#include "editor/chapter/ui/left/ValidatePanel.h"

#include "editor/chapter/ui/SaveScriptDialog.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneObject.h"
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
    const bool messages = showType == ShowType::MESSAGES;
    _errorsTitle->SetActive(!messages);
    _messagesTitle->SetActive(messages);
    _findings = messages ? result.Messages : result.Annotations;
    // The screen takes the caret to the first finding as it opens the list.
    _current = _findings.empty() ? std::nullopt : std::optional<int>(0);
    _list->Init(Count(), [this](RecyclingList& list, int index) { return FillRow(list, index); });
    _list->ScrollTo(0);
    Input::KeyPressed().Unsubscribe(this);
    Input::KeyPressed().Subscribe(this, &ValidatePanel::OnKey);
}

void ValidatePanel::Hide() {
    Input::KeyPressed().Unsubscribe(this);
    Owner()->SetActive(false);
    _findings.clear();
    _current.reset();
    if (_list) {
        _list->Init(0, {});
    }
}

void ValidatePanel::OnDestroy() {
    Input::KeyPressed().Unsubscribe(this);
}

void ValidatePanel::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key != Qt::Key_F8 || _findings.empty()) {
        return;
    }
    if (const Ref<DialogManager> dialogs = _dialogs.Get(); dialogs && dialogs->HasAnyDialog()) {
        return;
    }
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? -1 : 1;
    Select(std::clamp(_current.value_or(-step) + step, 0, Count() - 1));
}

void ValidatePanel::Select(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    if (_current) {
        Mark(*_current, false);
    }
    _current = index;
    Mark(index, true);
    _list->ScrollTo(index);
    if (!onClick.IsEmpty()) {
        onClick(_findings[std::size_t(index)]);
    }
}

void ValidatePanel::Mark(int index, bool current) {
    if (const Ref<RecyclingRow> row = _list->RowAt(index)) {
        row->Object->GetChild(0)->GetComponent<ValidateItemPanel>()->SetMarked(current);
    }
}

Ref<RecyclingRow> ValidatePanel::FillRow(RecyclingList& list, int index) {
    const Ref<RecyclingRow> slot = list.TakeRow(ITEM_TEMPLATE);
    const RowAnnotation& finding = _findings.at(std::size_t(index));
    Ref<ValidateItemPanel> item;
    if (!std::exchange(slot->IsInitialized, true)) {
        // The row is asked which finding it shows at the time of the click: it shows another after it is reused.
        item = _uiService->AttachController<ValidateItemPanel>(
            ObjectTemplate::FindEmbedded(ITEM_TEMPLATE)->Instantiate(slot->Object), finding,
            ValidateItemPanel::WHOLE_TEXT,
            Action<RowAnnotation>(Bind(this, [this, row = WeakRef<RecyclingRow>(slot)](const RowAnnotation&) {
                if (const Ref<RecyclingRow> shown = row.Lock()) {
                    Select(shown->Index);
                }
            })));
        item->Owner()->View().Write("spacedBelow", true);
    } else {
        item = slot->Object->GetChild(0)->GetComponent<ValidateItemPanel>();
        item->Show(finding);
    }
    item->SetMarked(index == _current);
    return slot;
}

} // namespace Taleon::Editor

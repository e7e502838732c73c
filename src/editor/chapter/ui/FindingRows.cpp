/*
 * Keeps the findings and fills the rows of a RecyclingList from them on demand, so a row is only a
 * passing view of an index, and the mark is remembered here and not in the row. Show has to run
 * before an index is marked or scrolled to, since it stores the list that both work on. FillRow
 * builds a row's panel once and refills it on reuse.
 */
#include "editor/chapter/ui/FindingRows.h"

#include "editor/chapter/ui/SaveScriptDialog.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "ui/recycling/RecyclingList.h"

namespace Taleon::Editor {

void FindingRows::Show(Ref<RecyclingList> list, Ref<UIService> uiService, std::vector<RowAnnotation> findings,
                       Action<int> onClick) {
    _list = std::move(list);
    _uiService = std::move(uiService);
    _findings = std::move(findings);
    _onClick = std::move(onClick);
    // Findings and mark are settled before Init, because FillRow reads both.
    _marked.reset();
    _list->Init(Count(), [this](RecyclingList& rows, int index) { return FillRow(rows, index); });
    _list->ScrollTo(0);
}

void FindingRows::Clear() {
    _findings.clear();
    _marked.reset();
    if (_list) {
        _list->Init(0, {});
    }
}

void FindingRows::Mark(std::optional<int> index) {
    // The old row loses its mark while its index is still known.
    if (_marked) {
        SetMarked(*_marked, false);
    }
    _marked = index;
    if (index) {
        SetMarked(*index, true);
    }
}

void FindingRows::ScrollTo(int index) {
    _list->ScrollTo(index);
}

void FindingRows::SetMarked(int index, bool marked) {
    // A finding out of view may have no row; FillRow marks it when it gets one.
    if (const Ref<RecyclingRow> row = _list->RowAt(index)) {
        row->Object->GetChild(0)->GetComponent<ValidateItemPanel>()->SetMarked(marked);
    }
}

Ref<RecyclingRow> FindingRows::FillRow(RecyclingList& list, int index) {
    const Ref<RecyclingRow> slot = list.TakeRow(ITEM_TEMPLATE);
    const RowAnnotation& finding = At(index);
    Ref<ValidateItemPanel> item;
    if (!std::exchange(slot->IsInitialized, true)) {
        // The row is asked which finding it shows at the time of the click: it shows another after it is reused.
        Action<RowAnnotation> click;
        if (_onClick) {
            // The row's panel holds this click, so a strong reference to the row would keep both
            // alive in a circle.
            click = [onClick = _onClick, row = WeakRef<RecyclingRow>(slot)](const RowAnnotation&) {
                if (const Ref<RecyclingRow> shown = row.Lock()) {
                    onClick(shown->Index);
                }
            };
        }
        item = _uiService->AttachController<ValidateItemPanel>(
            ObjectTemplate::FindEmbedded(ITEM_TEMPLATE)->Instantiate(slot->Object), finding, _textLength,
            std::move(click));
        item->Owner()->View().Write("spacedBelow", true);
    } else {
        item = slot->Object->GetChild(0)->GetComponent<ValidateItemPanel>();
        item->Show(finding);
    }
    // Written for new and reused rows alike, as a reused one can still carry its former finding's
    // mark.
    item->SetMarked(index == _marked);
    return slot;
}

} // namespace Taleon::Editor

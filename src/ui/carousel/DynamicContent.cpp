/*
 * Keeps the pages and the dots of a SnapScroller in step and turns its per-frame state into
 * events. Add and Remove change one dot along with one page, then decide whether swiping makes
 * sense.
 */
#include "ui/carousel/DynamicContent.h"

#include "platform/scene/Asset.h"
#include "platform/scene/TemplateSettings.h"

namespace Taleon {

REGISTER_COMPONENT(DynamicContent);

void DynamicContent::OnAttached() {
    _snapScroller = New<SnapScroller>();
    Owner()->Attach(_snapScroller, Settings());
}

Ref<SceneObject> DynamicContent::Add(int index) {
    // The dot comes before the page because SnapScroller::Add marks the current dot, and the new
    // one must be there by then.
    ObjectTemplate::FindEmbedded("pfPageDot")->Instantiate(_snapScroller->Pagination());
    const Ref<SceneObject> page =
        ObjectTemplate::FindEmbedded(Settings().Read<QString>("panelTemplate"))->Instantiate();
    _snapScroller->Add(page, index);
    AdjustSwiping();
    return page;
}

void DynamicContent::Remove(int index) {
    if (_snapScroller->NumberOfPanels() > 0) {
        // The last dot can go whatever the index, since SnapScroller::Remove marks the remaining
        // dots afresh by position.
        _snapScroller->Pagination()->Children().back()->DestroyImmediate();
        _snapScroller->Remove(index);
        AdjustSwiping();
    }
}

void DynamicContent::AdjustSwiping() {
    _snapScroller->UseSwipeGestures = _snapScroller->NumberOfPanels() > 1;
    _snapScroller->Pagination()->SetActive(_snapScroller->UseSwipeGestures);
}

void DynamicContent::LateUpdate() {
    const int page = _snapScroller->NumberOfPanels() > 0 ? _snapScroller->CurrentPage() : -1;
    const bool moving = _snapScroller->Speed() >= float(MinMagnitude);
    if (std::exchange(_contentMoving, moving) && !moving) {
        OnEndMove(page);
    }
    // The exchange has already stored the new state, so the line below picks its event by that.
    if (std::exchange(_scrollInertia, _snapScroller->IsHandled()) != _snapScroller->IsHandled()) {
        (_scrollInertia ? OnStartDrag : OnEndDrag)(page);
    }
}

} // namespace Taleon

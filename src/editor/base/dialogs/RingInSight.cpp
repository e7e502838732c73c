/*
 * Scrolls to the ringed control only when it or its placement differs from the last frame's, so
 * that unchanged frames leave the author's scrolling alone.
 */
#include "editor/base/dialogs/RingInSight.h"

#include "editor/base/dialogs/DialogKeys.h"
#include "platform/scene/Controls.h"

namespace Taleon::Editor {

void RingInSight::Follow(const Ref<SceneObject>& ringed) {
    if (!ringed || !ringed->IsActiveInHierarchy()) {
        // Once forgotten, the same control is scrolled to again when it returns.
        _ringed = nullptr;
        _placement.clear();
        return;
    }
    std::vector<QRectF> placement = ScrollView::Placement(ringed);
    if (ringed == _ringed.Lock() && placement == _placement) {
        return;
    }
    DialogKeys::ScrollIntoView(ringed);
    _ringed = ringed;
    _placement = std::move(placement);
}

} // namespace Taleon::Editor

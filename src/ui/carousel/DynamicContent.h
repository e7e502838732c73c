#pragma once

#include "ui/carousel/SnapScroller.h"

namespace Taleon {

/// Adds pages to the kit's Pager, each with its dot. With fewer than two, swiping is off and the dots are hidden.
class DynamicContent final : public Component {
public:
    /// These give the new page, to be filled.
    Ref<SceneObject> Add(int index);
    Ref<SceneObject> AddToFront() { return Add(0); }
    Ref<SceneObject> AddToBack() { return Add(_snapScroller->NumberOfPanels()); }
    void Remove(int index);
    void RemoveFromFront() { Remove(0); }
    void RemoveFromBack() { Remove(_snapScroller->NumberOfPanels() - 1); }

    const Ref<SnapScroller>& Scroller() const { return _snapScroller; }

    /// Each with the current page. The drag ends when the pages have snapped.
    Event<int> OnStartDrag;
    Event<int> OnEndDrag;
    Event<int> OnEndMove;
    /// The speed that separates moving from resting.
    int MinMagnitude = 0;

private:
    void OnAttached() override;
    void LateUpdate() override;
    void AdjustSwiping();

    Ref<SnapScroller> _snapScroller;
    bool _contentMoving = false;
    bool _scrollInertia = false;
};

} // namespace Taleon

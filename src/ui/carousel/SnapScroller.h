#pragma once

#include "platform/scene/SceneObject.h"

namespace Taleon {

class SidewaysDrag;

/// The pages of the kit's Pager: they follow a sideways drag and snap to one, whose dot is then on.
class SnapScroller final : public Component {
public:
    int NumberOfPanels() const { return _content->ChildCount(); }
    /// The page that is shown, or that it is on its way to.
    int CurrentPage() const { return _page; }
    void GoToPage(int page);
    void GoToNextPage() { GoToPage(_page + 1); }
    void GoToPreviousPage() { GoToPage(_page - 1); }

    void Add(const Ref<SceneObject>& page, int index);
    void Remove(int index);
    const Ref<SceneObject>& Pagination() const { return _pagination; }

    /// In units a second.
    float Speed() const { return std::abs(_velocity); }
    /// From the beginning of a drag until the pages have snapped.
    bool IsHandled() const { return _handled; }

    bool UseSwipeGestures = true;

private:
    void OnAttached() override;
    void Update() override;
    void OnRelease();
    void Arrange();
    float Target() const { return -float(_page) * _content->Width(); }

    Ref<SceneObject> _content;
    Ref<SceneObject> _pagination;
    Ref<SidewaysDrag> _drag;
    int _page = 0;
    float _position = 0;
    float _lastPosition = 0;
    float _dragStart = 0;
    float _velocity = 0;
    float _width = 0;
    bool _handled = false;
};

} // namespace Taleon

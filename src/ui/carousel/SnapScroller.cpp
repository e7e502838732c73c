/*
 * Lays the pages out in a row that is moved by one number, _position, where page n rests at -n
 * times the width. A drag writes _position directly; otherwise Update eases it towards the target
 * of the current page. GoToPage only changes the target and the dots, so a page turn is carried
 * out by the following updates.
 */
#include "ui/carousel/SnapScroller.h"

#include "platform/async/FrameClock.h"
#include "platform/scene/TemplateSettings.h"
#include "ui/carousel/SidewaysDrag.h"

namespace Taleon {

namespace {

constexpr float SNAP_RATE = 12;
/// The share of a page that a drag must cover to turn it.
constexpr float TURN_SHARE = 0.12F;
constexpr float OVERSCROLL_RESISTANCE = 0.3F;

} // namespace

void SnapScroller::OnAttached() {
    _content = ObjectSetting(*this, "content");
    _pagination = ObjectSetting(*this, "pagination");
    _drag = Owner()->AddComponent<SidewaysDrag>();
    _drag->OnBegin.Subscribe(this, [this] {
        _handled = UseSwipeGestures;
        _dragStart = _position;
    });
    _drag->OnMove.Subscribe(this, [this](float distance) {
        if (_handled) {
            const float wanted = _dragStart + distance;
            // Past either end only part of the distance counts. With three pages of 100 the range
            // is -200 to 0, so a wanted 50 gives 15 and a wanted -250 gives -215.
            const float inside = std::clamp(wanted, -float(std::max(NumberOfPanels() - 1, 0)) * _width, 0.0F);
            _position = inside + (wanted - inside) * OVERSCROLL_RESISTANCE;
        }
    });
    _drag->OnRelease.Subscribe(this, &SnapScroller::OnRelease);
}

void SnapScroller::OnRelease() {
    const float moved = _position - Target();
    // At width 100 and page 1 the target is -100. Releasing at -115 has moved -15, more than the
    // 12 required, and turns to page 2; at -110 the pages ease back.
    if (_handled && _drag->IsDragging() && std::abs(moved) > _width * TURN_SHARE) {
        GoToPage(_page + (moved < 0 ? 1 : -1));
    }
}

void SnapScroller::GoToPage(int page) {
    _page = std::clamp(page, 0, std::max(NumberOfPanels() - 1, 0));
    for (int index = 0; index < _pagination->ChildCount(); ++index) {
        _pagination->GetChild(index)->View().Write("checked", index == _page);
    }
}

void SnapScroller::Add(const Ref<SceneObject>& page, int index) {
    page->SetParent(_content);
    page->SetSiblingIndex(index);
    page->Stretch();
    GoToPage(_page);
    Arrange();
}

void SnapScroller::Remove(int index) {
    _content->GetChild(index)->DestroyImmediate();
    // The page is already gone from the child count, so this pulls _page back when the last page
    // was the current one.
    GoToPage(_page);
    Arrange();
}

void SnapScroller::Update() {
    const float seconds = FrameClock::DeltaTime();
    const bool resized = std::exchange(_width, _content->Width()) != _content->Width();
    if (resized) {
        // A new width, as in the first update, puts the pages in place at once and leaves the
        // speed at 0.
        _position = _lastPosition = Target();
    } else if (!_drag->IsDragging()) {
        const bool arrived = std::abs(Target() - _position) < 1;
        // The exponent makes the easing independent of the frame rate: at 60 frames a second about
        // 18% of the remaining way goes in each. Within one unit it jumps to the target, which
        // also ends _handled.
        _position = arrived ? Target() : std::lerp(Target(), _position, std::exp(-SNAP_RATE * seconds));
        _handled = _handled && !arrived;
    }
    _velocity = seconds > 0 ? (_position - _lastPosition) / seconds : 0;
    if (std::exchange(_lastPosition, _position) != _position || resized) {
        Arrange();
    }
}

void SnapScroller::Arrange() {
    for (int index = 0; index < NumberOfPanels(); ++index) {
        _content->GetChild(index)->SetAnchoredPosition({_position + float(index) * _content->Width(), 0});
    }
}

} // namespace Taleon

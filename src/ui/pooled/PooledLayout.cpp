/*
 * Scrolls a list by moving its cells, while the content node stays put over the view. Drags,
 * wheel, scrollbar, inertia and SrollToCell all end in MoveTo, which sets _offset, lets
 * UpdateItems fetch or return rows, and arranges the cells. _offset is measured from the first row
 * held, so a row that comes or goes before the view is made up for by Shift. LateUpdate runs the
 * glide, the scrollbar and OnValueChanged. The cell delegates and the count must be set before a
 * refill.
 */
#include "ui/pooled/PooledLayout.h"

#include "core/logging/LoggerFactory.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateSettings.h"
#include <QScopedValueRollback>

namespace Taleon {

REGISTER_COMPONENT(HorizontalPooledLayout);
REGISTER_COMPONENT(VerticalPooledLayout);

namespace {

constexpr float MIN_SCROLLBAR_SIZE = 0.03F;
constexpr float RUBBER_FACTOR = 0.55F;
constexpr float THRESHOLD_GROWTH = 1.1F;
constexpr float DRAG_THRESHOLD = 16;
constexpr float WHEEL_NOTCH = 120;
constexpr float VELOCITY_FOLLOW_RATE = 10;

const auto LOG = LoggerFactory::GetLogger("PooledLayout");

// The stretch grows ever more slowly and stays below one view size: in a view of 500, a pull of
// 100 gives about 49.5 and one of 1000 about 262.
float RubberDelta(float overStretching, float viewSize) {
    return std::copysign((1 - 1 / (std::abs(overStretching) * RUBBER_FACTOR / viewSize + 1)) * viewSize,
                         overStretching);
}

/// One step of a critically damped spring toward 0.
float SmoothDamp(float distance, float& speed, float smoothTime, float seconds) {
    // This solves the spring exactly over the step, so a long frame does not make it swing out.
    // From 100 at rest, with smoothTime 0.1 and 0.1 seconds, about 40.6 is left.
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * seconds);
    const float push = (speed + omega * distance) * seconds;
    speed = (speed - omega * push) * decay;
    return (distance + push) * decay;
}

} // namespace

void PooledLayout::OnAttached() {
    _content = ObjectSetting(*this, "content");
    _cells = New<CellWindow>(_content, _vertical, Settings().Read<float>("spacing"),
                             Settings().Read<int>("constraintCount"));
    Owner()->SetRaycastTarget(true);
    Input::Pointer().Subscribe(this, &PooledLayout::OnPointer);
    Input::Wheel().Subscribe(this, &PooledLayout::OnWheel);
}

float PooledLayout::ViewSize() const {
    return _vertical ? _content->Height() : _content->Width();
}

void PooledLayout::ClearCells() {
    _cells->Reset(0);
    _cells->TotalCount = 0;
}

Task<> PooledLayout::RefillCells(int offset) {
    return Refill(ReverseDirection ? _cells->TotalCount - offset : offset, !ReverseDirection);
}

Task<> PooledLayout::RefillCellsFromEnd(int offset) {
    // Counting back from the end would break the rows in other places than counting from 0: 7
    // items at 3 in a row would give 4 to 6 and 1 to 3. A list without ends has no last item to
    // count from.
    if (_cells->TotalCount < 0 || _cells->CellsInRow() > 1) {
        return {};
    }
    return Refill(ReverseDirection ? offset : _cells->TotalCount - offset, ReverseDirection);
}

Task<> PooledLayout::Refill(int index, bool towardEnd) {
    if (!_cells->GetObject || !_cells->ReturnObject) {
        co_return;
    }
    // A refill waits its turn, whereas UpdateItems just returns while the flag is set. Both change
    // the window across a co_await, so they must not overlap.
    co_await WaitWhile([this] { return _updatingItems; }, DestroyToken());
    _updatingItems = true;
    const Finally done([this] { _updatingItems = false; });
    StopMovement();
    _cells->Reset(index);
    for (float added = 1; added > 0 && _cells->Length() < ViewSize();) {
        added = co_await (towardEnd ? _cells->AddItemAtEnd() : _cells->AddItemAtStart());
    }
    // A backward fill puts the end of the last row at the end of the view: a length of 620 in a
    // view of 500 gives 120.
    _offset = _previousOffset = towardEnd ? 0 : std::max(_cells->Length() - ViewSize(), 0.0F);
    _cells->Arrange(_offset);
}

Task<> PooledLayout::UpdateItems() {
    if (!_cells->GetObject || std::exchange(_updatingItems, true)) {
        co_return;
    }
    const Finally done([this] { _updatingItems = false; });
    // The offset is read afresh on each pass, so a MoveTo made while a cell is on its way is
    // served by the loop already running.
    for (float added = 1; added > 0 && (_offset < 0 || _offset + ViewSize() > _cells->Length());) {
        const bool atStart = _offset < 0;
        added = co_await (atStart ? _cells->AddItemAtStart() : _cells->AddItemAtEnd());
        // The new first row becomes the origin: at -30, a row of 80 added before it makes the
        // offset 50.
        Shift(atStart ? added : 0);
        // Raised above a larger row, so that a row just fetched is not returned at once: a row of
        // 200 makes it 220.
        Threshold = added > Threshold ? added * THRESHOLD_GROWTH : Threshold;
        // Rows go during the loop too, so a long jump does not pile up the rows it crosses. The
        // offset must exceed the first row's size, or dropping that row would make it negative and
        // call for the row again.
        while (_cells->End() > _cells->Start() && _offset > std::max(Threshold, _cells->RowSizeOf(_cells->Start())) &&
               Overshoot(_offset) == 0) {
            Shift(-_cells->RemoveItemAtStart());
        }
    }
    while (_cells->End() > _cells->Start() && _cells->OffsetOf(_cells->End() - 1) > _offset + ViewSize() + Threshold &&
           Overshoot(_offset) == 0) {
        _cells->RemoveItemAtEnd();
    }
    _cells->Arrange(_offset);
}

/// Keeps what is on the screen in its place when a row comes or goes before it.
void PooledLayout::Shift(float distance) {
    // The previous offset and the drag start move along, or LateUpdate would read the row's size
    // as speed and the finger would lose its place on the list.
    _offset += distance;
    _previousOffset += distance;
    _dragStartOffset += distance;
}

float PooledLayout::Overshoot(float offset) const {
    if (MoveType == MovementType::Unrestricted || _cells->TotalCount < 0) {
        return 0;
    }
    if (offset < 0) {
        return _cells->Start() < _cells->CellsInRow() ? offset : 0;
    }
    // With 900 of rows in a view of 500, an offset of 430 is 30 too far. When the rows are shorter
    // than the view, any offset above 0 is too far.
    return _cells->End() >= _cells->TotalCount ? std::max(offset - std::max(_cells->Length() - ViewSize(), 0.0F), 0.0F)
                                               : 0;
}

void PooledLayout::MoveTo(float offset) {
    _offset = offset;
    UpdateItems();
    // Rows are fetched first, since the edge is known only once the end rows are in the window.
    // From here _offset counts, not the argument, because UpdateItems may have shifted it.
    if (MoveType == MovementType::Clamped && Overshoot(_offset) != 0) {
        _offset -= Overshoot(_offset);
        StopMovement();
    }
    _cells->Arrange(_offset);
}

Task<> PooledLayout::SrollToCell(int index, float speed) {
    if (_cells->TotalCount >= 0 && (index < 0 || index >= _cells->TotalCount)) {
        LOG->Warn(QString("invalid index %1").arg(index));
        co_return;
    }
    if (speed <= 0) {
        LOG->Warn(QString("invalid speed %1").arg(speed));
        co_return;
    }
    std::exchange(_scrolling, CancellationSource::Linked({DestroyToken()})).Cancel();
    const CancellationToken token = _scrolling.Token();
    for (bool arrived = false; !arrived;) {
        co_await NextFrame(token);
        if (_dragging || _cells->IsUpdating()) {
            continue;
        }
        const float step = speed * FrameClock::DeltaTime();
        // Outside the window the distance is unknown, so twice the step stands in for it: the
        // clamp cuts the move to one step, and the scroll does not yet count as arrived.
        float distance = index < _cells->Start() ? -2 * step : 2 * step;
        if (index >= _cells->Start() && index < _cells->End()) {
            distance =
                _cells->OffsetOf(index) - _offset + (ReverseDirection ? _cells->RowSizeOf(index) - ViewSize() : 0);
        }
        MoveTo(_offset + std::clamp(distance, -step, step));
        // An item near the end may have too little after it to reach the leading edge, so running
        // past an edge ends the scroll too.
        arrived = std::abs(distance) <= step || Overshoot(_offset) != 0;
    }
    StopMovement();
}

float PooledLayout::EstimatedItemSize() const {
    const int count = _cells->End() - _cells->Start();
    return count > 0 && _cells->TotalCount > 0 ? _cells->Length() / float(count) : 0;
}

float PooledLayout::NormalizedPosition() const {
    const float item = EstimatedItemSize();
    if (item == 0) {
        return 0.5F;
    }
    // Items before the window count at the average size: at 50 an item, Start() 10 and an offset
    // of 20 give 520. With 100 items and a view of 500 the range is 4500, so the result is about
    // 0.116.
    const float scrolled = item * float(_cells->Start()) + _offset;
    const float range = item * float(_cells->TotalCount) - ViewSize();
    return range > 0 ? scrolled / range : scrolled > 0 ? 1 : 0;
}

void PooledLayout::SetNormalizedPosition(float value) {
    const float item = EstimatedItemSize();
    const float offset =
        value * std::max(item * float(_cells->TotalCount) - ViewSize(), 0.0F) - item * float(_cells->Start());
    if (item > 0 && std::abs(offset - _offset) > 0.1F) {
        StopMovement();
        MoveTo(offset);
    }
}

void PooledLayout::LateUpdate() {
    const float seconds = FrameClock::DeltaTime();
    if (_cells->IsUpdating() || seconds <= 0) {
        return;
    }
    if (!_dragging) {
        Glide(seconds);
    } else if (Inertia) {
        _velocity =
            std::lerp(_velocity, (_offset - _previousOffset) / seconds, std::min(seconds * VELOCITY_FOLLOW_RATE, 1.0F));
    }
    UpdateScrollbar();
    if (std::exchange(_previousOffset, _offset) != _offset) {
        OnValueChanged(NormalizedPosition());
    }
}

void PooledLayout::Glide(float seconds) {
    if (const float overshoot = Overshoot(_offset); overshoot != 0) {
        const float left = SmoothDamp(overshoot, _velocity, Elasticity, seconds);
        MoveTo(_offset - overshoot + (std::abs(left) < 0.1F ? 0 : left));
        return;
    }
    // DecelerationRate is the share of speed left after a second, whatever the frame rate: at
    // 0.135, 1000 drops to 135. Below 1 the list stops.
    _velocity = Inertia && std::abs(_velocity) >= 1 ? _velocity * std::pow(DecelerationRate, seconds) : 0;
    if (_velocity != 0) {
        MoveTo(_offset + _velocity * seconds);
    }
}

bool PooledLayout::IsUnder(Vector2 point) const {
    const auto hits = IsActiveAndEnabled() ? Scene::Raycast(point) : std::vector<Ref<SceneObject>>();
    // The scrollbar may lie inside the view, and a drag on its handle must not drag the list as
    // well.
    return !hits.empty() && hits.front()->IsChildOf(Owner()) &&
           !(_scrollbar && hits.front()->IsChildOf(_scrollbar->Owner()));
}

void PooledLayout::OnPointer(const PointerEvent& touch) {
    if (touch.Phase == PointerPhase::BEGAN && IsUnder(touch.Position)) {
        StopMovement();
        _pressPosition = touch.Position;
        _dragStartOffset = _offset;
    } else if (touch.Phase != PointerPhase::MOVED) {
        _pressPosition.reset();
        _dragging = false;
    } else if (_pressPosition && !_cells->IsUpdating()) {
        const float distance = Along(_content->WorldToLocal(touch.Position) - _content->WorldToLocal(*_pressPosition));
        if (!_dragging && std::abs(distance) >= DRAG_THRESHOLD) {
            _dragging = true;
            Input::CancelClick();
        }
        if (_dragging) {
            DragTo(_dragStartOffset + distance);
        }
    }
}

void PooledLayout::DragTo(float offset) {
    const float overshoot = Overshoot(offset);
    MoveTo(offset - overshoot + RubberDelta(overshoot, ViewSize()) * RubberScale);
}

void PooledLayout::OnWheel(Vector2 position, Vector2 notches) {
    if (IsUnder(position) && !_cells->IsUpdating()) {
        const float turned = std::abs(notches.X) > std::abs(notches.Y) ? notches.X : notches.Y;
        MoveTo(_offset - turned * WHEEL_NOTCH * ScrollSensitivity);
    }
}

void PooledLayout::UpdateScrollbar() {
    if (!_scrollbar) {
        _scrollbar = ComponentSetting<Slider>(*this, "scrollbar");
        if (!_scrollbar) {
            return;
        }
        _scrollbar->OnValueChanged.Subscribe(this, [this](float value) {
            // The flag is set while UpdateScrollbar writes the value, so that its own write does
            // not move the list.
            if (!_updatingScrollbar) {
                SetNormalizedPosition(value);
            }
        });
    }
    const QScopedValueRollback updating(_updatingScrollbar, true);
    const float total = EstimatedItemSize() * float(_cells->TotalCount);
    // The handle shrinks while the list is pulled past an edge: a view of 500 over 5000 gives 0.1,
    // and 0.09 at an overshoot of 50.
    const float share = total > 0 ? (ViewSize() - std::abs(Overshoot(_offset))) / total : 1;
    if (const QmlObject bar = _scrollbar->Owner()->View(); bar.Has("handleSize")) {
        bar.Write("handleSize", std::clamp(share, _vertical ? MIN_SCROLLBAR_SIZE : 0.0F, 1.0F));
    }
    _scrollbar->SetValue(NormalizedPosition());
    _scrollbar->Owner()->SetActive(Visibility == ScrollbarVisibility::Permanent || total > ViewSize());
}

} // namespace Taleon

#pragma once

#include "platform/async/Cancellation.h"
#include "platform/scene/Input.h"
#include "ui/pooled/CellWindow.h"

namespace Taleon {

class Slider;

enum class MovementType { Unrestricted, Elastic, Clamped };
enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

/// A scroll view, with drags, wheel, inertia and elastic edges, that keeps cells only for the items near its view.
/// Settings: `content` (a plain node that covers the view and clips), `spacing`, `constraintCount` (cells in a row) and
/// `scrollbar` (a Slider; its template's `handleSize`, if it has one, gets the share that is in view).
class PooledLayout : public Component {
public:
    /// Set its delegates and its count, then refill.
    CellWindow& Cells() const { return *_cells; }
    void ClearCells();
    /// Begins with the item `offset`, counted from the end in a reversed list.
    Task<> RefillCells(int offset = 0);
    /// Ends with the item `offset` before the last. Only for a list with ends and one cell in a row.
    Task<> RefillCellsFromEnd(int offset = 0);
    /// Moves at `speed` units a second until the item is at the leading edge.
    Task<> SrollToCell(int index, float speed);

    /// 0 at the list's start and 1 at its end, estimated from the cells that exist; 0.5 for an empty list.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float value);
    /// In units a second, toward the end.
    float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    Event<float> OnValueChanged;

    MovementType MoveType = MovementType::Elastic;
    ScrollbarVisibility Visibility = ScrollbarVisibility::Permanent;
    /// How far beyond the view a row may lie before it is returned.
    float Threshold = 100;
    bool ReverseDirection = false;
    float RubberScale = 1;
    float Elasticity = 0.1F;
    bool Inertia = true;
    float DecelerationRate = 0.135F;
    float ScrollSensitivity = 1;

protected:
    explicit PooledLayout(bool vertical) : _vertical(vertical) {}

private:
    void OnAttached() override;
    void OnDisable() override { StopMovement(); }
    void LateUpdate() override;

    float ViewSize() const;
    float Along(Vector2 local) const { return _vertical ? local.Y : -local.X; }
    /// How far `offset` lies beyond the ends of the list.
    float Overshoot(float offset) const;
    float EstimatedItemSize() const;
    Task<> Refill(int index, bool towardEnd);
    Task<> UpdateItems();
    void Shift(float distance);
    void MoveTo(float offset);
    void Glide(float seconds);
    void OnPointer(const PointerEvent& touch);
    void DragTo(float offset);
    void OnWheel(Vector2 position, Vector2 notches);
    bool IsUnder(Vector2 point) const;
    void UpdateScrollbar();

    bool _vertical;
    Ref<SceneObject> _content;
    Ref<CellWindow> _cells;
    Ref<Slider> _scrollbar;
    CancellationSource _scrolling;
    /// Of the view's leading edge from the first row's.
    float _offset = 0;
    float _previousOffset = 0;
    float _dragStartOffset = 0;
    float _velocity = 0;
    std::optional<Vector2> _pressPosition;
    bool _dragging = false;
    bool _updatingItems = false;
    bool _updatingScrollbar = false;
};

class VerticalPooledLayout final : public PooledLayout {
public:
    VerticalPooledLayout() : PooledLayout(true) {}
};

class HorizontalPooledLayout final : public PooledLayout {
public:
    HorizontalPooledLayout() : PooledLayout(false) {}
};

} // namespace Taleon

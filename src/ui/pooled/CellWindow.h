#pragma once

#include "platform/async/Task.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

/// The cells of a PooledLayout: the items from Start() to before End(), in rows that follow each other along one axis.
/// Distances are along that axis, from the first row's leading edge. The owner runs the pool through the two delegates.
class CellWindow : public Object {
public:
    using OnObjectGetted = Action<Ref<SceneObject>>;

    CellWindow(Ref<SceneObject> content, bool vertical, float spacing, int cellsInRow);

    int Start() const { return _itemTypeStart; }
    int End() const { return _itemTypeStart + int(_cells.size()); }
    float Length() const { return OffsetOf(End()); }
    /// Of the leading edge of the item's row; for End(), of the trailing edge of the last row.
    float OffsetOf(int index) const;
    float RowSizeOf(int index) const;
    int CellsInRow() const { return _cellsInRow; }
    bool IsUpdating() const { return _updating; }

    /// Returns every cell, the last first, and goes on from `index`.
    void Reset(int index);
    /// These give the size of the row, or 0 when there is none to add or to remove.
    Task<float> AddItemAtStart();
    Task<float> AddItemAtEnd();
    float RemoveItemAtStart();
    float RemoveItemAtEnd();
    /// Puts the cells in their places, with the view's leading edge at `offset`.
    void Arrange(float offset) const;

    /// Delivers the item's cell, at once or later.
    Action<int, OnObjectGetted> GetObject;
    /// Takes a cell back, and out of the content.
    Action<Ref<SceneObject>> ReturnObject;
    /// Negative for a list without ends.
    int TotalCount = 0;

private:
    Task<Ref<SceneObject>> Fetch(int index);
    float SizeOf(const SceneObject& cell) const { return _spacing + (_vertical ? cell.Height() : cell.Width()); }
    bool IsAtEnd() const { return TotalCount >= 0 && End() >= TotalCount; }

    Ref<SceneObject> _content;
    bool _vertical;
    float _spacing;
    int _cellsInRow;
    std::deque<Ref<SceneObject>> _cells;
    int _itemTypeStart = 0;
    bool _updating = false;
};

} // namespace Taleon

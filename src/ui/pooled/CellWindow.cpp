/*
 * Holds a sliding run of item cells, grows or shrinks it by a row at either end, and places what
 * it holds. The Add calls fetch cells through GetObject, and the Remove calls hand them back
 * through ReturnObject. Rows are counted from Start(), not from item 0, so a short row can stand
 * only at the end. The owner corrects its offset by the returned sizes, then calls Arrange.
 */
#include "ui/pooled/CellWindow.h"

namespace Taleon {

CellWindow::CellWindow(Ref<SceneObject> content, bool vertical, float spacing, int cellsInRow)
    : _content(std::move(content)), _vertical(vertical), _spacing(spacing), _cellsInRow(std::max(cellsInRow, 1)) {}

float CellWindow::RowSizeOf(int index) const {
    const int first = (index - Start()) / _cellsInRow * _cellsInRow;
    float size = 0;
    for (int cell = first; cell < std::min(first + _cellsInRow, int(_cells.size())); ++cell) {
        size = std::max(size, SizeOf(*_cells[cell]));
    }
    return size;
}

float CellWindow::OffsetOf(int index) const {
    float offset = 0;
    // A row counts once it ends at or before `index`; End() also takes in a short last row. With 3
    // in a row and items 6 to 12, item 10 gives the size of the first row alone, and End(), 13,
    // gives all three rows.
    for (int row = Start(); row < End() && (index == End() || row + _cellsInRow <= index); row += _cellsInRow) {
        offset += RowSizeOf(row);
    }
    return offset;
}

void CellWindow::Reset(int index) {
    for (; !_cells.empty(); _cells.pop_back()) {
        ReturnObject(_cells.back());
    }
    _itemTypeStart = index;
}

Task<Ref<SceneObject>> CellWindow::Fetch(int index) {
    const TaskSource<Ref<SceneObject>> delivery;
    _updating = true;
    const Finally delivered([this] { _updating = false; });
    GetObject(index, [delivery](const Ref<SceneObject>& cell) { delivery.TrySetResult(cell); });
    const Ref<SceneObject> cell = co_await delivery.GetTask();
    cell->SetParent(_content);
    cell->SetAnchors({0, 1}, {0, 1});
    cell->SetPivot({0, 1});
    // Row sizes are read from the cell soon after, so its layout has to be settled here.
    cell->ForceLayout();
    co_return cell;
}

Task<float> CellWindow::AddItemAtStart() {
    if (TotalCount >= 0 && Start() < _cellsInRow) {
        co_return 0;
    }
    for (int added = 0; added < _cellsInRow; ++added) {
        _cells.push_front(co_await Fetch(Start() - 1));
        _cells.front()->SetAsFirstSibling();
        --_itemTypeStart;
    }
    co_return RowSizeOf(Start());
}

Task<float> CellWindow::AddItemAtEnd() {
    if (IsAtEnd()) {
        co_return 0;
    }
    // Fills the row or stops at the list's end: with 3 in a row and 7 items from 0, the third call
    // adds item 6 alone.
    do {
        _cells.push_back(co_await Fetch(End()));
    } while (_cells.size() % _cellsInRow != 0 && !IsAtEnd());
    co_return RowSizeOf(End() - 1);
}

float CellWindow::RemoveItemAtStart() {
    const float size = RowSizeOf(Start());
    for (int removed = 0; removed < _cellsInRow && !_cells.empty(); ++removed, ++_itemTypeStart) {
        ReturnObject(_cells.front());
        _cells.pop_front();
    }
    return size;
}

float CellWindow::RemoveItemAtEnd() {
    if (_cells.empty()) {
        return 0;
    }
    const float size = RowSizeOf(End() - 1);
    // Takes a short last row first: 7 cells at 3 in a row become 6, and the next call leaves 3.
    do {
        ReturnObject(_cells.back());
        _cells.pop_back();
    } while (_cells.size() % _cellsInRow != 0);
    return size;
}

void CellWindow::Arrange(float offset) const {
    float across = 0;
    for (int index = Start(); index < End(); ++index) {
        SceneObject& cell = *_cells[index - Start()];
        across = (index - Start()) % _cellsInRow == 0 ? 0 : across;
        const float along = OffsetOf(index) - offset;
        cell.SetAnchoredPosition(_vertical ? Vector2(across, -along) : Vector2(along, -across));
        across += _spacing + (_vertical ? cell.Width() : cell.Height());
    }
}

} // namespace Taleon

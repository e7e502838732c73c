#pragma once

#include "platform/scene/Component.h"

namespace Taleon {

class ScrollView;

/// One row object of a RecyclingList: a column that its user fills once and refills for each index that it shows.
struct RecyclingRow {
    QString TemplateName;
    Ref<SceneObject> Object;
    /// For the user to set once the row has its content.
    bool IsInitialized = false;
    /// The index that the row shows now.
    int Index = -1;
};

/// Beside a vertical ScrollView: keeps only the rows near the viewport alive, and reuses the others by template name.
/// Rows are as high as their content; one that has never been shown is taken to be as high as the last that was.
/// Rows that are about to come near are made ahead, one a frame while the frame has room, so that scrolling seldom
/// waits for one; a row is let go only well away from the viewport, so that scrolling back finds it still made.
class RecyclingList final : public Component {
public:
    /// Gives the row for an index, made with TakeRow.
    using RowFactory = std::function<Ref<RecyclingRow>(RecyclingList&, int)>;

    void Init(int rowCount, RowFactory factory);
    /// A free row of that kind, or a new, empty one.
    Ref<RecyclingRow> TakeRow(const QString& templateName);
    /// The row that shows that index, or null while it is not made.
    Ref<RecyclingRow> RowAt(int index) const;
    int RowCount() const { return int(_slots.size()); }
    /// The index that the row holding the object shows, or -1 where no row of this list holds it.
    int IndexOf(const Ref<SceneObject>& object) const;
    /// Scrolls as little as brings the row of that index whole into view, and keeps it there while the heights of
    /// the rows before it become known, until the list is scrolled by hand.
    void ScrollTo(int index);

private:
    struct Slot {
        Ref<RecyclingRow> Row;
        std::optional<float> Height;
        /// Where the row was last put.
        std::optional<float> Top;
    };

    void LateUpdate() override { Arrange(); }
    void OnDestroy() override { _factory = {}; }
    void Arrange();
    bool NeedsArranging() const;
    /// Whether a row there lies less than `reach` from the viewport.
    bool IsWithin(float top, float height, float reach) const;
    void ReleaseDistantRows();
    void Release(Slot& slot);
    /// Fills the rows within that reach, or only the first of them; says whether it filled any.
    bool FillRows(float reach, bool onlyOne);
    void Fill(Slot& slot, int index);
    void Place();
    /// The row's top and height, the heights of rows never shown being guessed.
    std::pair<float, float> Extent(int index) const;
    void BringIntoView(int index);

    Ref<ScrollView> _scroll;
    RowFactory _factory;
    std::vector<Slot> _slots;
    std::vector<Ref<RecyclingRow>> _freeRows;
    /// Rows are made ahead in spare time up to this many viewports away, and let go a viewport further; a list may
    /// declare fewer (`preparedViewports`) where its rows are costly to keep and seldom flung through.
    float _preparedViewports = 3;
    float _guessedHeight = 0;
    float _offset = 0;
    std::optional<float> _viewportHeight;
    std::optional<float> _contentHeight;
    std::optional<int> _keptInView;
    /// Set while the list moves its own view, so that the move is not taken for the user's.
    bool _scrolling = false;
    bool _moved = true;
    bool _rowsToMake = true;
};

} // namespace Taleon

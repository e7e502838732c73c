/*
 * Shows a long list with few row objects by handing them from index to index as the view scrolls.
 * Init sets up one slot per index; after that Arrange, run on each late update, lets distant rows
 * go, fills near slots through the factory, and then writes positions and the content height. A
 * released row waits, inactive, in the free list until TakeRow hands it out again. Tops are summed
 * afresh from the slots' heights on each pass, with a shared guess for heights not yet measured.
 */
#include "ui/recycling/RecyclingList.h"

#include "core/scene/SceneObjectExtensions.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Controls.h"

namespace Taleon {

REGISTER_COMPONENT(RecyclingList);

namespace {

constexpr auto ROW_TEMPLATE = "pfRecyclingRow";
/// Rows are made at once this far ahead, so that their pictures have arrived when they scroll in.
constexpr float LOOK_AHEAD = 300;

} // namespace

// Can be called again to show other data: the subscription and the setting are handled only the
// first time, while slots, measured heights and the kept index start over.
void RecyclingList::Init(int rowCount, RowFactory factory) {
    if (!_scroll) {
        _scroll = SceneObjectExtension::RequireComponent<ScrollView>(Owner());
        _scroll->OnValueChanged.Subscribe(this, [this] {
            _moved = true;
            if (!_scrolling) {
                _keptInView.reset();
            }
        });
        if (Settings().Has("preparedViewports")) {
            _preparedViewports = std::max(Settings().Read<float>("preparedViewports"), 0.0F);
        }
    }
    // Must come before the slots are replaced: otherwise the old rows would stay active in the
    // content and never reach the free list.
    for (Slot& slot : _slots) {
        Release(slot);
    }
    _slots.assign(rowCount, {});
    _keptInView.reset();
    _factory = std::move(factory);
    _moved = true;
    _rowsToMake = true;
    Arrange();
}

Ref<RecyclingRow> RecyclingList::TakeRow(const QString& templateName) {
    const auto free =
        std::ranges::find_if(_freeRows, [&](const auto& row) { return row->TemplateName == templateName; });
    if (free != _freeRows.end()) {
        Ref<RecyclingRow> row = *free;
        // The reference is copied out first, because erasing invalidates the iterator.
        _freeRows.erase(free);
        row->Object->SetActive(true);
        return row;
    }
    const Ref<SceneObject> object = ObjectTemplate::FindEmbedded(ROW_TEMPLATE)->Instantiate(_scroll->Content());
    object->SetName(templateName);
    return New<RecyclingRow>(RecyclingRow{templateName, object});
}

Ref<RecyclingRow> RecyclingList::RowAt(int index) const {
    return index >= 0 && index < int(_slots.size()) ? _slots[std::size_t(index)].Row : nullptr;
}

int RecyclingList::IndexOf(const Ref<SceneObject>& object) const {
    if (!_scroll) {
        return -1;
    }
    const Ref<SceneObject> content = _scroll->Content();
    // Climbs to the ancestor directly below the content, where row objects are created. An object
    // outside the list runs out of parents, ends as null and gives -1.
    Ref<SceneObject> row = object;
    while (row && row->Parent() != content) {
        row = row->Parent();
    }
    for (std::size_t index = 0; row && index < _slots.size(); ++index) {
        if (_slots[index].Row && _slots[index].Row->Object == row) {
            return int(index);
        }
    }
    return -1;
}

void RecyclingList::ScrollTo(int index) {
    if (index < 0 || index >= int(_slots.size())) {
        return;
    }
    _keptInView = index;
    BringIntoView(index);
}

// The index must be valid. With heights 50, unknown and 70 and a guess of 40, index 2 gives top 90
// and height 70.
std::pair<float, float> RecyclingList::Extent(int index) const {
    float top = 0;
    for (int before = 0; before < index; ++before) {
        top += _slots[std::size_t(before)].Height.value_or(_guessedHeight);
    }
    return {top, _slots[std::size_t(index)].Height.value_or(_guessedHeight)};
}

void RecyclingList::BringIntoView(int index) {
    const auto [top, height] = Extent(index);
    const float viewport = Owner()->Height();
    const Vector2 offset = _scroll->Offset();
    float wanted = offset.Y;
    // With a viewport of 400 at offset 0, a row at 500 of height 100 gives 200. A row of height
    // 600 there gives 700 first, and the next check brings that back to 500: the top wins when the
    // row does not fit.
    if (top + height > offset.Y + viewport) {
        wanted = top + height - viewport;
    }
    if (top < wanted) {
        wanted = top;
    }
    if (wanted != offset.Y) {
        _scrolling = true;
        _scroll->StopMovement();
        _scroll->SetOffset({offset.X, wanted});
        _scrolling = false;
        _moved = true;
    }
}

// Most frames move nothing: reading and writing the views' properties would then be the list's whole cost.
bool RecyclingList::NeedsArranging() const {
    return _moved || _rowsToMake || _viewportHeight != Owner()->Height() ||
           std::ranges::any_of(_slots,
                               [](const Slot& slot) { return slot.Row && slot.Height != slot.Row->Object->Height(); });
}

void RecyclingList::Arrange() {
    if (!_factory || !NeedsArranging()) {
        return;
    }
    // Cleared before the work, so that a move made by BringIntoView below still counts for the
    // next frame. The height and offset are stored here because IsWithin reads them.
    _moved = false;
    _viewportHeight = Owner()->Height();
    _offset = _scroll->Offset().Y;
    ReleaseDistantRows();
    // Rows close to the viewport do not wait for spare time. If any had to be filled, the frame
    // makes none ahead and the flag brings the next frame back here.
    if (FillRows(LOOK_AHEAD, false)) {
        _rowsToMake = true;
    } else {
        const float prepared = _preparedViewports * *_viewportHeight;
        // Stays true when the frame has no room, so the work is tried again; it turns false once a
        // pass finds nothing left to fill.
        _rowsToMake = FrameClock::TakeRoomForPiece() ? FillRows(prepared, true) : true;
    }
    Place();
    if (_keptInView) {
        // The rows made may be taller or shorter than guessed: the next frame places the row again.
        BringIntoView(*_keptInView);
    }
}

bool RecyclingList::IsWithin(float top, float height, float reach) const {
    return top + height >= _offset - reach && top <= _offset + *_viewportHeight + reach;
}

void RecyclingList::ReleaseDistantRows() {
    // With a viewport of 500 and 3 prepared viewports, rows are made up to 1500 away and released
    // beyond 2000. The gap keeps a small scroll back and forth from releasing and refilling the
    // same row.
    const float kept = std::max(LOOK_AHEAD, (_preparedViewports + 1) * *_viewportHeight);
    float top = 0;
    for (Slot& slot : _slots) {
        const float height = slot.Height.value_or(_guessedHeight);
        if (slot.Row && !IsWithin(top, height, kept)) {
            Release(slot);
        }
        top += height;
    }
}

void RecyclingList::Release(Slot& slot) {
    if (slot.Row) {
        slot.Row->Object->SetActive(false);
        _freeRows.push_back(std::exchange(slot.Row, nullptr));
        // Forgotten so that Place writes the position of the slot's next row object even if the
        // top is unchanged. The height is kept, so the rows below do not shift.
        slot.Top.reset();
    }
}

bool RecyclingList::FillRows(float reach, bool onlyOne) {
    bool filled = false;
    float top = 0;
    for (int index = 0; Slot & slot : _slots) {
        const float height = slot.Height.value_or(_guessedHeight);
        if (!slot.Row && IsWithin(top, height, reach)) {
            Fill(slot, index);
            filled = true;
            if (onlyOne) {
                return true;
            }
        }
        // Read again, because Fill may just have set the guess to this row's real height.
        top += slot.Height.value_or(_guessedHeight);
        ++index;
    }
    return filled;
}

void RecyclingList::Fill(Slot& slot, int index) {
    slot.Row = _factory(*this, index);
    if (slot.Row) {
        slot.Row->Index = index;
        // The height is read right after this, so the new content has to be laid out first.
        slot.Row->Object->ForceLayout();
        if (!slot.Height) {
            _guessedHeight = slot.Row->Object->Height();
        }
    }
}

void RecyclingList::Place() {
    float top = 0;
    for (Slot& slot : _slots) {
        if (slot.Row) {
            slot.Height = slot.Row->Object->Height();
            if (slot.Top != top) {
                slot.Top = top;
                slot.Row->Object->View().Write("y", top);
            }
        }
        top += slot.Height.value_or(_guessedHeight);
    }
    const float contentHeight = top + Owner()->View().Read<float>("endPadding");
    if (_contentHeight != contentHeight) {
        _contentHeight = contentHeight;
        _scroll->Content()->View().Write("height", contentHeight);
    }
}

} // namespace Taleon

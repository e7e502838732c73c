#include "ui/recycling/RecyclingList.h"

#include "core/scene/SceneObjectExtensions.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Controls.h"

namespace Taleon {

REGISTER_COMPONENT(RecyclingList);

namespace {

constexpr auto ROW_TEMPLATE = "pfRecyclingRow";
/// Rows are made this far ahead, so that their pictures have arrived when they scroll in.
constexpr float LOOK_AHEAD = 300;

} // namespace

void RecyclingList::Init(int rowCount, RowFactory factory) {
    _scroll = SceneObjectExtension::RequireComponent<ScrollView>(Owner());
    for (Slot& slot : _slots) {
        Release(slot);
    }
    _slots.assign(rowCount, {});
    _factory = std::move(factory);
    Arrange();
}

Ref<RecyclingRow> RecyclingList::TakeRow(const QString& templateName) {
    const auto free =
        std::ranges::find_if(_freeRows, [&](const auto& row) { return row->TemplateName == templateName; });
    if (free != _freeRows.end()) {
        Ref<RecyclingRow> row = *free;
        _freeRows.erase(free);
        row->Object->SetActive(true);
        return row;
    }
    const Ref<SceneObject> object = ObjectTemplate::FindEmbedded(ROW_TEMPLATE)->Instantiate(_scroll->Content());
    object->SetName(templateName);
    return New<RecyclingRow>(RecyclingRow{templateName, object});
}

void RecyclingList::Arrange() {
    if (!_factory) {
        return;
    }
    ReleaseDistantRows();
    float top = 0;
    for (int index = 0; Slot & slot : _slots) {
        if (!slot.Row && IsNearViewport(top, slot.Height.value_or(_guessedHeight))) {
            Fill(slot, index);
        }
        if (slot.Row) {
            slot.Height = slot.Row->Object->Height();
            slot.Row->Object->View().Write("y", top);
        }
        top += slot.Height.value_or(_guessedHeight);
        ++index;
    }
    _scroll->Content()->View().Write("height", top + Owner()->View().Read<float>("endPadding"));
}

bool RecyclingList::IsNearViewport(float top, float height) const {
    const float offset = _scroll->Offset().Y;
    return top + height >= offset - LOOK_AHEAD && top <= offset + Owner()->Height() + LOOK_AHEAD;
}

void RecyclingList::ReleaseDistantRows() {
    float top = 0;
    for (Slot& slot : _slots) {
        const float height = slot.Height.value_or(_guessedHeight);
        if (slot.Row && !IsNearViewport(top, height)) {
            Release(slot);
        }
        top += height;
    }
}

void RecyclingList::Release(Slot& slot) {
    if (slot.Row) {
        slot.Row->Object->SetActive(false);
        _freeRows.push_back(std::exchange(slot.Row, nullptr));
    }
}

void RecyclingList::Fill(Slot& slot, int index) {
    slot.Row = _factory(*this, index);
    if (slot.Row) {
        slot.Row->Object->ForceLayout();
        if (!slot.Height) {
            _guessedHeight = slot.Row->Object->Height();
        }
    }
}

} // namespace Taleon

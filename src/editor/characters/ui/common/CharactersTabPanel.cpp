/*
 * Fills the open folder with slots of one item type and keeps the mark on the one that the preset
 * holds. Slots are added by tasks that are not awaited but share a counter: the marks are set when
 * the last entry's slot is in, and the layout runs again when the count is full. Marking and a
 * user's click both go through OnSlotClick, and `_marking` tells the report which of the two it
 * was.
 */
#include "editor/characters/ui/common/CharactersTabPanel.h"

#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "platform/scene/RectTransform.h"

#include <QScopeGuard>

namespace Taleon::Editor {

void CharactersTabPanel::Describe(Describer<CharactersTabPanel>& d) {
    using Self = CharactersTabPanel;
    d.Base<CategoriesPanel>();
    d.Inject(&Self::_descriptorAccess);
    d.Bind("pfUndressButton", &Self::_undressButton);
}

// A set `_isRefreshed` skips the build once; it is cleared here, so the next start fills the panel
// again.
void CharactersTabPanel::StartPanel() {
    if (!_isRefreshed) {
        InitSlots();
    }
    _isRefreshed = false;
    _isInited = true;
}

void CharactersTabPanel::InitContentSize() {
    // The sizes are in units of the original layout; the template says how large one is here.
    const float unit = Owner()->View().Read<float>("unit");
    // A unit of 0 or less counts as 1. With a unit of 2 the default content is 1200 by 1130 at
    // (622, -636).
    const float scale = unit > 0 ? unit : 1;
    const Ref<SceneObject> rect = Owner();
    rect->SetSize(Vector2{ContentWidth, ContentHeight} * scale);
    // Its anchor is its container's pivot, so this is its local position also before it has a parent.
    rect->SetAnchoredPosition(Vector2{ContentPosX, ContentPosY} * scale);
    // The grids stand in a layout, which takes their width from them.
    for (const Ref<SceneObject>& grid : {_categoryContainer, _itemContainer}) {
        grid->View().Write("gridWidth", GridSize * scale);
    }
}

void CharactersTabPanel::InitSlotsOfType() {
    const std::vector<Ref<CategorisedDescriptor>> descriptors = FindMetaDescriptorItems();
    InitCategories(descriptors);
    std::vector<Ref<CategorisedDescriptor>> current;
    std::ranges::copy_if(descriptors, std::back_inserter(current),
                         [this](const auto& descriptor) { return IsCurrentDescriptor(*descriptor); });
    const auto finished = std::make_shared<int>(0);
    const QString lastId = current.empty() ? QString() : current.back()->Id;
    for (const Ref<CategorisedDescriptor>& descriptor : current) {
        if (!IsExistSlot(*descriptor)) {
            AddSlotAndCount(descriptor, lastId, int(current.size()), finished).Forget();
        }
    }
    _backButton->SetActive(!_currentPath.isEmpty());
    // Needed besides the pass in AddSlotAndCount: a folder without entries starts no task that
    // would run one.
    TryToRebuildLayout();
}

Task<> CharactersTabPanel::AddSlotAndCount(Ref<CategorisedDescriptor> descriptor, QString lastId, int total,
                                           std::shared_ptr<int> finished) {
    co_await TryAddSlot(PresetContainsItem(descriptor->Id), descriptor);
    ++*finished;
    if (descriptor->Id == lastId) {
        UpdateSlots();
    }
    if (*finished == total) {
        TryToRebuildLayout();
    }
}

Task<> CharactersTabPanel::TryAddSlot(bool used, Ref<CategorisedDescriptor> descriptor) {
    if (descriptor) {
        // Noted before the wait, so that another fill during loading finds the id and adds no
        // second slot.
        _items << descriptor->Id;
        if (used) {
            SelectedMetaDescriptor = descriptor;
        }
    }
    co_await AddSlot(used, descriptor);
}

bool CharactersTabPanel::IsExistSlot(const CategorisedDescriptor& descriptor) const {
    return _items.contains(descriptor.Id);
}

void CharactersTabPanel::UpdateSlotsWith(const std::function<bool(bool)>& hasAnyItem) {
    if (_slots.empty() || !HasPreset()) {
        return;
    }
    // Marks and selection are cleared first, so each return below leaves no stale mark.
    for (const Ref<IDialogItemSlot>& slot : _slots) {
        slot->UpdateUsed(false);
    }
    SelectedMetaDescriptor = nullptr;
    // The earlier value is put back rather than false, so a nested call does not end the marking
    // of the outer one.
    const bool wasMarking = std::exchange(_marking, true);
    const auto restore = qScopeGuard([&] { _marking = wasMarking; });
    if (hasAnyItem(PresetHasAnyItem())) {
        return;
    }
    const QString id = PresetItemId();
    if (id.isNull()) {
        return;
    }
    // Set before the search, so the selection is right even when the item lies in another folder
    // and has no slot here.
    SelectedMetaDescriptor = RequireItem(id);
    // Walks a copy, because OnSlotClick reports to a derived class, which may change `_slots`.
    for (const Ref<IDialogItemSlot>& slot : std::vector(_slots)) {
        if (const Ref<CategorisedDescriptor> descriptor = slot->MetaDescriptor()) {
            slot->UpdateUsed(descriptor->Id == id);
            if (descriptor->Id == id) {
                OnSlotClick(slot, false);
            }
        }
    }
}

void CharactersTabPanel::OnSlotClick(const Ref<IDialogItemSlot>& slot, bool isReset) {
    for (const Ref<IDialogItemSlot>& other : _slots) {
        other->UpdateUsed(false);
    }
    slot->UpdateUsed(true);
    // Set before the report, so that FireCallback sees the new choice; it becomes null for the "no
    // item" slot.
    SelectedMetaDescriptor = slot->MetaDescriptor();
    FireCallback(isReset, !_marking);
}

} // namespace Taleon::Editor

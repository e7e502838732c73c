#pragma once

#include "editor/characters/ui/common/CategoriesPanel.h"

namespace Taleon {
class CharacterDescriptorAccess;
struct Character;
} // namespace Taleon

namespace Taleon::Editor {

/// The grid of one item type of a preset: one slot for each catalogue entry of the open folder, with the preset's item
/// marked. Its derived forms know the type, the preset and the slots; reports of the marked item are not the user's.
class CharactersTabPanel : public CategoriesPanel {
public:
    static void Describe(Describer<CharactersTabPanel>& d);

    /// Marks the slots again from the preset.
    void UpdateSelectedItems() { UpdateSlots(); }

    Ref<CategorisedDescriptor> SelectedMetaDescriptor;

protected:
    virtual void StartPanel();
    virtual void UpdateSlots() = 0;
    virtual std::vector<Ref<CategorisedDescriptor>> FindMetaDescriptorItems() const = 0;
    virtual Ref<CategorisedDescriptor> RequireItem(const QString& id) const = 0;
    /// Reports the selected slot to the owner; `byUser` is false while the panel marks the preset's item.
    virtual void FireCallback(bool isReset, bool byUser) = 0;
    virtual Task<Ref<IDialogItemSlot>> AddSlot(bool used, Ref<CategorisedDescriptor> descriptor) = 0;

    // The preset seen through the panel's item type.
    virtual bool HasPreset() const = 0;
    virtual bool PresetContainsItem(const QString& id) const = 0;
    virtual bool PresetHasAnyItem() const = 0;
    /// Null when the preset holds no item of the type.
    virtual QString PresetItemId() const = 0;

    void InitContentSize();
    /// Slots for the entries of the open folder that have none yet, then the marks.
    void InitSlotsOfType();
    Task<> TryAddSlot(bool used, Ref<CategorisedDescriptor> descriptor);
    /// `hasAnyItem` is told whether the preset has an item of the type, and answers true to stop.
    void UpdateSlotsWith(const std::function<bool(bool)>& hasAnyItem);
    void OnSlotClick(const Ref<IDialogItemSlot>& slot, bool isReset);

    Ref<CharacterDescriptorAccess> _descriptorAccess;
    Ref<SceneObject> _undressButton;
    Ref<Taleon::Character> _character;
    float ContentWidth = 600;
    float ContentHeight = 565;
    float ContentPosX = 311;
    float ContentPosY = -318;
    float GridSize = 525;
    bool _isInited = false;
    /// While the panel marks the preset's item: what it reports is no choice of the user's.
    bool _marking = false;

private:
    Task<> AddSlotAndCount(Ref<CategorisedDescriptor> descriptor, QString lastId, int total,
                           std::shared_ptr<int> finished);
    bool IsExistSlot(const CategorisedDescriptor& descriptor) const;
};

} // namespace Taleon::Editor

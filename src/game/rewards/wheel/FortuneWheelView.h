#pragma once

#include "game/rewards/wheel/FortuneWheelModels.h"
#include "ui/Controller.h"

namespace Taleon {

class FortuneWheelService;
class PrizeService;

/// One prize on a wheel: an icon and an amount, or the picture of a wardrobe prize, which a tap previews.
class FortuneWheelSlotIndex final : public Component {
public:
    static void Describe(Describer<FortuneWheelSlotIndex>& d);
    Task<> Init(int index, FortuneWheelSlotDescriptor slot);

    /// The slot's number on its wheel.
    int Index() const { return _index; }

private:
    Task<> OnClickItem();

    Ref<FortuneWheelService> _wheelService;
    Ref<PrizeService> _prizeService;
    Ref<DialogManager> _dialogs;
    Ref<Image> _itemIcon;
    Ref<UILabel> _itemValue;
    Ref<SceneObject> _wardrobeButton;
    Ref<Image> _actorImage;
    FortuneWheelSlotDescriptor _slot;
    int _index = 0;
};

/// A slot of a wheel as the wheel's editor shows a wardrobe prize: its picture ("ActorContainer") on a background that
/// marks the selection ("ItemBackground"), turned into its place like `FortuneWheelSlotIndex`. A tap on the slot
/// hands its number to `OnClick`, where one is set.
class FortuneWheelWardrobeSlotIndex final : public Component {
public:
    static void Describe(Describer<FortuneWheelWardrobeSlotIndex>& d);
    void Init(int index);

    int Index() const { return _index; }
    const FortuneWheelSlotDescriptor& Slot() const { return _slot; }
    void SetSlot(FortuneWheelSlotDescriptor slot) { _slot = std::move(slot); }

    Action<int> OnClick;

private:
    void OnSlotClick();

    FortuneWheelSlotDescriptor _slot;
    int _index = 0;
};

/// The turning part of a wheel, with its eight prizes.
class FortuneWheelView final : public Component {
public:
    static constexpr int SLOT_COUNT = 8;

    static void Describe(Describer<FortuneWheelView>& d);

    void Fill(const FortuneWheelSlots& prizes);
    /// Comes to rest with the pointer somewhere on that slot.
    Task<> PlayWheelAnimation(int slotIndex);

private:
    void OnAttached() override;

    Ref<UIService> _ui;
};

} // namespace Taleon

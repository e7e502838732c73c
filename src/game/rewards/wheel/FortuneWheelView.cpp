/*
 * Lays out the prizes of a wheel and turns the wheel to a chosen slot. Both jobs read the same two
 * tables of borders: a slot is turned by minus the middle of its range, and the wheel comes to
 * rest at a plus angle within that range, so the two nearly cancel out and the chosen prize stands
 * almost upright at the pointer. `Fill` starts the creation of the slots without waiting for them,
 * and each slot then sets its own rotation and contents in `Init`.
 */
#include "game/rewards/wheel/FortuneWheelView.h"

#include "core/scene/SceneObjectExtensions.h"
#include "game/rewards/PrizeService.h"
#include "game/rewards/wheel/FortuneWheelService.h"
#include "game/rewards/wheel/WardrobeDialogs.h"
#include "platform/animation/Tween.h"
#include <QRandomGenerator>

namespace Taleon {

namespace {

// The wheel's counter-clockwise angles at which the pointer is on each slot, clear of the spokes.
constexpr std::array<int, FortuneWheelView::SLOT_COUNT> LEFT_BORDERS{-179, -134, -89, -44, 1, 46, 91, 136};
constexpr std::array<int, FortuneWheelView::SLOT_COUNT> RIGHT_BORDERS{-136, -91, -46, -1, 44, 89, 134, 179};
// Thirteen full turns (13 * 360). It has to stay a multiple of 360, or the wheel would stop on
// another slot than the one asked for.
constexpr int ROTATION_LENGTH = 4680;
constexpr float ROTATION_DURATION = 5;
constexpr float FULL_TURN = 360;

// Slot 4 gives (1 + 44) / 2 = 22.5 and slot 0 gives -157.5; the sum becomes a float before the
// halving, which keeps the half. An index outside 0 to 7 throws.
float MiddleOf(int slotIndex) {
    return float(LEFT_BORDERS.at(slotIndex) + RIGHT_BORDERS.at(slotIndex)) / 2;
}

} // namespace

void FortuneWheelSlotIndex::Describe(Describer<FortuneWheelSlotIndex>& d) {
    d.Template("UI/Panel/Home/WheelFortune/pfWheelSlot@embededsync");
    d.Inject(&FortuneWheelSlotIndex::_wheelService, &FortuneWheelSlotIndex::_prizeService,
             &FortuneWheelSlotIndex::_dialogs);
    d.Bind("ItemIcon", &FortuneWheelSlotIndex::_itemIcon);
    d.Bind("ItemValue", &FortuneWheelSlotIndex::_itemValue);
    d.Bind("ItemBackground", &FortuneWheelSlotIndex::_wardrobeButton);
    d.Bind("ActorContainer", &FortuneWheelSlotIndex::_actorImage);
    d.OnClick("ItemBackground", &FortuneWheelSlotIndex::OnClickItem);
    d.Created(&FortuneWheelSlotIndex::Init);
}

Task<> FortuneWheelSlotIndex::Init(int index, FortuneWheelSlotDescriptor slot) {
    _index = index;
    _slot = std::move(slot);
    Owner()->SetRotation(-MiddleOf(index));
    const bool wardrobe = _slot.AwardType == StoryAwardType::WARDROBE;
    _wardrobeButton->SetActive(wardrobe);
    _itemIcon->Owner()->SetActive(!wardrobe);
    _itemValue->Owner()->SetActive(!wardrobe);
    if (wardrobe) {
        // `value(0)` yields an empty name where the slot has no pictures, while an index operator
        // would need at least one.
        const QString firstItem = FortuneWheelService::GetPrerenderNamesFromSlot(_slot).value(0);
        _actorImage->SetSprite(co_await _wheelService->GetPrerenderSlotByName(firstItem));
    } else {
        _itemIcon->SetSprite(_prizeService->Icon(_slot.AwardType));
        _itemValue->SetText(QString::number(_slot.Count));
    }
}

Task<> FortuneWheelSlotIndex::OnClickItem() {
    const FortuneWheelWardrobeModels items = co_await _wheelService->GetWardrobeItemModelsFromAwardInfo(_slot);
    // Checked after the wait, during which the component may have been destroyed or another tap
    // may have opened the dialog.
    if (!items.empty() && !IsDestroyed() && !_dialogs->HasDialog<FortuneWheelWardrobeHelpDialog>()) {
        _dialogs->ShowModal<FortuneWheelWardrobeHelpDialog>(items, nullptr);
    }
}

void FortuneWheelWardrobeSlotIndex::Describe(Describer<FortuneWheelWardrobeSlotIndex>& d) {
    d.Template("UI/Panel/Home/WheelFortune/pfWheelWardrobeSlot@embededsync");
    d.OnClick("SlotButton", &FortuneWheelWardrobeSlotIndex::OnSlotClick);
    d.Created(&FortuneWheelWardrobeSlotIndex::Init);
}

void FortuneWheelWardrobeSlotIndex::Init(int index) {
    _index = index;
    Owner()->SetRotation(-MiddleOf(index));
}

void FortuneWheelWardrobeSlotIndex::OnSlotClick() {
    if (OnClick) {
        OnClick(_index);
    }
}

void FortuneWheelView::Describe(Describer<FortuneWheelView>& d) {
    d.Inject(&FortuneWheelView::_ui);
}

void FortuneWheelView::OnAttached() {
    Owner()->SetRotation(MiddleOf(0));
}

void FortuneWheelView::Fill(const FortuneWheelSlots& prizes) {
    TransformExtensions::RemoveAllChildren(Owner());
    // Prizes beyond the eighth are dropped, as there is no angle for them.
    for (int index = 0; index < std::min(int(prizes.size()), SLOT_COUNT); ++index) {
        _ui->CreateAsync(UiModel::Create<FortuneWheelSlotIndex>(index, prizes[index])
                             .Container(Owner())
                             .Name("Slot" + QString::number(index)))
            .Forget();
    }
}

Task<> FortuneWheelView::PlayWheelAnimation(int slotIndex) {
    // The upper bound is exclusive: slot 4 stops at 1 to 43 degrees.
    const int angle = QRandomGenerator::global()->bounded(LEFT_BORDERS.at(slotIndex), RIGHT_BORDERS.at(slotIndex));
    // The turns of the last spin must not count towards this one.
    Owner()->SetRotation(std::remainder(Owner()->Rotation(), FULL_TURN));
    // After a stop at 4690 the line above leaves 10, so a spin to -50 runs from 10 to 4630.
    // Without it the wheel would go from 4690 back to 4630, a turn of only 60 degrees.
    co_await Tweens::Rotate(Owner(), float(angle + ROTATION_LENGTH), ROTATION_DURATION).SetEase(Ease::OUT_CUBIC);
}

} // namespace Taleon

/*
 * Places appearance layers into the slots of the character's template and keeps their controllers,
 * so that later emotion changes reach them. `Apply` has to come first: before it `ChangeEmotion`
 * finds no layers and affects just the confusion overlay. Which hair is visible depends on the
 * clothes in the view model, not on what has been placed in the scene.
 */
#include "engine/characters/view/AppearanceController.h"

#include "engine/characters/view/AppearanceItemController.h"

namespace Taleon {

REGISTER_COMPONENT(AppearanceController);

void AppearanceController::ReadData(const ComponentData& data) {
    _slots.Read(data, {"hairFront", "hairBack", "hairHatBack", "hairHatFront", "body", "faceSpecial", "tattoo",
                       "makeup", "faceType"});
    _confuse = data.GetImage("confuse");
}

void AppearanceController::Apply(const CharacterViewModel& viewModel) {
    _placedItems.clear();
    for (const AppearanceViewItem& item : viewModel.Appearance.Items) {
        Place(item, viewModel.Emotion);
    }
    ShowHairFor(viewModel.Clothes);
    ShowConfusion(viewModel.Emotion, 0);
}

void AppearanceController::ChangeEmotion(ViewEmotionType emotion, float duration) {
    for (const Ref<AppearanceItemController>& item : _placedItems) {
        item->ChangeEmotion(emotion, duration);
    }
    ShowConfusion(emotion, duration);
}

void AppearanceController::Place(const AppearanceViewItem& item, ViewEmotionType emotion) {
    const Ref<SceneObject> slot = _slots[item.Type];
    // The body slot takes a single layer: of two bodies the first stays and the second is
    // destroyed. A layer whose slot is missing is destroyed as well, and neither is remembered for
    // emotion changes.
    if (!slot || (item.Type == AppearanceViewItemType::BODY && slot->ChildCount() > 0)) {
        item.Container->Destroy();
        return;
    }
    item.Container->SetParent(slot);
    const auto controller = item.Container->GetComponent<AppearanceItemController>();
    controller->ApplyEmotion(emotion);
    _placedItems.push_back(controller);
}

void AppearanceController::ShowHairFor(const ClothesViewModel& clothes) const {
    using enum AppearanceViewItemType;
    const ClothesViewItem* hat = clothes.GetHat();
    for (const AppearanceViewItemType layer : {HAIR_BACK, HAIR_FRONT, HAIR_HAT_BACK, HAIR_HAT_FRONT}) {
        const bool isHatHair = layer == HAIR_HAT_BACK || layer == HAIR_HAT_FRONT;
        if (const Ref<SceneObject> slot = _slots[layer]) {
            // Without a hat the plain hair shows and the hat variants are hidden. A hat with
            // `HideHat` false swaps the two; with `HideHat` true all four layers are hidden.
            slot->SetActive(isHatHair ? hat && !hat->HideHat : !hat);
        }
    }
}

void AppearanceController::ShowConfusion(ViewEmotionType emotion, float duration) {
    // The overlay is optional in a template.
    if (!_confuse) {
        return;
    }
    const float alpha = emotion == ViewEmotionType::CONFUSE ? 1 : 0;
    // A fade still running would go on changing the alpha after the new value is set, so it is
    // stopped in both cases.
    _confuseFade.Kill();
    if (duration > 0) {
        _confuseFade = Tweens::FadeGraphic(_confuse, alpha, duration);
    } else {
        _confuse->SetAlpha(alpha);
    }
}

} // namespace Taleon

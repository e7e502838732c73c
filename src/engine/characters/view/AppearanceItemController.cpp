/*
 * Passes an emotion to each face part found below this layer's object, either at once or blended
 * over a duration.
 */
#include "engine/characters/view/AppearanceItemController.h"

namespace Taleon {

REGISTER_COMPONENT(AppearanceItemController);

void AppearanceItemController::ReadData(const ComponentData& data) {
    ItemImages = data.GetImages("ItemImages");
    SkinImages = data.GetImages("SkinImages");
}

// The parts are collected once. Until then both emotion methods do nothing, and parts added below
// the object later are not reached.
void AppearanceItemController::Awake() {
    _faceParts = Owner()->GetComponentsInChildren<EmotionController>();
}

void AppearanceItemController::ApplyEmotion(ViewEmotionType emotion) const {
    for (const Ref<EmotionController>& part : _faceParts) {
        part->ChangeImmediately(emotion);
    }
}

void AppearanceItemController::ChangeEmotion(ViewEmotionType emotion, float duration) const {
    for (const Ref<EmotionController>& part : _faceParts) {
        part->Change(emotion, duration);
    }
}

} // namespace Taleon

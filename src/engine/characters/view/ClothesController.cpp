/*
 * Moves each clothes layer under the slot for its type. A layer without a slot keeps no parent,
 * which is how `CharacterViewService` recognises it and destroys it after the build.
 */
#include "engine/characters/view/ClothesController.h"

#include "core/scene/SceneObjectExtensions.h"

namespace Taleon {

REGISTER_COMPONENT(ClothesController);
REGISTER_COMPONENT(ClothesItemController);
REGISTER_COMPONENT(ClothesMaskType);

void ClothesController::ReadData(const ComponentData& data) {
    _slots.Read(data, {"underPants", "shirtBottom", "shirtTop", "pants",   "bluse",    "jacket",  "hatBack",
                       "hat",        "costume",     "bagFront", "bagBack", "glasses",  "coulomb", "earringBack",
                       "earring",    "bracelet",    "ring",     "tattoo",  "bodyProp", "decor",   "body"});
}

void ClothesController::Apply(const CharacterViewModel& viewModel) {
    for (const ClothesViewItem& item : viewModel.Clothes.Items) {
        const Ref<SceneObject> slot = _slots[item.Type];
        if (!slot) {
            continue;
        }
        // A custom body replaces whatever the slot holds. Clearing must come before `SetParent`,
        // or the new body would be removed too; layers of other types join what is there.
        if (item.Type == ClothesViewItemType::CUSTOM_BODY) {
            TransformExtensions::RemoveAllChildren(slot);
        }
        item.Container->SetParent(slot);
    }
}

} // namespace Taleon

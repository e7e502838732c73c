/*
 * Passes a view model and later emotions on to the layer controllers on the same object. Apply
 * needs both controllers there, while ChangeEmotion does nothing without an AppearanceController.
 */
#include "engine/characters/view/MainCharacterView.h"

#include "engine/characters/view/AppearanceController.h"
#include "engine/characters/view/ClothesController.h"

namespace Taleon {

REGISTER_COMPONENT(MainCharacterView);

void MainCharacterView::Apply(const CharacterViewModel& viewModel) {
    // Clothes first: a body that comes with them replaces the appearance's.
    Owner()->GetComponent<ClothesController>()->Apply(viewModel);
    Owner()->GetComponent<AppearanceController>()->Apply(viewModel);
}

void MainCharacterView::ChangeEmotion(ViewEmotionType viewEmotion, float duration) {
    if (const auto appearance = Owner()->GetComponent<AppearanceController>()) {
        appearance->ChangeEmotion(viewEmotion, duration);
    }
}

} // namespace Taleon

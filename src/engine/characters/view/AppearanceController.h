#pragma once

#include "engine/characters/view/CharacterViewModel.h"
#include "engine/characters/view/LayerSlots.h"
#include "platform/animation/Tween.h"

namespace Taleon {

class AppearanceItemController;

/// Puts the layers of a character's appearance into their slots, and passes emotions on to them.
class AppearanceController final : public Component, public IBundledComponent {
public:
    void ReadData(const ComponentData& data) override;
    void Apply(const CharacterViewModel& viewModel);
    void ChangeEmotion(ViewEmotionType emotion, float duration);

private:
    void Place(const AppearanceViewItem& item, ViewEmotionType emotion);
    void ShowHairFor(const ClothesViewModel& clothes) const;
    /// Confusion has no face of its own: it is the neutral one with an overlay.
    void ShowConfusion(ViewEmotionType emotion, float duration);

    LayerSlots<AppearanceViewItemType> _slots;
    Ref<Image> _confuse;
    Tween _confuseFade;
    std::vector<Ref<AppearanceItemController>> _placedItems;
};

} // namespace Taleon

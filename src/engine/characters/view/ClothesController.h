#pragma once

#include "engine/characters/view/CharacterViewModel.h"
#include "engine/characters/view/LayerSlots.h"

namespace Taleon {

/// Puts the layers of a character's clothes into their slots.
class ClothesController final : public Component, public IBundledComponent {
public:
    void ReadData(const ComponentData& data) override;
    /// A layer whose slot the template lacks is left where it is.
    void Apply(const CharacterViewModel& viewModel);

private:
    LayerSlots<ClothesViewItemType> _slots;
};

/// Marks the image of a clothes layer.
class ClothesItemController final : public Component, public IBundledComponent {};

/// Marks a mask inside a clothes layer with the layer that it applies to.
class ClothesMaskType final : public Component, public IBundledComponent {
public:
    ClothesViewItemType MaskType{};

    void ReadData(const ComponentData& data) override { MaskType = data.Get<ClothesViewItemType>("MaskType"); }
};

} // namespace Taleon

#pragma once

#include "engine/characters/view/CharacterView.h"
#include "resources/templates/ComponentData.h"

namespace Taleon {

struct CharacterViewModel;

/// A character composed of layers. The order of its template's slots is the order of drawing.
class MainCharacterView final : public CharacterView, public IBundledComponent {
public:
    void Apply(const CharacterViewModel& viewModel);
    void ChangeEmotion(ViewEmotionType viewEmotion, float duration) override;
};

} // namespace Taleon

#pragma once

#include "engine/characters/view/CharacterView.h"
#include "engine/characters/view/CustomAppearanceController.h"

namespace Taleon {

/// A character drawn by one finished template, which holds one or more variants named after their objects.
class CustomCharacterView final : public CharacterView, public IBundledComponent {
public:
    Ref<CustomAppearanceController> DefaultAppearance;

    void ReadData(const ComponentData& data) override;
    void AddCustomAppearanceController(Ref<CustomAppearanceController> controller);

    /// An empty or unknown name shows the default variant.
    void Apply(const QString& appearanceName, ViewEmotionType emotion);
    void ChangeEmotion(ViewEmotionType viewEmotion, float duration) override;

private:
    void ApplyAppearance(const QString& appearanceName);
    void ApplyEmotion(ViewEmotionType emotion) const;
    Ref<CustomAppearanceController> ChooseVariant(const QString& appearanceName) const;

    std::vector<Ref<CustomAppearanceController>> _variants;
    Ref<CustomAppearanceController> _current;
};

} // namespace Taleon

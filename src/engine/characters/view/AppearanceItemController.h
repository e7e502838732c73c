#pragma once

#include "engine/characters/view/EmotionController.h"

namespace Taleon {

/// On the root of every appearance layer. It passes emotions on to the face parts below it.
class AppearanceItemController final : public Component, public IBundledComponent {
public:
    std::vector<Ref<Image>> ItemImages;
    std::vector<Ref<Image>> SkinImages;

    void ReadData(const ComponentData& data) override;
    /// At once.
    void ApplyEmotion(ViewEmotionType emotion) const;
    void ChangeEmotion(ViewEmotionType emotion, float duration) const;

private:
    void Awake() override;

    std::vector<Ref<EmotionController>> _faceParts;
};

} // namespace Taleon

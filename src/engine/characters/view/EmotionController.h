#pragma once

#include "engine/characters/model/EmotionType.h"
#include "resources/templates/ComponentData.h"

namespace Taleon {

/// A part of a face with one sprite for each emotion. It cross-fades between two images to change.
/// An emotion without a sprite, confusion among them, shows the neutral one.
class EmotionController final : public Component, public IBundledComponent {
public:
    void ReadData(const ComponentData& data) override;

    ViewEmotionType CurrentEmotion() const { return _emotion; }
    /// The picture of each emotion that has one.
    const OrderedMap<ViewEmotionType, Ref<Sprite>>& Sprites() const { return _sprites; }
    void ChangeImmediately(ViewEmotionType emotion);
    void Change(ViewEmotionType emotion, float duration);

private:
    void Awake() override;
    Ref<Sprite> SpriteOf(ViewEmotionType emotion) const;

    OrderedMap<ViewEmotionType, Ref<Sprite>> _sprites;
    Ref<Image> _mainContainer;
    Ref<Image> _backContainer;
    ViewEmotionType _emotion = ViewEmotionType::NEUTRAL;
};

} // namespace Taleon

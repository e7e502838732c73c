#pragma once

#include "engine/characters/model/EmotionType.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

/// A built character. Whoever asked for it gives its object a parent, and destroys it when done.
class CharacterView : public Component {
public:
    /// Blends to another emotion over `duration` seconds.
    virtual void ChangeEmotion(ViewEmotionType viewEmotion, float duration) = 0;
};

/// Stands in for a character that cannot be built, and draws nothing.
class EmptyCharacterView final : public CharacterView {
public:
    void ChangeEmotion(ViewEmotionType, float) override {}
};

} // namespace Taleon

/*
 * Swaps the sprite of a face part, at once on the main image or by a cross-fade with the back
 * image. When the fade ends, the main image takes over the new sprite and the back one turns
 * transparent again, ready for the next change.
 */
#include "engine/characters/view/EmotionController.h"

#include "engine/characters/view/EmotionFields.h"
#include "platform/animation/Tween.h"

namespace Taleon {

REGISTER_COMPONENT(EmotionController);

void EmotionController::ReadData(const ComponentData& data) {
    for (const auto& [emotion, field] : EMOTION_FIELDS) {
        // A sprite for CONFUSE is dropped even if the template has one, so that SpriteOf falls
        // back to neutral.
        if (const Ref<Sprite> sprite = data.GetSprite(field); sprite && emotion != ViewEmotionType::CONFUSE) {
            _sprites[emotion] = sprite;
        }
    }
    _mainContainer = data.GetImage("MainContainer");
    _backContainer = data.GetImage("BackContainer");
}

void EmotionController::Awake() {
    if (_backContainer) {
        _backContainer->SetAlpha(0);
        _backContainer->Owner()->SetActive(true);
    }
}

Ref<Sprite> EmotionController::SpriteOf(ViewEmotionType emotion) const {
    return _sprites.Get(emotion, _sprites.Get(ViewEmotionType::NEUTRAL));
}

void EmotionController::ChangeImmediately(ViewEmotionType emotion) {
    _emotion = emotion;
    if (_mainContainer) {
        _mainContainer->SetSprite(SpriteOf(emotion));
    }
}

void EmotionController::Change(ViewEmotionType emotion, float duration) {
    const Ref<Sprite> target = SpriteOf(emotion);
    // The exchange comes first, so the new emotion is recorded even when a missing image or sprite
    // stops the fade.
    if (std::exchange(_emotion, emotion) == emotion || !_mainContainer || !_backContainer || !target) {
        return;
    }
    _backContainer->SetSprite(target);
    Tweens::FadeGraphic(_mainContainer, 0, duration).OnComplete(Bind(this, [this, target] {
        _mainContainer->SetSprite(target);
        _mainContainer->SetAlpha(1);
    }));
    Tweens::FadeGraphic(_backContainer, 1, duration).OnComplete(Bind(this, [this] { _backContainer->SetAlpha(0); }));
}

} // namespace Taleon

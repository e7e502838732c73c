/*
 * Shows one whole image for each emotion and swaps them at once or with a fade. ReadData must run
 * first, since ImageOf throws for an emotion that has no entry in _images. Both kinds of change
 * start from the image of _emotion, so that field has to name the image that is shown or fading
 * in.
 */
#include "engine/characters/view/CustomAppearanceController.h"

#include "engine/characters/view/EmotionFields.h"

namespace Taleon {
namespace {

void SetShown(const Ref<Image>& image, bool shown) {
    if (image) {
        image->Owner()->SetActive(shown);
        image->SetAlpha(shown ? 1 : 0);
    }
}

} // namespace

REGISTER_COMPONENT(CustomAppearanceController);

void CustomAppearanceController::ReadData(const ComponentData& data) {
    for (const auto& [emotion, field] : EMOTION_FIELDS) {
        _images[emotion] = data.GetImage(field);
    }
}

void CustomAppearanceController::OnEnable() {
    // The first enabling only sets the flag and leaves the images as they are; the reset to
    // neutral starts with the second.
    if (!std::exchange(_shownOnce, true)) {
        return;
    }
    _fade.Complete();
    for (const auto& [emotion, image] : _images) {
        SetShown(image, false);
    }
    _emotion = ViewEmotionType::NEUTRAL;
    SetShown(ImageOf(_emotion), true);
}

Ref<Image> CustomAppearanceController::ImageOf(ViewEmotionType emotion) const {
    if (!_images.Contains(emotion)) {
        throw ArgumentException("undefined emotion type:" + EnumName(emotion));
    }
    return _images.At(emotion);
}

void CustomAppearanceController::ChangeImmediately(ViewEmotionType emotion) {
    const Ref<Image> previous = ImageOf(_emotion);
    const Ref<Image> next = ImageOf(emotion);
    if (!previous || !next) {
        return;
    }
    _fade.Complete();
    _emotion = emotion;
    // Hidden before the other is shown, so that an image which is both stays visible.
    SetShown(previous, false);
    SetShown(next, true);
}

void CustomAppearanceController::Change(ViewEmotionType emotion, float duration) {
    const Ref<Image> previous = ImageOf(_emotion);
    const Ref<Image> next = ImageOf(emotion);
    if (!previous || !next) {
        return;
    }
    _emotion = emotion;
    // Without this return the image would restart from alpha 0, and the callback would hide it at
    // the end.
    if (next == previous) {
        return;
    }
    _fade.Complete();
    next->SetAlpha(0);
    next->Owner()->SetActive(true);
    _fade = Tweens::FadeGraphic(next, 1, duration).OnComplete([previous] { SetShown(previous, false); });
}

} // namespace Taleon

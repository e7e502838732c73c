#pragma once

#include "engine/characters/model/EmotionType.h"
#include "platform/animation/Tween.h"
#include "resources/templates/ComponentData.h"

namespace Taleon {

/// One variant of a custom character, with a whole image for each emotion. An emotion without an image is ignored.
/// The variant is neutral again each time that it is enabled anew.
class CustomAppearanceController final : public Component, public IBundledComponent {
public:
    void ReadData(const ComponentData& data) override;

    void ChangeImmediately(ViewEmotionType emotion);
    void Change(ViewEmotionType emotion, float duration);

private:
    void OnEnable() override;
    Ref<Image> ImageOf(ViewEmotionType emotion) const;

    OrderedMap<ViewEmotionType, Ref<Image>> _images;
    ViewEmotionType _emotion = ViewEmotionType::NEUTRAL;
    /// Completed before any other change: its end hides an image that the next change may show.
    Tween _fade;
    bool _shownOnce = false;
};

} // namespace Taleon

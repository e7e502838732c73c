/*
 * Shows one of several variants of a character and passes emotions on to them. Apply picks the
 * variant by name, deactivates all listed ones, activates the chosen one and then sets the emotion
 * on every listed variant. A later ChangeEmotion reaches just the current one.
 */
#include "engine/characters/view/CustomCharacterView.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("CustomCharacterView");

Ref<CustomAppearanceController> VariantOn(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<CustomAppearanceController>() : nullptr;
}

} // namespace

REGISTER_COMPONENT(CustomCharacterView);

void CustomCharacterView::ReadData(const ComponentData& data) {
    for (const Ref<SceneObject>& object : data.GetObjects("Appearances")) {
        if (const Ref<CustomAppearanceController> variant = VariantOn(object)) {
            AddCustomAppearanceController(variant);
        }
    }
    DefaultAppearance = VariantOn(data.GetObject("DefaultAppearance"));
}

void CustomCharacterView::AddCustomAppearanceController(Ref<CustomAppearanceController> controller) {
    _variants.push_back(std::move(controller));
}

void CustomCharacterView::Apply(const QString& appearanceName, ViewEmotionType emotion) {
    ApplyAppearance(appearanceName);
    // Has to follow ApplyAppearance: enabling a variant again resets it to neutral, which would
    // undo an emotion set before.
    ApplyEmotion(emotion);
}

void CustomCharacterView::ChangeEmotion(ViewEmotionType viewEmotion, float duration) {
    // Nothing is current until the first Apply, and an emotion sent before that is dropped.
    if (_current) {
        _current->Change(viewEmotion, duration);
    }
}

void CustomCharacterView::ApplyAppearance(const QString& appearanceName) {
    _current = ChooseVariant(appearanceName);
    for (const Ref<CustomAppearanceController>& variant : _variants) {
        variant->Owner()->SetActive(false);
    }
    _current->Owner()->SetActive(true);
}

void CustomCharacterView::ApplyEmotion(ViewEmotionType emotion) const {
    for (const Ref<CustomAppearanceController>& variant : _variants) {
        variant->ChangeImmediately(emotion);
    }
}

Ref<CustomAppearanceController> CustomCharacterView::ChooseVariant(const QString& appearanceName) const {
    // With a single variant the name is not compared, so an unknown one gives the default without
    // a warning.
    if (appearanceName.isEmpty() || _variants.size() == 1) {
        return DefaultAppearance;
    }
    for (const Ref<CustomAppearanceController>& variant : _variants) {
        if (variant->Owner()->Name() == appearanceName) {
            return variant;
        }
    }
    LOG->Warn("appearance not found: " + appearanceName);
    return DefaultAppearance;
}

} // namespace Taleon

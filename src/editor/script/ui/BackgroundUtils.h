#pragma once

#include "editor/script/model/ContentPreview.h"
#include "platform/async/Task.h"

namespace Taleon {
class Sprite;
class AssetMetaDescriptor;
} // namespace Taleon

namespace Taleon::Editor {

/// Builds the previews of backgrounds: a static picture, a still of a video, or a resting copy of an animated one.
namespace BackgroundUtils {

constexpr auto STATIC_CONTAINER_NAME = "Image";
constexpr auto ANIM_CONTAINER_NAME = "AnimPrefabContainer";
/// Shown for a video whose address is unknown.
constexpr auto DEFAULT_BACK = "bBlack";

/// Fits the background's larger side to its parent's larger side, in its parent's middle.
void AttachToParent(const Ref<SceneObject>& background);
float CalculateScale(const SceneObject& background, const SceneObject& parent);
void UpdateAnimBackTransorm(const Ref<SceneObject>& background, float scale);

/// Takes the picture or the animated object from the preview's loaded content, then destroys that content.
void UpdatePreview(const BackgroundPreview& preview);
/// Fills the static picture; `callback` runs once it is done.
void GenerateBackgroundTemplate(const BackgroundPreview& preview, Action<> callback);
/// Moves the animated object into the preview's container, stills it and applies the instruction's elements.
Ref<SceneObject> GenerateAnimBackground(const BackgroundPreview& preview);
/// Hidden elements go, shown ones come, and the others keep the state that the background's content gives them.
void UpdateElements(const Ref<SceneObject>& background, const BaseBackgroundInstruction* instruction);
void UpdateElements(const BackgroundPreview& preview, const Ref<SceneObject>& background);

/// A still of a video background; null for any other kind.
Task<Ref<Sprite>> TryGetSpriteFromVideoBackground(Ref<AssetMetaDescriptor> descriptor);
void TryGetSpriteFromVideoBackground(Ref<AssetMetaDescriptor> descriptor, Action<Ref<Sprite>> onLoaded);
void UpdatePreviewTemplate(const BackgroundPreview& preview, const Ref<Sprite>& sprite);

} // namespace BackgroundUtils

} // namespace Taleon::Editor

#pragma once

#include "game/player/model/Cutscenes.h"
#include "platform/async/Task.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

class AssetManager;
class AssetMetaDescriptor;
class Sprite;

/// Builds a cutscene's picture inside a container, scaled to cover it. A missing asset leaves the container empty, and
/// so does nothing to a container that is destroyed meanwhile.
namespace UniAndVidBackUtil {

/// A still or an animated picture, as the descriptor says.
Task<> GenerateBackground(Ref<AssetManager> assetManager, Ref<SceneObject> container, CutsceneMeta cutscene,
                          Ref<AssetMetaDescriptor> descriptor);
/// The preview, and unless `isPreview` the looping video over it. `onShow` may be empty; it runs when the first frame
/// is shown or the video has failed.
void GenerateVideoBackground(const Ref<Sprite>& preview, const Ref<SceneObject>& container, const QString& videoUrl,
                             bool isPreview, Action<> onShow);
Vector2 CalculateCutsceneScale(const RectTransform& backRect, const RectTransform& container);
/// Shows and hides the named elements of an animated picture; one that is named for both ends hidden.
void UpdateElements(const Ref<SceneObject>& back, const CutsceneMeta& cutscene);

} // namespace UniAndVidBackUtil

} // namespace Taleon

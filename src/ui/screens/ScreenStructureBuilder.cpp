/*
 * Creates the nested containers that a screen's content is placed in, and takes them down again.
 * Awake makes the overlay once; after that Build and DestroyScreen have to alternate, as Build
 * refuses to run while a screen container is held. The aspect area lies inside the safe area,
 * which lies inside the full screen area.
 */
#include "ui/screens/ScreenStructureBuilder.h"

#include "core/util/Preconditions.h"
#include "platform/scene/Canvas.h"
#include "ui/area/SafeAreaResizer.h"

namespace Taleon {

namespace {

// The overlay covers the screen, and dialogs cover both.
constexpr int WORLD_ORDER = -1;
constexpr int SCREEN_ORDER = 0;
constexpr int OVERLAY_ORDER = 1;

Ref<SceneObject> CreateCanvas(const QString& name, const Ref<SceneObject>& parent, int order) {
    const Ref<SceneObject> object = SceneObject::Create(name, parent);
    object->AddComponent<CanvasScaler>();
    object->AddComponent<Canvas>()->SetSortingOrder(order);
    return object;
}

Ref<SceneObject> CreateStretched(const QString& name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = SceneObject::Create(name, parent);
    object->Stretch();
    return object;
}

} // namespace

void ScreenStructureBuilder::Awake() {
    _overlay = CreateCanvas(OVERLAY_CONTAINER, Owner(), OVERLAY_ORDER);
}

void ScreenStructureBuilder::Build() {
    Preconditions::CheckState(!_current.ScreenContainer, "Current screen not destroyed");
    Containers& made = _current;
    made.ScreenContainer = SceneObject::Create(SCREEN_CONTAINER, Owner());
    made.UiContainer = CreateCanvas(UI_CONTAINER, made.ScreenContainer, SCREEN_ORDER);
    // Both canvases get the same reference resolution. This reads the overlay's, so Awake must
    // have run.
    made.UiContainer->GetComponent<CanvasScaler>()->SetReferenceResolution(
        _overlay->GetComponent<CanvasScaler>()->ReferenceResolution());
    made.FullScreenContainer = CreateStretched(FULL_SCREEN_AREA, made.UiContainer);

    made.SafeAreaContainer = SceneObject::Create(SAFE_AREA_CONTAINER, made.FullScreenContainer);
    made.SafeAreaContainer->AddComponent<SafeAreaResizer>();
    const Ref<SceneObject> aspectScale = SceneObject::Create(ASPECT_SCALE_CONTAINER, made.SafeAreaContainer);
    aspectScale->AddComponent<AspectRatioResizer>();
    made.AspectAreaContainer = CreateStretched(ASPECT_CONTAINER, aspectScale);

    made.WorldViewContainer = CreateCanvas(WORLD_VIEW_CONTAINER, made.ScreenContainer, WORLD_ORDER);
    // Made last, since it takes references to the finished containers; the UI container supplies
    // its scale factor.
    made.Layout =
        New<ScreenLayout>(made.UiContainer, made.SafeAreaContainer, made.AspectAreaContainer, made.FullScreenContainer);
}

void ScreenStructureBuilder::DestroyScreen() {
    // The references are cleared before the object is destroyed, so Current no longer gives out
    // containers that are going away. A second call finds null and does nothing. The other
    // containers were all created below this one.
    if (const Ref<SceneObject> screen = std::exchange(_current, {}).ScreenContainer) {
        screen->DestroyImmediate();
    }
}

} // namespace Taleon

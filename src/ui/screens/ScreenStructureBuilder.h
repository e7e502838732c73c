#pragma once

#include "ui/screens/ScreenLayout.h"

namespace Taleon {

/// Builds and destroys the containers of one screen below its own object, beside the overlay that outlives them.
class ScreenStructureBuilder final : public Component {
public:
    static constexpr auto OVERLAY_CONTAINER = "Overlay";
    static constexpr auto SCREEN_CONTAINER = "Screen";
    static constexpr auto UI_CONTAINER = "UI";
    static constexpr auto WORLD_VIEW_CONTAINER = "WorldView";
    static constexpr auto SAFE_AREA_CONTAINER = "SafeAreaContainer";
    static constexpr auto FULL_SCREEN_AREA = "FullScreenAreaContainer";
    static constexpr auto ASPECT_SCALE_CONTAINER = "AspectScaleContainer";
    static constexpr auto ASPECT_CONTAINER = "AspectAreaContainer";

    /// All null between two screens.
    struct Containers {
        Ref<SceneObject> ScreenContainer;
        Ref<SceneObject> UiContainer;
        Ref<SceneObject> FullScreenContainer;
        Ref<SceneObject> SafeAreaContainer;
        Ref<SceneObject> AspectAreaContainer;
        Ref<SceneObject> WorldViewContainer;
        Ref<ScreenLayout> Layout;
    };

    void Build();
    void DestroyScreen();

    const Ref<SceneObject>& OverlayContainer() const { return _overlay; }
    const Containers& Current() const { return _current; }

private:
    void Awake() override;

    Ref<SceneObject> _overlay;
    Containers _current;
};

} // namespace Taleon

#pragma once

#include "ui/binding/Describer.h"
#include "ui/screens/ContainerType.h"
#include "ui/screens/ScreenLayout.h"

namespace Taleon {

class ScreenStructureBuilder;
class UIService;

/// Orders the children of one screen area: the lowest depth is in front, and of equal ones the latest.
class UIDepth final : public Component {
public:
    static constexpr int DEFAULT = 100;

    explicit UIDepth(int depth = DEFAULT) : Depth(depth) {}

    int Depth;

private:
    void OnAttached() override;
};

/// Owns the tree that every screen lives in, and places elements in its areas. An object that already has a UIDepth
/// keeps it. Between two screens only the overlay exists.
class ScreenStructureManager final : public Component {
public:
    static constexpr int DEFAULT_DEPTH = UIDepth::DEFAULT;
    static constexpr auto SCREEN_STRUCTURE_MANAGER_CONTAINER = "ScreenStructure";

    static void Describe(Injections<ScreenStructureManager>& d);

    Ref<Component> CreateScreen(ControllerType screen, const InitParameters& parameters = {});
    template <class T, class... Args>
    Ref<T> CreateScreen(Args&&... args) {
        return CastController<T>(
            CreateScreen(ControllerType::Of<T>(), InitParametersFor<T>(std::forward<Args>(args)...)));
    }
    void DestroyScreen();

    /// The overlay outlives the screens.
    void AttachToOverlay(const Ref<SceneObject>& target, int depth = DEFAULT_DEPTH);
    void AttachToSafeArea(const Ref<SceneObject>& target, int depth = DEFAULT_DEPTH);
    void AttachToFullScreen(const Ref<SceneObject>& target, int depth = DEFAULT_DEPTH);
    void AttachToAspect21Screen(const Ref<SceneObject>& target, int depth = DEFAULT_DEPTH);
    void AttachToWorld(const Ref<SceneObject>& target, int depth = DEFAULT_DEPTH);
    void AttachTo(ContainerType container, const Ref<SceneObject>& target, int depth = DEFAULT_DEPTH);
    void ShowFullscreenContainer(bool isShow);

    Ref<SceneObject> ScreenUiContainer() const;
    Ref<SceneObject> ScreenWorldViewContainer() const;
    Ref<Taleon::ScreenLayout> ScreenLayout() const;

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<UIService> _uiService;
    Ref<ScreenStructureBuilder> _builder;
};

} // namespace Taleon

/*
 * Puts objects into the areas of the current screen or the overlay and keeps them sorted by depth.
 * Awake creates a root object with the builder on it, CreateScreen has the builder make the areas
 * before the screen's controller is attached, and the Attach methods look up the area anew on each
 * call. No area is remembered here, so a screen switch leaves nothing stale behind.
 */
#include "ui/screens/ScreenStructureManager.h"

#include "platform/scene/Canvas.h"
#include "ui/UIService.h"
#include "ui/screens/ScreenStructureBuilder.h"

namespace Taleon {

namespace {

int DepthOf(const Ref<SceneObject>& object) {
    const Ref<UIDepth> depth = object->GetComponent<UIDepth>();
    return depth ? depth->Depth : UIDepth::DEFAULT;
}

// Throws before touching the target if the area does not exist. The depth given counts only for a
// target without a UIDepth.
void AttachByDepth(const Ref<SceneObject>& container, const Ref<SceneObject>& target, int depth) {
    if (!container) {
        throw InvalidOperationException("No screen to attach '" + target->Name() + "' to");
    }
    target->SetParent(container);
    if (!target->GetComponent<UIDepth>()) {
        target->AddComponent<UIDepth>(depth);
    }
    std::vector<Ref<SceneObject>> children = container->Children();
    // Highest depth first, so the lowest gets the last sibling index. Children A, B and C with
    // depths 100, 50 and 100 become A, C, B: the stable sort keeps equal depths in their present
    // order. A child without a UIDepth counts as 100.
    std::ranges::stable_sort(children, std::greater(), DepthOf);
    for (int index = 0; const Ref<SceneObject>& child : children) {
        child->SetSiblingIndex(index++);
    }
}

// Called after the target has its new parent, and leaves targets without a Canvas as they are.
void StretchCanvas(SceneObject& target) {
    if (target.GetComponent<Canvas>()) {
        target.Stretch();
        target.ForceLayout();
    }
}

} // namespace

REGISTER_COMPONENT(UIDepth);

// A depth from the settings replaces the one given to the constructor.
void UIDepth::OnAttached() {
    if (Settings()) {
        Depth = Settings().Read<int>("depth");
    }
}

void ScreenStructureManager::Describe(Injections<ScreenStructureManager>& d) {
    d.Inject(&ScreenStructureManager::_uiService);
}

void ScreenStructureManager::Awake() {
    _builder = SceneObject::Create(SCREEN_STRUCTURE_MANAGER_CONTAINER)->AddComponent<ScreenStructureBuilder>();
}

void ScreenStructureManager::OnDestroy() {
    // The root was created without a parent, so it has to be destroyed explicitly; the overlay
    // goes with it.
    _builder->Owner()->DestroyImmediate();
}

Ref<Component> ScreenStructureManager::CreateScreen(ControllerType screen, const InitParameters& parameters) {
    _builder->Build();
    _builder->Owner()->SetName(screen.Name());
    // The container is passed as a copy of the reference: if the init method loads another screen,
    // DestroyScreen clears the builder's own one during this call.
    return _uiService->AttachController(screen, Ref(_builder->Current().ScreenContainer), parameters);
}

void ScreenStructureManager::DestroyScreen() {
    _builder->DestroyScreen();
}

void ScreenStructureManager::AttachToOverlay(const Ref<SceneObject>& target, int depth) {
    AttachByDepth(_builder->OverlayContainer(), target, depth);
    StretchCanvas(*target);
}

void ScreenStructureManager::AttachToSafeArea(const Ref<SceneObject>& target, int depth) {
    AttachByDepth(_builder->Current().SafeAreaContainer, target, depth);
}

void ScreenStructureManager::AttachToFullScreen(const Ref<SceneObject>& target, int depth) {
    AttachByDepth(_builder->Current().FullScreenContainer, target, depth);
    StretchCanvas(*target);
}

void ScreenStructureManager::AttachToAspect21Screen(const Ref<SceneObject>& target, int depth) {
    AttachByDepth(_builder->Current().AspectAreaContainer, target, depth);
}

// Depth plays no part here: no UIDepth is added and the children are not sorted.
void ScreenStructureManager::AttachToWorld(const Ref<SceneObject>& target, int) {
    target->SetParent(ScreenWorldViewContainer());
}

void ScreenStructureManager::AttachTo(ContainerType container, const Ref<SceneObject>& target, int depth) {
    switch (container) {
    // Leaves the target under its present parent.
    case ContainerType::NONE: return;
    case ContainerType::SAFE_AREA: return AttachToSafeArea(target, depth);
    case ContainerType::FULL_SCREEN: return AttachToFullScreen(target, depth);
    case ContainerType::ASPECT_AREA: return AttachToAspect21Screen(target, depth);
    case ContainerType::OVERLAY: return AttachToOverlay(target, depth);
    case ContainerType::WORLD: return AttachToWorld(target, depth);
    }
    throw ArgumentOutOfRangeException("container");
}

// Needs a built screen. The safe and aspect areas lie below this container.
void ScreenStructureManager::ShowFullscreenContainer(bool isShow) {
    _builder->Current().FullScreenContainer->SetActive(isShow);
}

// Null between two screens, which is how ScreenManager tells whether there is a screen to leave.
Ref<SceneObject> ScreenStructureManager::ScreenUiContainer() const {
    return _builder->Current().UiContainer;
}

Ref<SceneObject> ScreenStructureManager::ScreenWorldViewContainer() const {
    return _builder->Current().WorldViewContainer;
}

Ref<ScreenLayout> ScreenStructureManager::ScreenLayout() const {
    return _builder->Current().Layout;
}

} // namespace Taleon

/*
 * In the editor, swaps the SafeAreaResizer of the current screen for a simpler listener. The
 * service looks for the safe area container in Update until it finds an active one and adds the
 * listener to it. From then on the listener itself keeps the size up to date.
 */
#include "ui/area/SafeAreaLocalService.h"

#include "core/ioc/AppContext.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "ui/area/SafeAreaResizer.h"
#include "ui/screens/ScreenStructureBuilder.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon {

void SafeAreaLocalListener::Awake() {
    // Both components set the size of the same object, so the resizer is switched off before the
    // listener's first Apply in Start.
    Owner()->GetComponent<SafeAreaResizer>()->SetEnabled(false);
}

void SafeAreaLocalListener::Apply() {
    const float scale = Owner()->GetComponentInParent<CanvasScaler>()->ScaleFactor();
    // From pixels to canvas units: a width of 1000 and a safe height of 1800 at scale 2 give
    // 500x900.
    const Vector2 size = Vector2(Screen::Width(), Screen::SafeArea().Height) / scale;
    if (size != Owner()->SizeDelta()) {
        Owner()->SetSizeDelta(size);
    }
}

void SafeAreaLocalService::Awake() {
    _screenStructure = AppContext::Resolve<ScreenStructureManager>();
}

void SafeAreaLocalService::Update() {
    const Ref<SceneObject> canvas = _screenStructure->ScreenUiContainer();
    // The search stops while a listener is held, so a container does not get a second one on the
    // next frame.
    if (!IsEditor || _listener || !canvas) {
        return;
    }
    const Ref<SceneObject> container = canvas->FindDescendant(ScreenStructureBuilder::SAFE_AREA_CONTAINER);
    if (container && container->IsActiveInHierarchy()) {
        _listener = container->AddComponent<SafeAreaLocalListener>();
    }
}

void SafeAreaLocalModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<SafeAreaLocalService>();
}

} // namespace Taleon

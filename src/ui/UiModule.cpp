/*
 * Registers the UI services with the container and supplies the factory for the dialog manager.
 * That one needs a factory because it is a component on a scene object, which must first be
 * created, attached to the screen structure and stretched.
 */
#include "ui/UiModule.h"

#include "core/ioc/AppContext.h"
#include "ui/UIService.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/gestures/TouchGestureService.h"
#include "ui/screens/ScreenManager.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon {

namespace {

Ref<DialogManager> CreateDialogManager() {
    const Ref<SceneObject> object = SceneObject::Create(UiModule::DIALOG_CONTAINER_NAME);
    AppContext::Resolve<ScreenStructureManager>()->AttachToAspect21Screen(object, UiModule::DIALOG_CONTAINER_DEPTH);
    object->Stretch();
    return object->AddComponent<DialogManager>();
}

} // namespace

void UiModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<UIService>();
    container.RegisterSingleton<ScreenStructureManager>();
    container.RegisterSingleton<ScreenManager>();
    container.RegisterSingleton<IGestureService, TouchGestureService>();
    // Registered with the SCREEN scope, unlike the services above, because its object is attached
    // to a screen.
    container.RegisterSingleton<DialogManager>(&CreateDialogManager, {}, ScopeType::SCREEN);
}

} // namespace Taleon

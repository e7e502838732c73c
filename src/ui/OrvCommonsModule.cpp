/*
 * Binds the resource and gesture services as singletons and pulls in the input and deep link
 * modules, so configuring OrvCommonsModule covers them all. Code that asks for KeyboardAdapter or
 * IGestureService gets the touch versions.
 */
#include "ui/OrvCommonsModule.h"

#include "core/services/DeepLinkService.h"
#include "resources/ResourceService.h"
#include "resources/packs/ResourcePackManager.h"
#include "ui/gestures/TouchGestureService.h"
#include "ui/keyboard/KeyboardService.h"

namespace Taleon {

void InputModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<KeyboardAdapter, TouchKeyboardAdapter>();
}

void OrvCommonsModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<ResourcePackManager>();
    container.RegisterSingleton<ResourceService>();
    container.RegisterSingleton<IGestureService, TouchGestureService>();
    container.RegisterModule(InputModule());
    container.RegisterModule(DeepLinkModule());
}

} // namespace Taleon

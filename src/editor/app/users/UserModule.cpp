/*
 * Registers the user service as a singleton, so those who inject it share one instance.
 */
#include "editor/app/users/UserModule.h"

#include "editor/app/users/UserService.h"

namespace Taleon::Editor {

void UserModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<UserService>();
}

} // namespace Taleon::Editor

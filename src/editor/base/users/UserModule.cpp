/*
 * Registers `UserService` as a singleton, so all who resolve it share one session.
 */
#include "editor/base/users/UserModule.h"

#include "editor/base/users/UserService.h"

namespace Taleon::Editor {

void UserModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<UserService>();
}

} // namespace Taleon::Editor

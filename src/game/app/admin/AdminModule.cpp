/*
 * Registers the console, its command table and the administrators' service as singletons.
 */
#include "game/app/admin/AdminModule.h"

#include "core/services/ConsoleService.h"
#include "game/app/admin/AdminService.h"
#include "game/app/admin/ConsoleCommands.h"

namespace Taleon {

void AdminModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<IConsoleService, IngameConsoleService>();
    container.RegisterSingleton<ConsoleCommands>();
    container.RegisterSingleton<AdminService>();
    // Memory log callers must reach the AdminService that holds the switch.
    container.RegisterAlias<IMemoryLog, AdminService>();
}

} // namespace Taleon

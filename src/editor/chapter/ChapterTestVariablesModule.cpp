/*
 * Registers both services as singletons, so that resolving either one again from the same
 * container yields the same instance.
 */
#include "editor/chapter/ChapterTestVariablesModule.h"

#include "core/services/BrowserService.h"
#include "editor/chapter/service/TestVariablesService.h"

namespace Taleon::Editor {

void ChapterTestVariablesModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<BrowserService>();
    container.RegisterSingleton<TestVariablesService>();
}

} // namespace Taleon::Editor

/*
 * Registers one shared XliffService, with no variants by platform or setting.
 */
#include "editor/translation/XliffModule.h"

#include "editor/translation/service/XliffService.h"

namespace Taleon::Editor {

void XliffModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<XliffService>();
}

} // namespace Taleon::Editor

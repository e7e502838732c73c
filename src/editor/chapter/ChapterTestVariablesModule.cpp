#include "editor/chapter/ChapterTestVariablesModule.h"

#include "core/services/BrowserService.h"

namespace Taleon::Editor {

void ChapterTestVariablesModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<BrowserService>();
}

} // namespace Taleon::Editor

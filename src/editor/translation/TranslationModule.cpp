#include "editor/translation/TranslationModule.h"

#include "editor/translation/check/EpisodeCheckingService.h"

namespace Taleon::Editor {

void TranslationModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<EpisodeCheckingService>();
}

} // namespace Taleon::Editor

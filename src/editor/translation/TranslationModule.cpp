#include "editor/translation/TranslationModule.h"

#include "editor/translation/check/EpisodeCheckingService.h"
#include "editor/translation/glossary/GlossaryCheckingService.h"

namespace Taleon::Editor {

void TranslationModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<EpisodeCheckingService>();
    container.RegisterSingleton<GlossaryCheckingService>();
}

} // namespace Taleon::Editor

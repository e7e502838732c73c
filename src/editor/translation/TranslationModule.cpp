/*
 * Registers the translation services as singletons in the container, choosing the
 * machine-translation implementation by platform.
 */
#include "editor/translation/TranslationModule.h"

#include "editor/translation/books/TranslationBookService.h"
#include "editor/translation/check/EpisodeCheckingService.h"
#include "editor/translation/glossary/GlossaryCheckingService.h"
#include "editor/translation/gpt/TranslationGptService.h"
#include "platform/device/Application.h"

namespace Taleon::Editor {

void TranslationModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<EpisodeCheckingService>();
    container.RegisterSingleton<GlossaryCheckingService>();
    container.RegisterSingleton<TranslationBookService>();
    // The machine-translation tool runs wherever the desktop editor does.
    if (Application::IsMobilePlatform()) {
        // The interface is bound on mobile as well, so code that resolves ITranslationGpt needs no
        // platform check of its own; it gets TranslationGptNone there.
        container.RegisterSingleton<ITranslationGpt, TranslationGptNone>();
    } else {
        container.RegisterSingleton<ITranslationGpt, TranslationGptService>();
    }
}

} // namespace Taleon::Editor

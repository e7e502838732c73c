/*
 * Registers the translation store, the translator behind its interface and the language choice as
 * singletons, so that whoever injects them shares one instance.
 */
#include "game/accounts/language/LanguageModule.h"

#include "core/l10n/L10nService.h"
#include "core/l10n/TranslationRepository.h"
#include "game/accounts/language/LocalizationService.h"

namespace Taleon {

void LanguageModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<TranslationRepository>();
    container.RegisterSingleton<IL10nService, L10nService>();
    container.RegisterSingleton<LocalizationService>();
}

} // namespace Taleon

/*
 * Registers the view builders, the view services, the catalogue look-ups and the character
 * generator as singletons, so that all users of one container share them.
 */
#include "engine/characters/CharacterModule.h"

#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/service/CharacterGenerateService.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/service/CustomCharacterViewService.h"
#include "engine/characters/service/LayerViewBuilders.h"

namespace Taleon {

// This only registers; the catalogues are read when a loader set up by
// `CharacterDescriptorAccess::ConfigureLoader` runs.
void CharacterModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<AppearanceViewBuilder>();
    container.RegisterSingleton<ClothesViewBuilder>();
    container.RegisterSingleton<CharacterViewService>();
    container.RegisterSingleton<CustomCharacterViewService>();
    container.RegisterSingleton<CharacterDescriptorAccess>();
    container.RegisterSingleton<CharacterGenerateService>();
}

} // namespace Taleon

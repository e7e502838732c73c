/*
 * Registers the editor's character service as a singleton and lets IBookCast resolve to it as
 * well.
 */
#include "editor/characters/module/CharactersModule.h"

#include "editor/characters/service/EditorCharacterService.h"

namespace Taleon::Editor {

void CharactersModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<EditorCharacterService>();
    container.RegisterAlias<IBookCast, EditorCharacterService>();
}

} // namespace Taleon::Editor

/*
 * Builds the three services of a chapter as components of this object's owner and takes them down
 * again. All three work on the one `StoryState` of the book's progress, so a change made through
 * one is seen by the others. The sets of preset ids are not touched by `Clear`: they grow with
 * each chapter that is opened.
 */
#include "game/story/context/StoryContext.h"

#include "engine/StoryEngine.h"
#include "engine/state/StoredKeys.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/PresetItems.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/StoryParams.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

void StoryContext::Init(const Ref<StoryParams>& storyParams, const Ref<StoryEngine>& engine,
                        SavingPropStatus savingPropStatus, bool isBeyondStory) {
    // Without this, the services of an earlier chapter would stay on the owner beside the new
    // ones.
    Clear();
    const Ref<StoryState> state = storyParams->BookProgress->StoryState;

    _stateService = Owner()->AddComponent<Taleon::StoryStateService>();
    _stateService->Init(storyParams, state, storyParams->GlobalVarsState, engine);
    // A resumed chapter keeps its first copy, so that its end shows the change over the whole chapter.
    const bool isAtStart = engine->StartStep() == 0 || !state->PropertiesOnStartEpisode;
    // A chapter resumed at step 40 takes the copy only if the state holds none yet; one opened at
    // step 0 replaces the old copy.
    if (savingPropStatus == SavingPropStatus::SAVE && !storyParams->IsEditor && isAtStart) {
        _stateService->CopyPropsOnStartEpisode();
    }

    _inventoryService = Owner()->AddComponent<Taleon::InventoryService>();
    _inventoryService->Init(storyParams->BookId, state->Inventory, storyParams, engine->ProductsGroup(), isBeyondStory);

    _characterService = Owner()->AddComponent<StoryCharacterService>();
    _characterService->Init(storyParams->Characters, state);

    InitCharacterAssets(storyParams->Characters);
    _isInstall = storyParams->IsInstall;
}

void StoryContext::Clear() {
    // The reverse of the order in which `Init` adds them.
    for (const Ref<Component>& service :
         std::initializer_list<Ref<Component>>{_characterService, _inventoryService, _stateService}) {
        if (service) {
            service->DestroyComponentImmediate();
        }
    }
}

bool StoryContext::IsSilhouette(const QString& actor) const {
    // False as well while no chapter is open, and for an actor without a record.
    const Ref<CharacterState> state =
        _stateService ? StoredKeys::Get(_stateService->State()->Characters, actor) : nullptr;
    return state && state->IsSilhouette;
}

void StoryContext::InitCharacterAssets(const std::vector<Ref<Character>>& characters) {
    for (const Ref<Character>& character : characters) {
        AllClothesContext += PresetItems::IdsOf(character->Clothes);
        AllAppearancesContext += PresetItems::IdsOf(character->Appearances);
    }
}

} // namespace Taleon

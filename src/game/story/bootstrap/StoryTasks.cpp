/*
 * Builds the pipeline steps that number the choices, equip the engine, set up the story context
 * and collect asset names. Each factory wraps a lambda in a `StoryTask`, which hands it the
 * `StoryAssets` record shared through the bootstrap context. The collecting steps add to that
 * record, so names found by several of them meet in the same sets. Order matters: the context has
 * to be initialised before the steps that read it, and `GrabAssets` has to come before the other
 * collectors because it empties the record in the editor.
 */
#include "game/story/bootstrap/StoryTasks.h"

#include "core/ioc/AppContext.h"
#include "engine/StoryEngine.h"
#include "engine/expression/ScriptFunctions.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "game/books/service/BookService.h"
#include "game/player/service/PlayerService.h"
#include "game/story/bootstrap/AssetGrabbers.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/PresetItems.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/ActorNames.h"
#include "game/story/model/PropertyNames.h"
#include "game/story/model/StoryParams.h"

namespace Taleon {

namespace {

// Adapts a plain function to the pipeline's task interface. The step runs to its end inside `Run`,
// without suspending, so references that a lambda takes into the state are not held across a wait.
// The factories capture their `Ref` arguments by value, which keeps the objects alive until the
// task runs.
class StoryTask final : public BootstrapTask {
public:
    StoryTask(QString name, Action<StoryAssets&> step) : BootstrapTask(std::move(name)), _step(std::move(step)) {}

    Task<> Run(Ref<BootstrapContext> context) override {
        _step(*StoryAssets::Of(*context));
        co_return;
    }

private:
    Action<StoryAssets&> _step;
};

// Null in the editor, where the book service is not asked at all. Callers test the result and
// leave out the book's covers.
Ref<Book> BookOf(const StoryParams& params) {
    return params.IsEditor ? nullptr : AppContext::Resolve<BookService>()->GetBook(params.BookId);
}

// Adds what a character wears before any choice is made: its custom prefab if it has one, its
// default appearances and its default clothes.
void AddDefaultLook(const Character& character, StoryAssets& assets) {
    if (character.IsCustom()) {
        assets.Custom.insert(character.CustomPrefabId);
    }
    assets.Appearances += PresetItems::IdsOf(character.CollectDefaultAppearances());
    const ClothesPresets clothes = character.CollectDefaultClothes();
    assets.Clothes += PresetItems::IdsOf(clothes);

    // The body has to be ready whichever race the reader picks.
    if (std::ranges::count(clothes, ClothesPresetType::CUSTOM_BODY, &ClothesPreset::Type) > 0) {
        // The default clothes contain a custom body, so the variant of every race is added as
        // well. Names that are already in the set change nothing.
        for (const RaceType race : EnumValues<RaceType>()) {
            assets.Clothes +=
                PresetItems::IdsOf(character.GetDefaultClothesByType(ClothesPresetType::CUSTOM_BODY, race));
        }
    }
}

/// The characters that the keys of one of the state's maps stand for.
template <class Value>
std::vector<Ref<StoryCharacter>> CharactersOf(const StoryContext& story, const OrderedMap<QString, Value>& map) {
    // Keys that lead to no character are skipped. Two keys may yield the same character twice,
    // which does no harm to callers that only add names to sets.
    std::vector<Ref<StoryCharacter>> characters;
    for (const QString& key : map.Keys()) {
        if (const auto found = story.CharacterService()->GetCharacter(story.StoryStateService()->ActorOfKey(key))) {
            characters.push_back(found);
        }
    }
    return characters;
}

} // namespace

Ref<BootstrapTask> StoryTasks::InitChoiceIds(const Ref<BlockInstruction>& script) {
    return New<StoryTask>("InitChoiceIds", [=](StoryAssets&) {
        // Local to the run, so running the task again over the same script gives the same numbers.
        // Only choices use up a number: text, choice, text, choice yields 0 and 1, and the other
        // instructions keep their `Id`.
        int nextId = 0;
        script->Walk([&](BaseInstruction& instruction) {
            if (instruction.As<ChoiceInstruction>()) {
                instruction.Id = nextId++;
            }
        });
    });
}

Ref<BootstrapTask> StoryTasks::ConfigureStoryEngine(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story) {
    return New<StoryTask>("ConfigureStoryEngine", [=](StoryAssets&) {
        const Ref<PlayerModel> player = AppContext::Resolve<PlayerService>()->Player();
        // Holds the context weakly, so that the function given to the engine does not keep it
        // alive. The character service is looked up when the function is called, which lets this
        // task come before `InitStoryContext`.
        const auto wornPresets = [context = WeakRef<StoryContext>(story)](const QString& actor) {
            return context->CharacterService()->GetWornPresetNames(actor);
        };
        engine->RegisterCalls(CallRegistrations::All());
        // Without a player the functions are registered with the id 0.
        ScriptFunctions::RegisterAll(*engine, engine->StoryState(), player ? player->Id : 0, wornPresets);
    });
}

Ref<BootstrapTask> StoryTasks::InitStoryContext(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story,
                                                const Ref<StoryParams>& params, SavingPropStatus savingPropStatus,
                                                bool scanning) {
    return New<StoryTask>("InitStoryContext", [=](StoryAssets&) {
        // `GrabClothesAssets` and `GrabAppearanceAssets` add these two sets to the chapter's
        // names, so leftovers of an earlier scan would end up among this chapter's assets. Outside
        // a scan the sets are left as they are.
        if (params->IsEditor && scanning) {
            story->AllAppearancesContext.clear();
            story->AllClothesContext.clear();
        }
        story->Init(params, engine, savingPropStatus, /*isBeyondStory=*/false);
    });
}

Ref<BootstrapTask> StoryTasks::GrabBackgroundsAssets(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story) {
    return New<StoryTask>("GrabBackgroundsAssets", [=](StoryAssets&) {
        QStringList backgrounds = AssetGrabbers::GrabBackgrounds(*engine);
        // A saved background goes first unless the script names it too. With "park" saved, a
        // script's "cafe", "street" becomes "park", "cafe", "street"; with "cafe" saved, the list
        // stays as it is. An empty name is not added.
        if (const QString& saved = engine->StoryState()->Background; !saved.isEmpty() && !backgrounds.contains(saved)) {
            backgrounds.prepend(saved);
        }
        story->UpdateBackgrounds(backgrounds);
    });
}

Ref<BootstrapTask> StoryTasks::GrabAssets(const Ref<StoryEngine>& engine, const Ref<StoryParams>& params) {
    return New<StoryTask>("GrabAssets", [=](StoryAssets& assets) {
        if (params->IsEditor) {
            // Starts an editor's run with an empty record. Whatever an earlier task had added
            // would be lost, which is why this step leads the collectors.
            assets = {};
        }
        assets.General += AssetGrabbers::GrabAssets(*engine);
        if (const Ref<Book> book = BookOf(*params)) {
            assets.General.insert(book->EndEpisodeCoverId());
        }
    });
}

Ref<BootstrapTask> StoryTasks::GrabClothesAssets(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story) {
    return New<StoryTask>("GrabClothesAssets", [=](StoryAssets& assets) {
        // Joins the items found in the script with those the context has gathered.
        assets.Clothes += AssetGrabbers::GrabClothesItems(*engine, *story) + story->AllClothesContext;
    });
}

Ref<BootstrapTask> StoryTasks::GrabAppearanceAssets(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story) {
    return New<StoryTask>("GrabAppearanceAssets", [=](StoryAssets& assets) {
        assets.Appearances += AssetGrabbers::GrabAppearanceItems(*engine, *story) + story->AllAppearancesContext;
    });
}

Ref<BootstrapTask> StoryTasks::GrabActorsAssets(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story) {
    return New<StoryTask>("GrabActorsAssets", [=](StoryAssets& assets) {
        const Ref<StoryStateService> state = story->StoryStateService();
        // Actors who have relations in the state are included even when the script does not name
        // them.
        QStringList actors = AssetGrabbers::GrabActors(*engine).values() + state->GetActorsWithRelations();
        // The look-ups add records to the state, which should not come in a hash table's order.
        actors.sort();
        for (const QString& actor : actors) {
            // Called for its side effect: the look-up puts a record for the actor into the state,
            // and the loop below goes over those records. The result is not needed here.
            story->CharacterService()->GetCharacter(actor);
        }
        // Goes over all the state's characters, so those from earlier chapters get their default
        // look too, not just the actors listed above.
        for (const Ref<StoryCharacter>& actor : CharactersOf(*story, state->State()->Characters)) {
            AddDefaultLook(*actor->Character, assets);
        }
    });
}

Ref<BootstrapTask> StoryTasks::GrabInventoryAssets(const Ref<StoryContext>& story) {
    return New<StoryTask>("GrabInventoryAssets", [=](StoryAssets& assets) {
        auto owners = CharactersOf(*story, story->StoryStateService()->State()->Inventory->Actors);
        // The hero is added even without an inventory entry. If the entry exists, the hero is
        // handled twice, and the sets absorb the repetition.
        if (const Ref<StoryCharacter> hero = story->CharacterService()->GetCharacter(ActorNames::HERO)) {
            owners.push_back(hero);
        }
        for (const Ref<StoryCharacter>& owner : owners) {
            assets.Clothes += PresetItems::IdsOf(story->InventoryService()->GetClothesItems(*owner->Character));
            assets.Appearances += PresetItems::IdsOf(story->InventoryService()->GetAppearanceItems(*owner->Character));
        }
    });
}

Ref<BootstrapTask> StoryTasks::GrabAssetsFromStoryState(const Ref<StoryContext>& story,
                                                        const Ref<StoryParams>& params) {
    return New<StoryTask>("GrabAssetsFromStoryState", [=](StoryAssets& assets) {
        const StoryState& state = *params->BookProgress->StoryState;
        assets.General += {state.Ambient, state.Music, state.Background, state.Effect};
        // The keys of the saved properties are turned into bundle ids; their values play no part
        // here.
        for (const QString& property : state.Properties.Keys()) {
            assets.General.insert(PropertyNames::ParseToBundleId(property));
        }
        // Complements the default looks from `GrabActorsAssets` with the clothes that the saved
        // state holds for each character.
        for (const Ref<StoryCharacter>& actor : CharactersOf(*story, state.Characters)) {
            assets.Clothes += PresetItems::IdsOf(actor->GetStateClothes());
        }
        if (const Ref<Book> book = BookOf(*params)) {
            assets.General.insert(book->WardrobeCoverId());
        }
    });
}

Ref<BootstrapTask> StoryTasks::GrabExtraInvetoryFromStoryState(const Ref<StoryContext>& story) {
    // Needs neither a script nor an engine, only a context whose two sets are already filled.
    // General and Custom are left untouched.
    return New<StoryTask>("GrabAppearanceFromStoryState", [=](StoryAssets& assets) {
        assets.Appearances += story->AllAppearancesContext;
        assets.Clothes += story->AllClothesContext;
    });
}

} // namespace Taleon

#pragma once

#include "core/bootstrap/BootstrapTask.h"
#include "game/story/model/StoryEnums.h"

namespace Taleon {

class BlockInstruction;
class StoryContext;
class StoryEngine;
struct StoryParams;

/// The names of what a chapter may show. The tasks below fill one such record in their shared context, and
/// `LoadStoryBundlesTask` turns it into bundles.
struct StoryAssets {
    NameSet Clothes;
    NameSet Appearances;
    /// Ids of the asset catalogue.
    NameSet General;
    /// Ids of the custom characters' catalogue.
    NameSet Custom;

    static Ref<StoryAssets> Of(BootstrapContext& context) { return context.GetOrCreate<StoryAssets>("storyAssets"); }
};

/// The steps that prepare a chapter or a wardrobe. None of them waits.
namespace StoryTasks {

/// Numbers the script's choices in the order in which they are written.
Ref<BootstrapTask> InitChoiceIds(const Ref<BlockInstruction>& script);
/// Gives the engine its commands and functions.
Ref<BootstrapTask> ConfigureStoryEngine(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story);
/// An editor's scan forgets the items of the books before.
Ref<BootstrapTask> InitStoryContext(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story,
                                    const Ref<StoryParams>& params, SavingPropStatus savingPropStatus, bool scanning);
/// Tells the story context the backgrounds to come, and the one that is carried over.
Ref<BootstrapTask> GrabBackgroundsAssets(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story);

// These add to the StoryAssets what the script names.
Ref<BootstrapTask> GrabAssets(const Ref<StoryEngine>& engine, const Ref<StoryParams>& params);
Ref<BootstrapTask> GrabClothesAssets(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story);
Ref<BootstrapTask> GrabAppearanceAssets(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story);
Ref<BootstrapTask> GrabActorsAssets(const Ref<StoryEngine>& engine, const Ref<StoryContext>& story);

// These add what the saved state names.
Ref<BootstrapTask> GrabInventoryAssets(const Ref<StoryContext>& story);
Ref<BootstrapTask> GrabAssetsFromStoryState(const Ref<StoryContext>& story, const Ref<StoryParams>& params);
/// Every item of every character, for a wardrobe without a script.
Ref<BootstrapTask> GrabExtraInvetoryFromStoryState(const Ref<StoryContext>& story);

} // namespace StoryTasks

} // namespace Taleon

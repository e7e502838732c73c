/*
 * Runs the story tasks that the wardrobe needs as one pipeline and turns the outcome into a bool.
 * Awake injects the story context and the descriptor access that Load reads, and Load queues the
 * tasks in order, awaits them and catches what they throw. The component destroys itself however
 * Load ends.
 */
#include "game/catalog/ui/page/InventoryBootstrap.h"

#include "core/bootstrap/BootstrapPipeline.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "game/story/bootstrap/DescriptorTasks.h"
#include "game/story/bootstrap/LoadStoryBundlesTask.h"
#include "game/story/bootstrap/StoryTasks.h"
#include "game/story/context/StoryContext.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("InventoryBootstrap");

} // namespace

void InventoryBootstrap::Describe(Injections<InventoryBootstrap>& d) {
    d.Inject(&InventoryBootstrap::_storyContext, &InventoryBootstrap::_characterDescriptors);
}

void InventoryBootstrap::Awake() {
    AppContext::Inject(*this);
}

Task<bool> InventoryBootstrap::Load(Ref<StoryParams> storyParams) {
    // The guard runs on each way out, so one component serves one Load.
    const Finally done([this] { DestroyComponent(); });
    co_await NextFrame();
    try {
        const auto pipeline = New<BootstrapPipeline>();
        pipeline->Add(StoryTasks::GrabExtraInvetoryFromStoryState(_storyContext))
            .Add(StoryTasks::GrabInventoryAssets(_storyContext))
            .Add(StoryTasks::GrabAssetsFromStoryState(_storyContext, storyParams));
        // Descriptors that are already loaded are not queued again: the pipeline then has four
        // tasks instead of five.
        if (!_characterDescriptors->IsLoaded()) {
            pipeline->Add(New<LoadCharactersDescriptorsTask>(Owner()));
        }
        pipeline->Add(New<LoadStoryBundlesTask>(Owner(), storyParams));
        co_await pipeline->Run();
        co_return true;
    } catch (const Exception& e) {
        // Tested first, so a page that closed in mid-load leaves an info line and not an error,
        // whatever the message says. A BUNDLE_STOP_LOADED exception passes without a log line;
        // both cases still end in false.
        if (!Owner()) {
            LOG->Info("the page went before the wardrobe loaded: " + e.Message());
        } else if (e.Message() != BootstrapPipeline::BUNDLE_STOP_LOADED) {
            LOG->Error("Inventory Bootstrap error, message = " + e.Message(), e);
        }
    }
    co_return false;
}

} // namespace Taleon

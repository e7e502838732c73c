/*
 * Runs a load attempt as a coroutine: it waits a frame, takes or parses the script, builds an
 * engine and runs a task pipeline that sets up the shared story context and ends with the bundles.
 * `Init` has to come before `Load`, because the parameters are used without a check. A finished
 * pipeline hands the engine over and a cancelled one ends without an event; both remove the
 * component, while an error leaves it in place for another attempt. `_ownsContext` decides whether
 * the context is cleared on the way out.
 */
#include "game/story/bootstrap/StoryBootstrap.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "core/util/TimeUtils.h"
#include "engine/StoryEngine.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/parser/ScriptParser.h"
#include "game/story/bootstrap/DescriptorTasks.h"
#include "game/story/bootstrap/StoryTasks.h"
#include "game/story/context/StoryContext.h"
#include "game/story/model/StoryParams.h"
#include "platform/async/FrameClock.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryBootstrap");

} // namespace

void StoryBootstrap::Describe(Injections<StoryBootstrap>& d) {
    d.Inject(&StoryBootstrap::_storyContext, &StoryBootstrap::_characterDescriptors,
             &StoryBootstrap::_storyLoadPublisher);
}

void StoryBootstrap::Awake() {
    AppContext::Inject(*this);
}

void StoryBootstrap::OnDestroy() {
    ClearContext();
}

void StoryBootstrap::Init(Ref<StoryParams> storyParams, Options options) {
    _storyParams = std::move(storyParams);
    _options = std::move(options);
}

void StoryBootstrap::Load() {
    // An object that is inactive, such as the editor's hidden play-test panel, wakes nothing before the load.
    if (!_characterDescriptors) {
        AppContext::Inject(*this);
    }
    // Set here and not in `Retry`, so the published time also covers failed attempts and the waits
    // between them.
    _startTime = TimeUtils::Now();
    Retry();
}

Task<> StoryBootstrap::Retry() {
    co_await NextFrame(DestroyToken());
    const ParseResult parsed = _storyParams->Instruction ? ParseResult{_storyParams->Instruction}
                                                         : co_await ScriptParser::ParseAside(_storyParams->Script);
    // The component may have been destroyed while the coroutine was suspended.
    if (IsDestroyed()) {
        co_return;
    }
    _scriptUnreadable = parsed.Failed();
    if (_scriptUnreadable) {
        co_return OnError("script parse failed: " + parsed.ErrorMessage());
    }

    Ref<StoryEngine> engine;
    try {
        engine = InitStoryEngine(parsed.Instruction);
        co_await RunTasks(engine);
    } catch (const OperationCanceledException&) {
        // `_ownsContext` is still true after a cancelled run, so `OnDestroy` clears the
        // half-prepared context.
        PublishLoadTime();
        co_return DestroyComponent();
    } catch (const Exception& e) {
        LOG->Error("Story Bootstrap error, message = " + e.Message(), e);
        ClearContext();
        co_return OnError(e.Message());
    }
    if (IsDestroyed()) {
        co_return;
    }
    // Given up before `DestroyComponent`, as `OnDestroy` would otherwise clear the context that
    // the engine is about to play in.
    _ownsContext = false;
    PublishLoadTime();
    OnComplete(engine);
    DestroyComponent();
}

Ref<StoryEngine> StoryBootstrap::InitStoryEngine(const Ref<BlockInstruction>& script) const {
    const Ref<ChapterProgress>& progress = _storyParams->ChapterProgress;
    // With saved progress at step 40, START gives 0 and the other read states give 40; without
    // progress it is 0.
    const int step = _options.ReadState != ChapterReadState::START && progress ? progress->CurrentStep : 0;
    return New<StoryEngine>(script, step, _storyParams->BookProgress->StoryState, _storyParams->GlobalVarsState);
}

Task<> StoryBootstrap::RunTasks(Ref<StoryEngine> engine) {
    using namespace StoryTasks;
    const auto pipeline = New<BootstrapPipeline>();
    pipeline->OnChangeTask.Subscribe(this, [this](const QString& name, const QString&, int) { OnChangeTask(name); });
    pipeline->Add(InitChoiceIds(engine->Script()))
        .Add(ConfigureStoryEngine(engine, _storyContext))
        .Add(InitStoryContext(engine, _storyContext, _storyParams, _options.SavePropStatus, _options.ScanMode))
        .Add(GrabBackgroundsAssets(engine, _storyContext));
    // Only an editor's preview, without a scan, skips these. They read the context, so they follow
    // `InitStoryContext`.
    if (!_storyParams->IsEditor || _options.ScanMode) {
        pipeline->Add(GrabAssets(engine, _storyParams))
            .Add(GrabClothesAssets(engine, _storyContext))
            .Add(GrabAppearanceAssets(engine, _storyContext))
            .Add(GrabActorsAssets(engine, _storyContext))
            .Add(GrabInventoryAssets(_storyContext))
            .Add(GrabAssetsFromStoryState(_storyContext, _storyParams));
    }
    if (!_characterDescriptors->IsLoaded()) {
        pipeline->Add(New<LoadCharactersDescriptorsTask>(Owner(), _options.Download.OnRetry));
    }
    pipeline->Add(New<LoadStoryBundlesTask>(Owner(), _storyParams, _options.Download));
    // Set before the run, so that a pipeline failing halfway still gets its context cleared.
    _ownsContext = true;
    return pipeline->Run();
}

// A chapter that will not be played must not go on autosaving.
void StoryBootstrap::ClearContext() {
    // The exchange resets the flag, so a failure followed by destruction clears the context once.
    if (std::exchange(_ownsContext, false)) {
        _storyContext->Clear();
    }
}

void StoryBootstrap::PublishLoadTime() const {
    _storyLoadPublisher->Publish(StoryLoadEvent::LOAD_TIME,
                                 {_storyParams->BookId, _storyParams->Chapter->Id, TimeUtils::Now() - _startTime});
}

} // namespace Taleon

#pragma once

#include "core/bootstrap/BootstrapPipeline.h"
#include "core/events/MessageBus.h"
#include "game/player/model/Progress.h"
#include "game/story/bootstrap/LoadStoryBundlesTask.h"
#include "game/story/model/StoryEnums.h"
#include "platform/scene/Component.h"

namespace Taleon {

class BlockInstruction;
class StoryContext;
class StoryEngine;
struct StoryLoadEvent;

/// Turns a run's parameters into an engine that is ready to play: it parses the script, sets the story context up and
/// downloads what the chapter shows. It removes itself when it is done; after a failure it stays for `Retry`.
class StoryBootstrap final : public Component {
public:
    struct Options {
        SavingPropStatus SavePropStatus = SavingPropStatus::IGNORE;
        ChapterReadState ReadState = ChapterReadState::DEFAULT;
        /// In the editor: collect the chapter's assets, which a preview does not.
        bool ScanMode = false;
        StoryDownloadCallbacks Download;
    };

    static void Describe(Injections<StoryBootstrap>& d);

    /// With the task's name, before each task.
    Event<QString> OnChangeTask;
    /// Neither of these two is raised when the reader declines the download.
    Event<QString> OnError;
    Event<Ref<StoryEngine>> OnComplete;

    void Init(Ref<StoryParams> storyParams, Options options);
    void Load();
    Task<> Retry();
    /// The last error came from a script that does not parse, which no retry mends.
    bool ScriptUnreadable() const { return _scriptUnreadable; }

private:
    void Awake() override;
    void OnDestroy() override;
    Ref<StoryEngine> InitStoryEngine(const Ref<BlockInstruction>& script) const;
    Task<> RunTasks(Ref<StoryEngine> engine);
    void ClearContext();
    void PublishLoadTime() const;

    Ref<StoryContext> _storyContext;
    Ref<CharacterDescriptorAccess> _characterDescriptors;
    Ref<Publisher<StoryLoadEvent>> _storyLoadPublisher;
    Ref<StoryParams> _storyParams;
    Options _options;
    int _startTime = 0;
    /// From the first task until the engine is handed over.
    bool _ownsContext = false;
    bool _scriptUnreadable = false;
};

} // namespace Taleon

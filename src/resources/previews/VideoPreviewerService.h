#pragma once

#include "core/ioc/IoCContainer.h"
#include "platform/async/Task.h"

namespace Taleon {

class AssetDescriptorAccess;
class ResourceService;
class Sprite;
class VideoPlayer;

/// Makes stills of videos, one video at a time.
class VideoPreviewerService : public Component {
public:
    static constexpr float VIDEO_WAITER_TIMEOUT = 30;
    static constexpr auto DEFAULT_BACK = "bBlack";

    static void Describe(Injections<VideoPreviewerService>& d);

    /// The video's first frame, or the background `DEFAULT_BACK` when that has not come within the time-out.
    Task<Ref<Sprite>> GetSpritePreview(QString url);

private:
    struct QueueTask {
        QString Url;
        TaskSource<Ref<Sprite>> Source;
    };

    void Awake() override;
    void LateUpdate() override;

    void OnFrameReady();
    /// Makes way for the next request.
    void EndCurrent();

    Ref<ResourceService> _resourceService;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<VideoPlayer> _videoPlayer;
    std::deque<QueueTask> _spritePreviewTasks;
    std::optional<TaskSource<Ref<Sprite>>> _completionSource;
};

class VideoPreviewerModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon

/*
 * Makes preview sprites from video frames, one video at a time on a single player.
 * `GetSpritePreview` queues the address with a task source and waits; `LateUpdate` starts the next
 * entry when the player is free; `OnFrameReady` completes the source. A following `LateUpdate`
 * sees that and releases the player.
 */
#include "resources/previews/VideoPreviewerService.h"

#include "platform/async/FrameClock.h"
#include "platform/media/VideoPlayer.h"
#include "resources/ResourceService.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

void VideoPreviewerService::Describe(Injections<VideoPreviewerService>& d) {
    d.Inject(&VideoPreviewerService::_resourceService, &VideoPreviewerService::_assetDescriptors);
}

void VideoPreviewerService::Awake() {
    _videoPlayer = Owner()->AddComponent<VideoPlayer>();
    _videoPlayer->OnFrameReady.Subscribe(this, &VideoPreviewerService::OnFrameReady);
    // The caller of a dead video waits out its time, but those behind it need not.
    _videoPlayer->OnError.Subscribe(this, &VideoPreviewerService::EndCurrent);
}

Task<Ref<Sprite>> VideoPreviewerService::GetSpritePreview(QString url) {
    const TaskSource<Ref<Sprite>> source;
    _spritePreviewTasks.push_back({url, source});
    // The time runs from queueing, so waiting behind other videos uses it up too.
    if (co_await CompletesWithin(source.GetTask(), VIDEO_WAITER_TIMEOUT)) {
        co_return source.GetTask().GetResult();
    }
    // Marks the entry as completed, so `LateUpdate` drops it from the queue or stops its video.
    source.TrySetCanceled();
    co_return co_await _resourceService->LoadSpriteAsync(_assetDescriptors->GetAsset(DEFAULT_BACK)->ResourcePath());
}

void VideoPreviewerService::LateUpdate() {
    // Done before the queue is looked at, so the next video can start in the same frame.
    if (_completionSource && _completionSource->IsCompleted()) {
        EndCurrent();
    }
    std::erase_if(_spritePreviewTasks, [](const QueueTask& task) { return task.Source.IsCompleted(); });
    if (_completionSource || _spritePreviewTasks.empty()) {
        return;
    }

    const QueueTask task = _spritePreviewTasks.front();
    _spritePreviewTasks.pop_front();
    // Set before playback starts, so that the first frame finds its source.
    _completionSource = task.Source;
    _videoPlayer->SetUrl(task.Url);
    _videoPlayer->Play();
}

void VideoPreviewerService::OnFrameReady() {
    const QImage frame = _videoPlayer->Frame();
    if (const auto source = _completionSource) {
        // The video runs on until `LateUpdate` stops it, and `TrySetResult` ignores further
        // frames. The deep copy keeps the sprite's pixels apart from the player's image.
        source->TrySetResult(frame.isNull() ? nullptr : Sprite::FromImage(frame.copy()));
    }
}

void VideoPreviewerService::EndCurrent() {
    // The source is let go without being completed; after an error its caller gets the default
    // picture when the time is up.
    _completionSource.reset();
    _videoPlayer->Stop();
}

void VideoPreviewerModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<VideoPreviewerService>();
}

} // namespace Taleon

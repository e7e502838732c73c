/*
 * Puts a cutscene's background into a container as a still, as an instantiated template, or as a
 * still with a video laid over it. Whichever it is, the background is scaled to cover the
 * container. The loading routes check the container again after their wait, since it may have been
 * destroyed by then. A video tells its caller once that it is showing or has failed.
 */
#include "game/player/cutscene/UniAndVidBackUtil.h"

#include "core/scene/SpriteUtils.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/Sprite.h"
#include "resources/AssetManager.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "resources/templates/UniBackSettings.h"

namespace Taleon {

namespace {

/// Plays a video over the still that it sits on, from its first frame on.
class CutsceneVideo final : public Component {
public:
    void Play(const QString& url, Action<> onShow) {
        _onShow = std::move(onShow);
        _frames = SceneObject::Create("VideoImage", Owner());
        _frames->Stretch();
        // The video's surface stays transparent until a frame is ready, so the still beneath is
        // seen while the video loads, and for good if it fails.
        _frames->SetAlpha(0);
        const auto player = Owner()->AddComponent<VideoPlayer>();
        player->SetTarget(_frames->AddComponent<Image>());
        player->SetUrl(url);
        player->SetLooping(true);
        // Both handlers are in place before Play, so that an early frame or error is not missed.
        player->OnFrameReady.Subscribe(this, [this] {
            _frames->SetAlpha(1);
            Settle();
        });
        player->OnError.Subscribe(this, [this](const QString&) { Settle(); });
        player->Play();
    }

private:
    void Settle() {
        // Emptying the field before the call keeps the callback to one run: a later frame or error
        // finds nothing left to call, even if the callback itself leads back here.
        if (const Action<> onShow = std::exchange(_onShow, {})) {
            onShow();
        }
    }

    Ref<SceneObject> _frames;
    Action<> _onShow;
};

void Cover(const Ref<SceneObject>& back, const Ref<SceneObject>& container) {
    back->SetLocalScale(UniAndVidBackUtil::CalculateCutsceneScale(*back, *container));
}

Ref<SceneObject> CreateStaticBackground(const Ref<Sprite>& sprite, const Ref<SceneObject>& container) {
    const Ref<SceneObject> back = SceneObject::Create("Background", container);
    const auto image = back->AddComponent<Image>();
    image->SetSprite(SpriteUtils::CreateBordered(sprite));
    // The native size has to be set before Cover, which divides by the background's size.
    image->SetNativeSize();
    Cover(back, container);
    return back;
}

// The parameters are taken by value because they are used after the wait, when a caller's
// references might no longer be valid.
Task<> GenerateStaticBackground(Ref<AssetManager> assetManager, Ref<SceneObject> container, QString id) {
    const Ref<Sprite> sprite = co_await assetManager->GetSprite(id);
    if (sprite && container) {
        CreateStaticBackground(sprite, container);
    }
}

Task<> GenerateAnimatedBackground(Ref<AssetManager> assetManager, Ref<SceneObject> container, CutsceneMeta cutscene) {
    const Ref<ObjectTemplate> picture = co_await assetManager->GetAsset<ObjectTemplate>(cutscene.Name);
    if (picture && container) {
        const Ref<SceneObject> back = picture->Instantiate(container);
        UniAndVidBackUtil::UpdateElements(back, cutscene);
        Cover(back, container);
    }
}

} // namespace

Task<> UniAndVidBackUtil::GenerateBackground(Ref<AssetManager> assetManager, Ref<SceneObject> container,
                                             CutsceneMeta cutscene, Ref<AssetMetaDescriptor> descriptor) {
    try {
        co_await (descriptor->IsAnimated ? GenerateAnimatedBackground(assetManager, container, cutscene)
                                         : GenerateStaticBackground(assetManager, container, cutscene.Name));
    } catch (...) {
        // A failed load matters only while there is still a container to fill; after that it is
        // dropped.
        if (container) {
            throw;
        }
    }
}

void UniAndVidBackUtil::GenerateVideoBackground(const Ref<Sprite>& preview, const Ref<SceneObject>& container,
                                                const QString& videoUrl, bool isPreview, Action<> onShow) {
    const Ref<SceneObject> back = CreateStaticBackground(preview, container);
    // With `isPreview` set, no video is created and `onShow` is never called, so a caller must not
    // wait for it.
    if (!isPreview) {
        back->AddComponent<CutsceneVideo>()->Play(videoUrl, std::move(onShow));
    }
}

Vector2 UniAndVidBackUtil::CalculateCutsceneScale(const RectTransform& backRect, const RectTransform& container) {
    // The larger ratio fills the container both ways and lets the other side overhang. A
    // background of 500 by 500 in a container 1000 wide and 2000 high gives 4 for the height and 2
    // for the width; the factor is 4, and the picture becomes 2000 by 2000. The background's width
    // and height must not be zero.
    const float factor = std::max(container.Height() / backRect.Height(), container.Width() / backRect.Width());
    // Builds on the scale that the background already has: a factor of 4 on an X scale of 0.5
    // gives 2, used for both axes.
    const float scale = factor * backRect.LocalScale().X;
    return {scale, scale};
}

void UniAndVidBackUtil::UpdateElements(const Ref<SceneObject>& back, const CutsceneMeta& cutscene) {
    const auto settings = back->GetComponent<UniBackSettings>();
    if (!settings) {
        return;
    }
    // The template's own list leads the loop, so a name in the cutscene that the template lacks is
    // passed over, and an element that the cutscene does not mention stays as the template has it.
    for (const auto& [name, element] : settings->HiddenElements) {
        if (cutscene.HiddenElements.contains(name)) {
            element->SetActive(false);
        } else if (cutscene.ShownElements.contains(name)) {
            element->SetActive(true);
        }
    }
}

} // namespace Taleon

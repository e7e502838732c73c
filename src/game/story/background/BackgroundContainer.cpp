/*
 * Shows a still at its native size and can lay a video over it. PrepareVideo starts the player on
 * the deactivated object, and the first ready frame makes the video image visible and reports back
 * through the background's record.
 */
#include "game/story/background/BackgroundContainer.h"

#include "game/story/model/MetaBackground.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Sprite.h"
#include "ui/Controller.h"

namespace Taleon {

void BackgroundContainer::Describe(Describer<BackgroundContainer>& d) {
    d.Template("UI/Panel/pfBackgroundContainer@embededsync");
    d.Bind(&BackgroundContainer::_image);
    d.Bind("VideoImage", &BackgroundContainer::_videoImage);
    d.Created(&BackgroundContainer::Init);
}

void BackgroundContainer::Init(const Ref<Sprite>& still) {
    _image->SetSprite(still);
    _image->SetNativeSize();
}

int BackgroundContainer::TextureWidth() const {
    return _image->GetSprite()->GetTexture()->Width();
}

void BackgroundContainer::PrepareVideo(const Ref<MetaBackground>& metaBack) {
    _metaBack = metaBack;
    const auto player = Owner()->AddComponent<VideoPlayer>();
    // The object stays inactive until the panel shows it.
    Owner()->SetActive(false);
    player->SetTarget(_videoImage);
    player->SetUrl(metaBack->Url);
    player->OnFrameReady.Subscribe(this, &BackgroundContainer::OnFirstFrame);
    player->Play();
}

void BackgroundContainer::OnFirstFrame() {
    const auto player = Owner()->GetComponent<VideoPlayer>();
    // Dropped at once, so that a later signal cannot pause a video that is already in use.
    player->OnFrameReady.Unsubscribe(this);
    // A slow video may already be on the screen, where it plays on.
    if (!Owner()->Parent()) {
        player->Pause();
    }
    _videoImage->Owner()->SetActive(true);
    // The reference is weak, so the record may be gone by now.
    if (_metaBack) {
        _metaBack->FrameLoaded = true;
    }
}

} // namespace Taleon

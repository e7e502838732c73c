/*
 * Shows the story's background and swaps it behind a curtain. Change picks the way by asset type:
 * a still, a video or an animated object is made ready, placed in the container while the curtain
 * is down, and then revealed and panned. Pans, zooms and shakes all move that one container, so a
 * new pan replaces the old and a shake first completes it. A video must be generated ahead by
 * DoGenerateVideoBackground, whose result ChangeToVideo waits for.
 */
#include "game/story/background/BackgroundPanel.h"

#include "core/device/PlatformUtils.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "core/scene/SpriteUtils.h"
#include "game/story/background/BackgroundContainer.h"
#include "game/story/background/ShakerHelper.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/MetaBackground.h"
#include "platform/media/VideoPlayer.h"
#include "resources/AssetManager.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "resources/previews/VideoPreviewerService.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("BackgroundPanel");

// As a background's In, says that no start was given: the pan then starts where it ends.
constexpr int IGNORE = -1;
/// How much further the camera pans for a speaker who is not the hero: in percent, and in units while zoomed.
constexpr int ACTOR_OFFSET = 15;
constexpr float ACTOR_SHIFT = 129;
constexpr int MOVE_TO_ACTOR_DURATION = 500;
/// A pan takes SPEED milliseconds for each ONE_SCREEN of the picture.
constexpr int SPEED = 1000;
constexpr int ONE_SCREEN = 1080;
/// A still is a little higher than its area, so that no seam shows.
constexpr float STATIC_OFFSET = 0.01F;
constexpr float ANIM_OFFSET = 0;
constexpr float CURTAIN_DURATION = 0.35F;
constexpr float TONE_DURATION = 0.5F;
constexpr QColor DEFAULT_COLOR(255, 255, 255);
constexpr QColor TONE_COLOR(151, 168, 183);
// Each of the two waits in ChangeToVideo gets this limit anew.
constexpr float VIDEO_WAIT_FRAME_TIME = 10;
/// How long a video plays behind the curtain.
constexpr float VIDEO_RUN_UP = 0.5F;

float Seconds(int milliseconds) {
    return float(milliseconds) / 1000;
}

// Picks whichever of the two lies nearer to max, and the first on a tie.
float CalculateHeroPosX(float max, float first, float second) {
    return std::abs(max - first) > std::abs(max - second) ? second : first;
}

/// False when the time ran out first.
Task<bool> WaitForVideo(std::function<bool()> isReady, CancellationToken token) {
    const double limit = FrameClock::Time() + VIDEO_WAIT_FRAME_TIME;
    co_await WaitUntil([=] { return isReady() || FrameClock::Time() >= limit; }, token);
    // Asked once more, so that a video which becomes ready just as the time runs out still counts.
    co_return isReady();
}

} // namespace

void BackgroundPanel::Describe(Describer<BackgroundPanel>& d) {
    d.Template("UI/Panel/pfBackground@embededsync");
    d.Inject(&BackgroundPanel::_assetManager, &BackgroundPanel::_uiService, &BackgroundPanel::_assetDescriptors,
             &BackgroundPanel::_videoPreviewerService, &BackgroundPanel::_storyContext);
    d.Bind("BackContainer", &BackgroundPanel::_backContainer);
    d.Bind("WaitingRoom", &BackgroundPanel::_waitingRoom);
    d.Bind("Curtain", &BackgroundPanel::_curtain);
    d.Bind("TodoText", &BackgroundPanel::_todoText);
}

Task<> BackgroundPanel::Init(Ref<MetaBackground> metaBack, bool isBlur, Ref<SceneObject> area,
                             Ref<ZoomStateModel> zoomState, Action<Ref<ZoomStateModel>> onPreZoom, bool atOnce) {
    _area = std::move(area);
    _zoomState = std::move(zoomState);
    _pan = metaBack->Pan;
    _onPreZoom = std::move(onPreZoom);
    // Without a name the panel stays empty, but it keeps the area, the zoom state and the callback
    // for later backgrounds.
    if (metaBack->Name.isEmpty()) {
        co_return;
    }
    metaBack->ToDo.clear();
    metaBack->PreZoom = nullptr;
    // With no start given, start and pan are equal, so the first background stands in place
    // without a pan.
    metaBack->In = IGNORE;
    _curtainAtOnce = atOnce;
    // Runs when Change throws as well, so later curtains fade again.
    const Finally fadeAgain([this] { _curtainAtOnce = false; });
    co_await Change(metaBack);
    Blur(isBlur);
}

void BackgroundPanel::OnDestroy() {
    if (!_lastVideo || !_lastVideo->Object) {
        return;
    }
    // The video may be on loan from another panel.
    const Ref<SceneObject> lender =
        _lastVideo->OldParent && _lastVideo->OldParent != _backContainer ? _lastVideo->OldParent : nullptr;
    _lastVideo->Object->SetActive(bool(lender));
    // Taken out of this panel even when there is no lender, so that the video can be shown again
    // elsewhere.
    _lastVideo->Object->SetParent(lender);
    if (_lastVideo->OldZoom) {
        _lastVideo->Object->SetLocalScale(*_lastVideo->OldZoom);
    }
}

void BackgroundPanel::LateUpdate() {
    // A window can be resized, and a device turned, while a background is shown.
    if (GetBackground() && _area->Size() != _fittedArea) {
        ResizeToScreen();
        // A zoom or a running pan owns the position, so only the scale is adjusted then.
        if (!_zoomHelper && !_panTween.IsActive()) {
            // The pan can still be negative here, since Init stores it before Change settles it;
            // it counts as 0.
            _backContainer->SetLocalPosition({CalculateMoveShift(std::max(_pan, 0)), 0});
        }
    }
}

Task<> BackgroundPanel::Change(Ref<MetaBackground> metaBack) {
    // A background without a pan stays where it comes in: In 40 gives pan 40, and no In gives 0.
    if (metaBack->Pan < 0) {
        metaBack->Pan = std::max(metaBack->In, 0);
    }
    if (PlatformUtils::Detect() == PlatformType::STANDALONE) {
        _todoText->RenderText(metaBack->ToDo);
    }
    const auto descriptor = metaBack->Name.isEmpty() ? nullptr : _assetDescriptors->GetAsset(metaBack->Name);
    // An unknown name leaves the old background on the screen.
    if (!descriptor) {
        return {};
    }
    switch (descriptor->Type) {
    case AssetType::VIDBACK: return ChangeToVideo(metaBack);
    case AssetType::BACKGROUND: return ChangeToStill(metaBack);
    default: return ChangeToAnimated(metaBack);
    }
}

Task<> BackgroundPanel::ChangeToStill(Ref<MetaBackground> metaBack) {
    if (const Ref<Sprite> sprite = co_await _assetManager->GetSprite(metaBack->Name)) {
        // The width must be known before PrepareAndMove, which derives the duration of the pan
        // from it.
        _currentSpriteWidth = (co_await DoPrepareBackground(sprite, metaBack))->TextureWidth();
        co_await PrepareAndMove(metaBack);
    }
}

Task<> BackgroundPanel::ChangeToAnimated(Ref<MetaBackground> metaBack) {
    const auto animated = co_await _assetManager->GetAsset<ObjectTemplate>(metaBack->Name);
    if (!animated) {
        co_return;
    }
    // The panel may have been destroyed while the asset loaded; then nothing is instantiated.
    DestroyToken().ThrowIfCancellationRequested();
    metaBack->SetAnimObject(animated->Instantiate(_waitingRoom));
    // Elements in neither set stay as the template has them, and one in both is hidden.
    for (const auto& [name, element] : metaBack->BackElements) {
        if (metaBack->HiddenElements.contains(name)) {
            element->SetActive(false);
        } else if (metaBack->ShownElements.contains(name)) {
            element->SetActive(true);
        }
    }
    _currentSpriteWidth = int(metaBack->Object->Width());
    co_await PrepareAndMove(metaBack);
}

Task<> BackgroundPanel::ChangeToVideo(Ref<MetaBackground> metaBack) {
    // The object is set by DoPrepareBackground, which may still be running. If it does not come in
    // time, the old background stays.
    if (!co_await WaitForVideo([metaBack] { return bool(metaBack->Object); }, DestroyToken())) {
        LOG->Warn("Video background '" + metaBack->Name + "' was not prepared in time");
        co_return;
    }
    const Ref<SceneObject> video = metaBack->Object;
    // The same video is already shown, so it plays on without a restart.
    if (video->Parent() == _backContainer) {
        co_return;
    }
    video->SetActive(true);
    _currentSpriteWidth = video->GetComponent<BackgroundContainer>()->TextureWidth();
    // A late first frame is only logged: the still lies beneath the video, so the change goes on.
    if (!co_await WaitForVideo([metaBack] { return metaBack->FrameLoaded; }, DestroyToken())) {
        LOG->Warn("VideoPlayer frame load TimeoutException");
    }

    const Reveal reveal = co_await PrepareBehindCurtain(metaBack);
    const auto& state = *_storyContext->StoryStateService()->State();
    // At least 1, so the delay that remains after the run-up stays positive. A lock time of 3
    // gives 0.5 behind the curtain and 2.5 after it.
    const float lockTime = float(std::max(state.VideoBackgroundLockTime, 1));
    const auto player = video->GetComponent<VideoPlayer>();
    player->SetLooping(state.VideoBackgroundLoop);
    // The player may rest on its first frame or have played before, so it starts from the
    // beginning.
    player->SetTime(0);
    player->Play();
    co_await Delay(VIDEO_RUN_UP, DestroyToken());
    // Ends with the longer of the two: the reveal with its pan, or the rest of the lock time.
    co_await WhenAll({ShowAndMove(metaBack, reveal), Delay(lockTime - VIDEO_RUN_UP, DestroyToken())});
}

Task<> BackgroundPanel::DoGenerateVideoBackground(Ref<MetaBackground> metaBack) {
    if (!metaBack->Name.isEmpty()) {
        const Ref<Sprite> still = co_await _videoPreviewerService->GetSpritePreview(metaBack->Url);
        const auto container = co_await DoPrepareBackground(still, metaBack);
        // Detached before PrepareVideo, because OnFirstFrame takes an object without a parent as
        // not yet shown and pauses it.
        metaBack->Object->SetParent(nullptr);
        container->PrepareVideo(metaBack);
    }
}

void BackgroundPanel::UpdateVideoBackgroundSettings(bool isLoop) {
    if (const auto player = _backContainer->GetComponentInChildren<VideoPlayer>(true)) {
        player->SetLooping(isLoop);
    }
}

Task<Ref<BackgroundContainer>> BackgroundPanel::DoPrepareBackground(Ref<Sprite> sprite, Ref<MetaBackground> metaBack) {
    DestroyToken().ThrowIfCancellationRequested();
    const auto container =
        co_await _uiService->CreateAsync<BackgroundContainer>(_waitingRoom, SpriteUtils::CreateBordered(sprite));
    // This assignment is what ends the first wait in ChangeToVideo.
    metaBack->Object = container->Owner();
    co_return container;
}

Task<> BackgroundPanel::PrepareAndMove(Ref<MetaBackground> metaBack) {
    const Reveal reveal = co_await PrepareBehindCurtain(metaBack);
    co_await ShowAndMove(metaBack, reveal);
}

// Does all that must not be seen: places the object, sets the start of the pan and applies the
// zoom. The result tells ShowAndMove whether a pan is still to come.
Task<BackgroundPanel::Reveal> BackgroundPanel::PrepareBehindCurtain(Ref<MetaBackground> metaBack) {
    co_await ShowCurtain();
    const int start = metaBack->In != IGNORE ? metaBack->In : metaBack->Pan;
    // From In 0 to Pan 50 on a picture 2160 wide the distance is 1080, which takes 1000
    // milliseconds.
    const int duration = CalculateDuration(start, metaBack->Pan);
    // Placed before the shift is calculated, which measures the background now in the container.
    PlaceBackgroundObject(metaBack);
    // A pan of the previous background would otherwise go on moving the container.
    _panTween.Kill();
    _backContainer->SetLocalPosition({CalculateMoveShift(start), _backContainer->LocalPosition().Y});

    // Here the zoom comes from the saved state, and the background stands at its start with no pan
    // to follow.
    if (metaBack->DisplayType == BackgroundDisplayType::INIT) {
        co_await InitZoom();
        co_await NextFrame(DestroyToken());
        co_return Reveal{.IsPlaced = true};
    }
    // A pre-zoom goes on from the current zoom, so only a change without one drops it.
    if (!metaBack->PreZoom) {
        co_await ResetZoomOnBackChange();
    }
    // Nothing to pan, so the final place is taken and saved now, before a pre-zoom.
    if (duration == 0) {
        co_await Move(metaBack->Pan, 0, true, false);
    }
    if (metaBack->PreZoom) {
        const Ref<ZoomStateModel> state = co_await Zoom(metaBack->PreZoom);
        if (_onPreZoom) {
            _onPreZoom(state);
        }
    }
    // With a duration of 0 the background counts as placed, so ShowAndMove does not set its
    // position again after the pre-zoom.
    co_return Reveal{.DurationMsec = duration, .IsPlaced = duration == 0};
}

Task<> BackgroundPanel::ShowAndMove(Ref<MetaBackground> metaBack, Reveal reveal) {
    // The pan begins only once the curtain is gone, so that the player sees all of it.
    co_await HideCurtain();
    if (!reveal.IsPlaced) {
        co_await Move(metaBack->Pan, reveal.DurationMsec, true, false);
    }
}

void BackgroundPanel::PlaceBackgroundObject(const Ref<MetaBackground>& metaBack) {
    // A video is put back, never destroyed: the chapter may show it again.
    if (const auto video = std::exchange(_lastVideo, nullptr); video && video != metaBack && video->Object) {
        // Goes back to its old parent, or is detached when there is none or it is still there.
        video->Object->SetParent(video->OldParent && video->OldParent != video->Object->Parent() ? video->OldParent
                                                                                                 : nullptr);
        video->Object->SetActive(false);
    }
    if (!metaBack->Url.isEmpty()) {
        _lastVideo = metaBack;
    }
    // Must come after the old video has left the container, or it would be removed with the rest.
    TransformExtensions::RemoveAllChildren(_backContainer);
    metaBack->Object->SetParent(_backContainer);
    metaBack->Object->SetLocalPosition({});
    _extraScale = metaBack->Animator ? ANIM_OFFSET : STATIC_OFFSET;
    ResizeToScreen();
    if (metaBack->Animator && !metaBack->Animation.isEmpty()) {
        metaBack->Animator->Play(metaBack->Animation);
    }
    // The effect outlives a change of background, and the new image does not have it yet.
    if (!_effectMaterial.isEmpty()) {
        ApplyMaterial(_effectMaterial);
    }
}

void BackgroundPanel::ResizeToScreen() {
    _fittedArea = _area->Size();
    const Ref<SceneObject> background = GetBackground();
    // Fits the height and lets the width overhang, which is the room for panning. A still 960 high
    // in an area of 1920 gets 2 + 0.01 = 2.01. The lower bound of 1 keeps a height of 0 from
    // dividing.
    const float scale = _fittedArea.Y / std::max(background->Height(), 1.0F) + _extraScale;
    background->SetLocalScale({scale, scale});
}

Task<> BackgroundPanel::Move(int pan, int durationMsec, bool savePan, bool fadeOut) {
    pan = std::max(pan, 0);
    // Saved even when no background is shown; an unsaved pan, as for a speaker, leaves the base
    // position alone.
    if (savePan) {
        _pan = pan;
    }
    if (!GetBackground()) {
        return {};
    }
    const float seconds = Seconds(std::max(durationMsec, 0));
    if (fadeOut) {
        _curtainTween.Kill();
        // An instant move still fades the curtain over one second.
        _curtainTween = Tweens::Fade(_curtain, 1, seconds > 0 ? seconds : 1);
    }
    return MoveContainerX(CalculateMoveShift(pan), seconds);
}

Task<> BackgroundPanel::MoveOut(int backOut, bool fadeOut) {
    // These shortcuts hold only without a fade, since the curtain must close even when there is
    // nothing to pan.
    if (!fadeOut && (_pan == backOut || _currentSpriteWidth < 1 || _zoomHelper)) {
        return {};
    }
    return Move(backOut, CalculateDuration(_pan, backOut), true, fadeOut);
}

Task<> BackgroundPanel::MoveToActor(bool isHero) {
    if (!_zoomHelper) {
        // At pan 50 the hero gets 50 and another speaker 65; at 95 they get 85 and 100, so the end
        // of the picture is not passed. The pan is not saved, or each change of speaker would add
        // to the last.
        return Move(std::min(_pan, 100 - ACTOR_OFFSET) + (isHero ? 0 : ACTOR_OFFSET), MOVE_TO_ACTOR_DURATION, false,
                    false);
    }
    if (!GetBackground()) {
        return {};
    }
    // Half the overhang of the zoomed picture: the container may go this far either way before an
    // edge shows.
    const float half = (ShownWidth() * _zoomHelper->CurrentZoom() - _area->Width()) / 2;
    // Keeps room for the shift to the other speaker. With half 510 and the picture at -450, the
    // hero's place becomes 129 - 510 = -381, and the other speaker's -510, just at the edge.
    const float heroX = CalculateHeroPosX(half, _zoomHelper->CurrentBackPosX(), ACTOR_SHIFT - half);
    return MoveContainerX(isHero ? heroX : heroX - ACTOR_SHIFT, Seconds(MOVE_TO_ACTOR_DURATION));
}

Task<> BackgroundPanel::MoveContainerX(float x, float seconds) {
    // Whoever waits for the old pan resumes, and may start yet another.
    const Tween old = std::exchange(_panTween, Tweens::LocalMoveX(_backContainer, x, seconds));
    // Taken before the kill, because a resumed waiter may already have put another tween in the
    // field.
    const Task<> moved = _panTween.AsTask();
    old.Kill();
    return moved;
}

Task<Ref<ZoomStateModel>> BackgroundPanel::Zoom(Ref<ZoomModel> zoomModel) {
    if (zoomModel->IsReset) {
        // When nothing is zoomed, a reset only reports the state without zoom.
        if (_zoomHelper) {
            co_await _zoomHelper->ResetZoom(_backContainer, zoomModel->Time);
        }
        _zoomHelper.reset();
        co_return ZoomHelper::GetNotZoomedState();
    }
    if (!_zoomHelper) {
        _zoomHelper.emplace();
    }
    const Task<> zoomed = _zoomHelper->Zoom(_backContainer, *zoomModel);
    // Read before the wait, during which a reset or a change of background may drop the helper.
    const Ref<ZoomStateModel> state = _zoomHelper->GetZoomState();
    co_await zoomed;
    co_return state;
}

Task<> BackgroundPanel::InitZoom() {
    if (!_zoomState || !_zoomState->Zoomed) {
        return {};
    }
    _zoomHelper.emplace().Init(*_zoomState);
    return _zoomHelper->Zoom(_backContainer, ZoomModel(*_zoomState, 1));
}

Task<> BackgroundPanel::ResetZoomOnBackChange() {
    // Emptied before the reset starts, so the panel counts as not zoomed from here on.
    const auto helper = std::exchange(_zoomHelper, std::nullopt);
    return helper ? helper->ResetZoomOnBackChange(_backContainer) : Task<>();
}

Task<> BackgroundPanel::Shake(const BackgroundShaker& shaker) {
    // A shake returns to where it began, which must not be halfway through a pan.
    _panTween.Complete();
    return ShakerHelper::Shake(_backContainer, shaker);
}

Task<> BackgroundPanel::FadeCurtain(float alpha) {
    // Killed before the alpha is read, so that an older fade cannot carry it further.
    _curtainTween.Kill();
    if (_curtainAtOnce) {
        _curtain->SetAlpha(alpha);
        return {};
    }
    // A curtain that already has this alpha gets no new tween.
    _curtainTween = _curtain->Alpha() == alpha ? Tween() : Tweens::Fade(_curtain, alpha, CURTAIN_DURATION);
    return _curtainTween.AsTask();
}

// Tints the container rather than blurring it; false brings back the default colour.
void BackgroundPanel::Blur(bool isBlur) {
    SceneObjectExtensions::ChangeColor(_backContainer, isBlur ? TONE_COLOR : DEFAULT_COLOR, TONE_DURATION);
}

void BackgroundPanel::ApplyMaterial(const QString& effect) {
    if (const auto image = _backContainer->GetComponentInChildren<Image>()) {
        image->SetEffect(effect);
        // Remembered only when an image took it, for PlaceBackgroundObject to apply to the next
        // one.
        _effectMaterial = effect;
    }
}

void BackgroundPanel::ClearMaterial() {
    // Forgotten first, so the next background comes without the effect even when no image is found
    // now.
    if (!std::exchange(_effectMaterial, {}).isEmpty()) {
        ApplyMaterial({});
    }
}

void BackgroundPanel::Show() {
    _backContainer->SetActive(true);
    // Hiding has paused it.
    if (const auto player = _backContainer->GetComponentInChildren<VideoPlayer>()) {
        player->Play();
    }
}

void BackgroundPanel::Hide() {
    _backContainer->SetActive(false);
}

// Null while the container is empty. ShownWidth and ResizeToScreen do not check for that, so their
// callers need a background in place.
Ref<SceneObject> BackgroundPanel::GetBackground() const {
    return _backContainer && _backContainer->ChildCount() > 0 ? _backContainer->GetChild(0) : nullptr;
}

float BackgroundPanel::ShownWidth() const {
    const Ref<SceneObject> background = GetBackground();
    return background->Width() * background->LocalScale().X;
}

float BackgroundPanel::CalculateMoveShift(int pan) const {
    // Pan 0 shows the left edge and 100 the right. For a picture 2000 wide in an area of 1000,
    // pans of 0, 50 and 100 give 500, 0 and -500.
    return (ShownWidth() - _area->Width()) * (0.5F - float(pan) / 100);
}

int BackgroundPanel::CalculateDuration(int start, int pan) const {
    // Counted in 64 bits, so that a far pan does not overflow; the result is capped to fit an int.
    // The width is the unscaled one, so the duration does not depend on the screen.
    const qint64 distance = _currentSpriteWidth * std::abs(qint64(pan) - start) / 100;
    return int(std::min<qint64>(distance * SPEED / ONE_SCREEN, std::numeric_limits<int>::max()));
}

} // namespace Taleon

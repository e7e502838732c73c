#pragma once

#include "game/story/background/ZoomHelper.h"
#include "game/story/model/BackgroundShaker.h"
#include "platform/animation/Tween.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class AssetDescriptorAccess;
class AssetManager;
class BackgroundContainer;
class Sprite;
class StoryContext;
class UILabel;
class UIService;
class VideoPreviewerService;
struct MetaBackground;

/// Shows a still, animated or video background, changes it behind a curtain, and pans, zooms, shakes and tints it.
/// A pan is a percentage of the width that does not fit: 0 shows the left edge and 100 the right one.
class BackgroundPanel final : public Component {
public:
    static void Describe(Describer<BackgroundPanel>& d);

    /// The first display. `area` sizes every background; `zoomState` and `onPreZoom` may be null. With `atOnce` the
    /// curtain does not open slowly over it: the scene is simply there, as for a reader who has come to it.
    Task<> Init(Ref<MetaBackground> metaBack, bool isBlur, Ref<SceneObject> area, Ref<ZoomStateModel> zoomState,
                Action<Ref<ZoomStateModel>> onPreZoom, bool atOnce = false);
    /// An empty or unknown name leaves the old background.
    Task<> Change(Ref<MetaBackground> metaBack);

    Task<> Move(int pan, int durationMsec, bool savePan, bool fadeOut);
    Task<> MoveOut(int backOut, bool fadeOut);
    Task<> MoveToActor(bool isHero);
    Task<Ref<ZoomStateModel>> Zoom(Ref<ZoomModel> zoomModel);
    Task<> Shake(const BackgroundShaker& shaker);

    void Blur(bool isBlur);
    /// Draws this background and the following ones with a built-in picture effect.
    void ApplyMaterial(const QString& effect);
    void ClearMaterial();
    Task<> ShowCurtain() { return FadeCurtain(1); }
    Task<> HideCurtain() { return FadeCurtain(0); }
    void Show();
    void Hide();
    /// Null while there is none.
    Ref<SceneObject> GetBackground() const;

    /// Gives the record an object with the video's still and a player that rests on its first frame.
    Task<> DoGenerateVideoBackground(Ref<MetaBackground> metaBack);
    void UpdateVideoBackgroundSettings(bool isLoop);

private:
    /// What is left to do once the curtain has opened.
    struct Reveal {
        int DurationMsec = 0;
        bool IsPlaced = false;
    };

    void OnDestroy() override;
    void LateUpdate() override;

    Task<> ChangeToStill(Ref<MetaBackground> metaBack);
    Task<> ChangeToAnimated(Ref<MetaBackground> metaBack);
    Task<> ChangeToVideo(Ref<MetaBackground> metaBack);
    Task<Ref<BackgroundContainer>> DoPrepareBackground(Ref<Sprite> sprite, Ref<MetaBackground> metaBack);
    Task<> PrepareAndMove(Ref<MetaBackground> metaBack);
    Task<Reveal> PrepareBehindCurtain(Ref<MetaBackground> metaBack);
    Task<> ShowAndMove(Ref<MetaBackground> metaBack, Reveal reveal);
    void PlaceBackgroundObject(const Ref<MetaBackground>& metaBack);
    void ResizeToScreen();
    Task<> InitZoom();
    Task<> ResetZoomOnBackChange();
    Task<> FadeCurtain(float alpha);
    Task<> MoveContainerX(float x, float seconds);

    float ShownWidth() const;
    float CalculateMoveShift(int pan) const;
    int CalculateDuration(int start, int pan) const;

    Ref<AssetManager> _assetManager;
    Ref<UIService> _uiService;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<VideoPreviewerService> _videoPreviewerService;
    Ref<StoryContext> _storyContext;

    Ref<SceneObject> _backContainer;
    /// Holds the next background, unseen, while the curtain closes.
    Ref<SceneObject> _waitingRoom;
    Ref<SceneObject> _curtain;
    Ref<UILabel> _todoText;
    Ref<SceneObject> _area;

    std::optional<ZoomHelper> _zoomHelper;
    Ref<ZoomStateModel> _zoomState;
    Action<Ref<ZoomStateModel>> _onPreZoom;
    Ref<MetaBackground> _lastVideo;
    QString _effectMaterial;
    Tween _panTween;
    Tween _curtainTween;
    /// While true the curtain moves at once, without its fade.
    bool _curtainAtOnce = false;
    Vector2 _fittedArea;
    float _extraScale = 0;
    int _pan = 0;
    int _currentSpriteWidth = 0;
};

} // namespace Taleon

/*
 * Zooms a container by tweening its scale and local position together, and keeps what is needed to
 * go back. The first zoom records where the container stood, later ones replace only the target,
 * and a saved state can supply both instead. Neither reset clears the stored zoom, so the helper
 * goes on reporting a zoomed state after them.
 */
#include "game/story/background/ZoomHelper.h"

#include "platform/animation/Tween.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

namespace {

constexpr float PERCENT = 100;
constexpr float MILLISECONDS = 1000;
/// An aim runs from -100 to 100.
constexpr float STEPS_COUNT = 200;
/// At 100 nothing of the picture would be left.
constexpr int MAX_SCALE = 99;

Task<> PlayAnim(const Ref<SceneObject>& container, int timeMs, float scale, Vector2 position) {
    const float seconds = float(timeMs) / MILLISECONDS;
    // This tween is not awaited. It lasts as long as the move below, whose task therefore stands
    // for both.
    Tweens::Scale(container, {scale, scale}, seconds);
    return Tweens::LocalMove(container, position, seconds).AsTask();
}

} // namespace

void ZoomHelper::Init(const ZoomStateModel& zoomState) {
    if (zoomState.Zoomed) {
        _currentZoom = ZoomModel(zoomState, 0);
        _originBackPos = {zoomState.OriginalPosX, zoomState.OriginalPosY};
        _originBackScale = zoomState.OriginalScale;
    }
}

Task<> ZoomHelper::Zoom(const Ref<SceneObject>& backContainer, const ZoomModel& zoomModel) {
    if (!backContainer || backContainer->ChildCount() == 0) {
        return {};
    }
    // Only the first zoom records the origin. A second one would otherwise take the zoomed place
    // for the original, and a reset would stop there.
    if (!_currentZoom) {
        _originBackPos = backContainer->LocalPosition();
        _originBackScale = backContainer->LocalScale().X;
    }
    _currentZoom = zoomModel;
    _currentZoom->Scale = std::min(zoomModel.Scale, MAX_SCALE);
    // The scale is the percentage of the picture to cut away: 50 gives 100 / 50 = 2, and the limit
    // of 99 gives 100. An uncapped 100 would divide by zero.
    _currentScale = PERCENT / (PERCENT - float(_currentZoom->Scale));

    const Ref<SceneObject> background = backContainer->GetChild(0);
    // How far the enlarged background exceeds the container's parent. With 2400 against 1000 the
    // overflow is 1400, so an aim of 100 moves the container by -700, one of -100 by 700, and 0
    // centres it.
    const Vector2 overflow =
        background->Size() * background->LocalScale().X * _currentScale - backContainer->Parent()->Size();
    const Vector2 target = overflow / -STEPS_COUNT * Vector2(zoomModel.PosX, zoomModel.PosY);
    _currentBackPosX = target.X;
    return PlayAnim(backContainer, zoomModel.Time, _currentScale, target);
}

Task<> ZoomHelper::ResetZoom(const Ref<SceneObject>& backContainer, int time) const {
    return _currentZoom ? PlayAnim(backContainer, time, _originBackScale, _originBackPos) : Task<>();
}

Task<> ZoomHelper::ResetZoomOnBackChange(const Ref<SceneObject>& backContainer) const {
    // Goes to scale 1 at zero in one millisecond, not to the recorded origin, which belonged to
    // the previous background.
    return _currentZoom ? PlayAnim(backContainer, 1, 1, {}) : Task<>();
}

Ref<ZoomStateModel> ZoomHelper::GetZoomState() const {
    if (!_currentZoom) {
        return GetNotZoomedState();
    }
    return New<ZoomStateModel>(ZoomStateModel{.Zoomed = true,
                                              .Scale = _currentZoom->Scale,
                                              .PosX = _currentZoom->PosX,
                                              .PosY = _currentZoom->PosY,
                                              .OriginalPosX = _originBackPos.X,
                                              .OriginalPosY = _originBackPos.Y,
                                              .OriginalScale = _originBackScale});
}

Ref<ZoomStateModel> ZoomHelper::GetNotZoomedState() {
    return New<ZoomStateModel>(ZoomStateModel{.Scale = 1, .OriginalScale = 1});
}

} // namespace Taleon

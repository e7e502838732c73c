/*
 * Fits a cover picture to the screen once at the start and again after each resize. Both paths go
 * through FitAtEndOfFrame, which waits, then scales, then positions. Sizes are read from the
 * owner, the screen and the nearby SafeAreaResizer, and nothing is kept between runs.
 */
#include "ui/area/FullAreaResizerComponent.h"

#include "core/ioc/AppContext.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Scene.h"
#include "ui/area/SafeAreaResizer.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon {

REGISTER_COMPONENT(FullAreaResizerComponent);

void FullAreaResizerComponent::Start() {
    Screen::Resized().Subscribe(this, &FullAreaResizerComponent::FitAtEndOfFrame);
    FitAtEndOfFrame();
}

Task<> FullAreaResizerComponent::FitAtEndOfFrame() {
    // Waiting lets the other layout work of this frame finish before sizes are read. The token
    // ties the wait to the component's lifetime.
    co_await EndOfFrame(DestroyToken());
    Resize();
    Align();
}

void FullAreaResizerComponent::Resize() {
    const Vector2 cover = Owner()->Size();
    // An empty size would mean a division by zero below.
    if (cover.X <= 0 || cover.Y <= 0) {
        return;
    }
    const Vector2 screen = Screen::Size();
    const Ref<SceneObject> canvas = AppContext::Resolve<ScreenStructureManager>()->ScreenUiContainer();
    const float canvasScale = canvas ? canvas->WorldScale().Y : 1;
    // The larger ratio covers both sides: a 1000x2000 picture on a 1080x1920 screen gives
    // max(1.08, 0.96) = 1.08, and the height overflows.
    float scale = std::max(screen.X / cover.X, screen.Y / cover.Y) / canvasScale;

    const Ref<SceneObject> parent = Owner()->Parent();
    if (const Ref<SafeAreaResizer> safeArea = parent ? parent->GetComponentInChildren<SafeAreaResizer>() : nullptr) {
        scale *= screen.Y / (safeArea->Owner()->Height() * canvasScale);
    }
    Owner()->SetLocalScale({scale, scale});
}

void FullAreaResizerComponent::Align() {
    const Ref<SafeAreaResizer> safeArea = Owner()->GetComponentInParent<SafeAreaResizer>();
    // The negated offset cancels the vertical shift of the safe area's container; X stays as it
    // was laid out.
    Owner()->SetAnchoredPosition({Owner()->AnchoredPosition().X, safeArea ? -safeArea->CenterOffset().Y : 0});
}

} // namespace Taleon

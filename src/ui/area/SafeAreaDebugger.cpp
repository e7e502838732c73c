/*
 * Draws a safe area over the current screen and lets the keyboard switch it. SafeAreaOverlay
 * subscribes to key presses and owns the one overlay object, while the two subclasses decide which
 * key does what and which rectangle is shown. SafeAreaDebugger also publishes CurrentSafeArea,
 * which a SafeAreaResizer reads if it was given this debugger.
 */
#include "ui/area/SafeAreaDebugger.h"

#include "core/ioc/AppContext.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "ui/UIService.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon {

namespace {

constexpr float SIMULATED_INSET = 0.05f;

// Takes the share off both ends of a side: 0.05 of a 1000x2000 screen gives an inset of (50, 100)
// and a size of 900x1800.
Rect InsetScreen(Vector2 share) {
    const Vector2 inset = Screen::Size() * share;
    const Vector2 size = Screen::Size() - inset * 2;
    return {inset.X, inset.Y, size.X, size.Y};
}

} // namespace

REGISTER_COMPONENT(SafeAreaDebugger);
REGISTER_COMPONENT(SafeAreaDebugComponent);

void SafeAreaOverlay::OnAttached() {
    Input::KeyPressed().Subscribe(this, &SafeAreaOverlay::OnKey);
}

Task<> SafeAreaOverlay::ShowOverlay(QString templateName, Rect area) {
    const Ref<SceneObject> canvas = AppContext::Resolve<ScreenStructureManager>()->ScreenUiContainer();
    if (!canvas) {
        co_return;
    }
    const Ref<SceneObject> overlay =
        co_await AppContext::Resolve<UIService>()->CreateWithoutControllerAsync(templateName);
    // Comes after the wait on purpose: another call may have shown its overlay meanwhile, and
    // storing the new one over it would leave the old one on the screen with no way to hide it.
    HideOverlay();
    _currentSafeAreaObject = overlay;
    const Vector2 pixel(1.0 / Screen::Width(), 1.0 / Screen::Height());
    overlay->SetParent(canvas);
    // Anchors are shares of the parent, so pixels are divided by the screen size: from 100 to 1900
    // of 2000 becomes 0.05 to 0.95. With zero offsets the edges lie exactly on the anchors.
    overlay->SetAnchors(area.Min() * pixel, area.Max() * pixel);
    overlay->SetOffsets({}, {});
}

void SafeAreaOverlay::HideOverlay() {
    // The field is emptied before the object is destroyed, so hiding twice does nothing.
    if (const Ref<SceneObject> overlay = std::exchange(_currentSafeAreaObject, nullptr)) {
        overlay->Destroy();
    }
}

void SafeAreaDebugger::Awake() {
    CurrentSafeArea = Screen::SafeArea();
}

void SafeAreaDebugger::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key != Qt::Key_Space) {
        return;
    }
    if (modifiers & Qt::ControlModifier) {
        HasOverlay() ? HideOverlay() : ShowOverlay(SAFE_AREA_DEBUG, CurrentSafeArea).Forget();
    }
    // Not an else: with both modifiers held, the overlay is handled first and still gets the area
    // from before the switch. An overlay already shown is not redrawn.
    if (modifiers & Qt::ShiftModifier) {
        const Rect simulated = InsetScreen({SIMULATED_INSET, SIMULATED_INSET});
        CurrentSafeArea = CurrentSafeArea == simulated ? Screen::SafeArea() : simulated;
    }
}

void SafeAreaDebugComponent::OnKey(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Shift) {
        _isActive ? RemoveSafeArea() : CreateSafeArea();
    }
}

void SafeAreaDebugComponent::CreateSafeArea() {
    _safeArea = InsetScreen({SAFE_AREA_WIDTH_COEFFICIENT, SAFE_AREA_HEIGHT_COEFFICIENT});
    _isActive = true;
    ShowOverlay("UI/Debug/pfSafeArea@embededsync", _safeArea);
}

void SafeAreaDebugComponent::RemoveSafeArea() {
    // Without the simulation, GetSafeArea reports the device's own area, as read at this moment.
    _safeArea = Screen::SafeArea();
    _isActive = false;
    HideOverlay();
}

} // namespace Taleon

/*
 * Turns the screen's safe area from pixels into canvas units and sizes the UI container by it.
 * SafeAreaResizer compares area and resolution in Update and lays out again when either has
 * changed. AspectRatioResizer then reads the resulting container size in LateUpdate and trims it
 * to the design's proportions.
 */
#include "ui/area/SafeAreaResizer.h"

#include "platform/device/Application.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "ui/area/SafeAreaDebugger.h"

namespace Taleon {

namespace {

bool IsLandscape() {
    return SafeAreaResizer::ScreenOrientation() != ScreenOrientation::PORTRAIT;
}

} // namespace

ScreenOrientation SafeAreaResizer::ScreenOrientation() {
    // A square screen counts as portrait.
    return Screen::Width() > Screen::Height() ? ScreenOrientation::LANDSCAPE_LEFT : ScreenOrientation::PORTRAIT;
}

Rect SafeAreaResizer::GetSafeArea() const {
    const Rect area = _safeAreaDebugger ? _safeAreaDebugger->CurrentSafeArea : Screen::SafeArea();
    const Vector2 screen = Screen::Size();
    if (!IsLandscape()) {
        return {0, area.Y, screen.X, area.Height};
    }
    // iOS reports an inset on both sides, although only one has the notch.
    return {area.X, 0, Application::Platform() == RuntimePlatform::IOS ? screen.X - area.X : area.Width, screen.Y};
}

Vector2 SafeAreaResizer::CenterOffset() const {
    // For a 1000x2000 screen with the area from Y 100 to 2000, the centre is at 1050, 50 pixels
    // off; at scale 2 that is 25 units.
    return (GetSafeArea().Center() - Screen::Size() / 2) / _scaler->ScaleFactor();
}

void SafeAreaResizer::Awake() {
    _scaler = Owner()->GetComponentInParent<CanvasScaler>();
    // Must be read before ApplySafeArea, which overwrites the scaler's value. Otherwise the
    // widened size would be taken for the design size.
    ReferenceResolution = _scaler->ReferenceResolution();
    ApplySafeArea();
}

void SafeAreaResizer::Update() {
    if (GetSafeArea() != _safeArea || Screen::Size() != _resolution) {
        ApplySafeArea();
    }
}

void SafeAreaResizer::ApplySafeArea() {
    _resolution = Screen::Size();
    _safeArea = GetSafeArea();
    const float height = ReferenceResolution.Y;
    // The canvas keeps the design height and grows in width alone. For a 1920x1080 design, a
    // 2400x1080 screen gives 2400, while a 1600x1200 one would give 1440 and stays at 1920.
    const float width = std::max(ReferenceResolution.X, height * _resolution.X / _resolution.Y);
    _scaler->SetReferenceResolution({width, height});

    const Vector2 size = _safeArea.Size() * (width / _resolution.X);
    // The container is not made lower than the design height, even where the safe area is.
    Owner()->SetSizeDelta({size.X, std::max(size.Y, height)});
    Owner()->SetAnchoredPosition(CenterOffset());
}

void AspectRatioResizer::Awake() {
    _safeAreaResizer = Owner()->GetComponentInParent<SafeAreaResizer>();
    ApplyAspectArea();
}

void AspectRatioResizer::LateUpdate() {
    ApplyAspectArea();
}

void AspectRatioResizer::ApplyAspectArea() {
    const float aspect = _safeAreaResizer->ReferenceResolution.X / _safeAreaResizer->ReferenceResolution.Y;
    Vector2 size = _safeAreaResizer->Owner()->Size();
    if (IsLandscape()) {
        size.X = std::min(size.X, size.Y * aspect);
    } else {
        // For a 1080x1920 design the aspect is 0.5625, so a 1080x2400 container is cut to 1080 /
        // 0.5625 = 1920.
        size.Y = std::min(size.Y, size.X / aspect);
    }
    // This runs in each LateUpdate, so an unchanged size is not written again.
    if (size != Owner()->SizeDelta()) {
        Owner()->SetSizeDelta(size);
    }
}

} // namespace Taleon

#pragma once

#include "platform/scene/SceneObject.h"

namespace Taleon {

class CanvasScaler;
class SafeAreaDebugger;

enum class ScreenOrientation { PORTRAIT, LANDSCAPE_LEFT };

/// Keeps its container over the part of the screen that notches and home indicators leave free, and widens the canvas
/// on screens that are wider than the design.
class SafeAreaResizer final : public Component {
public:
    static Taleon::ScreenOrientation ScreenOrientation();

    /// In pixels. Only the insets along the screen's longer side count.
    Rect GetSafeArea() const;
    /// Where the container's centre lies from the screen's, in canvas units.
    Vector2 CenterOffset() const;
    /// Reads the safe area from there instead of from the device.
    void SetDebugger(const Ref<SafeAreaDebugger>& debugger) { _safeAreaDebugger = debugger; }

    /// The design size.
    Vector2 ReferenceResolution;

private:
    void Awake() override;
    void Update() override;
    void ApplySafeArea();

    Ref<SafeAreaDebugger> _safeAreaDebugger;
    Ref<CanvasScaler> _scaler;
    Vector2 _resolution;
    Rect _safeArea;
};

/// Limits its container, inside the safe area, to the design's aspect ratio along the screen's longer side.
class AspectRatioResizer final : public Component {
    void Awake() override;
    /// Late, so that it sees the safe area of the same frame.
    void LateUpdate() override;
    void ApplyAspectArea();

    Ref<SafeAreaResizer> _safeAreaResizer;
};

} // namespace Taleon

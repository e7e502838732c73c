#pragma once

#include "platform/async/Task.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

/// The base of the developer's tools that draw a safe area over the current screen.
class SafeAreaOverlay : public Component {
protected:
    virtual void OnKey(int key, Qt::KeyboardModifiers modifiers) = 0;

    bool HasOverlay() const { return bool(_currentSafeAreaObject); }
    Task<> ShowOverlay(QString templateName, Rect area);
    void HideOverlay();

private:
    void OnAttached() override;

    Ref<SceneObject> _currentSafeAreaObject;
};

/// Simulates a smaller safe area for the resizers that are given it. Shift+Space switches the simulation, Control+Space
/// the overlay.
class SafeAreaDebugger final : public SafeAreaOverlay {
public:
    static constexpr auto SAFE_AREA_DEBUG = "UI/Debug/pfSafeArea@embeded";

    void DebugConfigure() { CurrentSafeArea = {0, 0, 720, 1800}; }

    Rect CurrentSafeArea;

private:
    void Awake() override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers) override;
};

/// Shift shows and hides a safe area with 5 % off the top and the bottom. The resizers do not follow it.
class SafeAreaDebugComponent final : public SafeAreaOverlay {
public:
    static constexpr float SAFE_AREA_WIDTH_COEFFICIENT = 0;
    static constexpr float SAFE_AREA_HEIGHT_COEFFICIENT = 0.05f;

    Rect GetSafeArea() const { return _safeArea; }
    void CreateSafeArea();
    void RemoveSafeArea();

private:
    void OnKey(int key, Qt::KeyboardModifiers modifiers) override;

    Rect _safeArea;
    bool _isActive = false;
};

} // namespace Taleon

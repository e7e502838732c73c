#pragma once

#include "platform/scene/SceneObject.h"

namespace Taleon {

/// The sizes and offsets of the current screen's areas, in canvas units.
class ScreenLayout {
public:
    ScreenLayout(Ref<SceneObject> ui, Ref<SceneObject> safeArea, Ref<SceneObject> aspectArea,
                 Ref<SceneObject> fullScreen);

    Vector2 ScreenSize() const;
    Vector2 SafeAreaScreenSize() const { return _safeArea->Size(); }
    Vector2 AspectAreaScreenSize() const { return _aspectArea->Size(); }
    /// The room to the left of the area, and the height that it lacks.
    Vector2 SafeAreaScreenOffset() const { return Offset(*_safeArea); }
    Vector2 AspectAreaScreenOffset() const { return Offset(*_aspectArea); }
    Vector2 SafeAreaScreenOffsetRight() const { return OffsetRight(*_safeArea); }
    Vector2 AspectAreaScreenOffsetRight() const { return OffsetRight(*_aspectArea); }
    /// In pixels.
    Rect FullScreenRect() const { return _fullScreen->WorldRect(); }

private:
    float ScaleFactor() const;
    Vector2 Offset(const SceneObject& area) const;
    Vector2 OffsetRight(const SceneObject& area) const;

    Ref<SceneObject> _ui;
    Ref<SceneObject> _safeArea;
    Ref<SceneObject> _aspectArea;
    Ref<SceneObject> _fullScreen;
};

} // namespace Taleon

/*
 * Measures the screen and the room around its areas in canvas units, dividing pixel values by the
 * UI canvas's scale factor on each call.
 */
#include "ui/screens/ScreenLayout.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"

namespace Taleon {

ScreenLayout::ScreenLayout(Ref<SceneObject> ui, Ref<SceneObject> safeArea, Ref<SceneObject> aspectArea,
                           Ref<SceneObject> fullScreen)
    : _ui(std::move(ui)),
      _safeArea(std::move(safeArea)),
      _aspectArea(std::move(aspectArea)),
      _fullScreen(std::move(fullScreen)) {}

float ScreenLayout::ScaleFactor() const {
    return _ui->GetComponent<CanvasScaler>()->ScaleFactor();
}

Vector2 ScreenLayout::ScreenSize() const {
    return Screen::Size() / ScaleFactor();
}

// At scale 2, an area 100 pixels right of the full screen's left edge has an X of 50.
Vector2 ScreenLayout::Offset(const SceneObject& area) const {
    return {(area.WorldRect().X - FullScreenRect().X) / ScaleFactor(), ScreenSize().Y - area.Height()};
}

// With a screen 1000 wide, an area 900 wide and 40 on its left, 60 remain.
Vector2 ScreenLayout::OffsetRight(const SceneObject& area) const {
    return {ScreenSize().X - area.Width() - Offset(area).X, 0};
}

} // namespace Taleon

#pragma once

#include "platform/base/Ref.h"
#include <QImage>
#include <QPointF>
#include <QRectF>

namespace Taleon {

class SceneObject;

namespace Scene {

/// Draws one object and everything below it, alone, into a square RGBA picture of `size` pixels: scaled to fit, in
/// the middle, transparent wherever nothing is drawn. The object is back in its place when this returns.
QImage RenderObject(const Ref<SceneObject>& object, int size);
/// Draws one object alone at `scale` times its size in scene units, whatever the window's size and pixel ratio, with
/// its middle at `centre`, into a square picture of `size` pixels: straight RGBA, transparent wherever nothing is
/// drawn. A null picture when the window could not draw it.
QImage RenderObjectAt(const Ref<SceneObject>& object, int size, double scale, QPointF centre);
/// What the object and everything below it that is shown draw cover, in the object's own units (y down, from its top
/// left corner), or an empty rectangle when nothing is drawn. It may reach beyond the object's own rectangle.
QRectF DrawnBounds(const Ref<SceneObject>& object);

} // namespace Scene

} // namespace Taleon

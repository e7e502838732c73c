#pragma once

#include "platform/base/Ref.h"
#include <QImage>

namespace Taleon {

class SceneObject;

namespace Scene {

/// Draws one object and everything below it, alone, into a square RGBA picture of `size` pixels: scaled to fit, in
/// the middle, transparent wherever nothing is drawn. The object is back in its place when this returns.
QImage RenderObject(const Ref<SceneObject>& object, int size);

} // namespace Scene

} // namespace Taleon

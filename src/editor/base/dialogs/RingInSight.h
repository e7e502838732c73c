#pragma once

#include "platform/scene/SceneObject.h"

#include <QRectF>

#include <vector>

namespace Taleon::Editor {

/// Keeps the ringed control in the view of every list that holds it: it is scrolled into the view as the ring comes
/// to it, and again whenever the lists lay their rows out anew around it (rows made again, added, taken out or come
/// late) or their views change size. A list that the pointer or the wheel scrolled stays where it was until then.
/// The one place where a ring is kept in sight, for the keys of the screens and of the dialogs alike.
class RingInSight {
public:
    /// Once a frame, with the control that shows the ring now, or null.
    void Follow(const Ref<SceneObject>& ringed);

private:
    WeakRef<SceneObject> _ringed;
    std::vector<QRectF> _placement;
};

} // namespace Taleon::Editor

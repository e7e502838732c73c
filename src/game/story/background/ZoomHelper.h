#pragma once

#include "game/story/model/ZoomModel.h"
#include "platform/async/Task.h"
#include "platform/base/Geometry.h"

namespace Taleon {

class SceneObject;

/// One zoom of a background panel, from the first request to its reset: it scales and moves the container whose first
/// child is the background, and remembers where that stood before.
class ZoomHelper {
public:
    /// Takes over a saved zoom's origin; does nothing for a state that is not zoomed.
    void Init(const ZoomStateModel& zoomState);
    /// Changes nothing while the container is empty.
    Task<> Zoom(const Ref<SceneObject>& backContainer, const ZoomModel& zoomModel);
    /// Goes back to the origin in `time` milliseconds.
    Task<> ResetZoom(const Ref<SceneObject>& backContainer, int time) const;
    Task<> ResetZoomOnBackChange(const Ref<SceneObject>& backContainer) const;

    Ref<ZoomStateModel> GetZoomState() const;
    static Ref<ZoomStateModel> GetNotZoomedState();
    float CurrentBackPosX() const { return _currentBackPosX; }
    float CurrentZoom() const { return _currentScale; }

private:
    std::optional<ZoomModel> _currentZoom;
    Vector2 _originBackPos;
    float _originBackScale = 1;
    float _currentBackPosX = 0;
    float _currentScale = 1;
};

} // namespace Taleon

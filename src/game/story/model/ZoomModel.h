#pragma once

#include "engine/state/StoryState.h"

namespace Taleon {

/// One request to zoom the background.
struct ZoomModel {
    ZoomModel(int posX, int posY, int scale, int time, bool isReset)
        : IsReset(isReset), Scale(scale), PosX(posX), PosY(posY), Time(time) {}
    ZoomModel(const ZoomStateModel& state, int time) : ZoomModel(state.PosX, state.PosY, state.Scale, time, false) {}

    /// Returns to where the background stood before the first zoom.
    bool IsReset;
    /// The percentage of the visible size that is cut away: 50 doubles the picture.
    int Scale;
    /// The aim, from -100 to 100.
    int PosX;
    int PosY;
    /// In milliseconds.
    int Time;
};

} // namespace Taleon

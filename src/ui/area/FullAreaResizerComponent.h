#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

/// Scales a cover picture until it covers the whole screen although it lives in the safe area, and centres it there.
class FullAreaResizerComponent final : public Component {
    void Start() override;
    Task<> FitAtEndOfFrame();
    void Resize();
    void Align();
};

} // namespace Taleon

#pragma once

#include "platform/scene/Component.h"

namespace Taleon {

/// Destroys a freshly built view that nobody has placed in time. Once the view has a parent, it removes only itself.
class TaleonResourceOnTimer final : public Component {
public:
    static constexpr int TIMEOUT = 30; ///< Seconds.

private:
    void Start() override;
    void CheckPlacement();

    int _lifeCount = 0;
};

} // namespace Taleon

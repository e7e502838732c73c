#pragma once

#include "platform/scene/Component.h"

namespace Taleon {

/// Sounds the click of the button on its object.
class TapAudioComponent final : public Component {
    void Awake() override;
    void OnButtonClick();
};

} // namespace Taleon

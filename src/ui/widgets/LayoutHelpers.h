#pragma once

#include "platform/base/Enums.h"
#include "platform/scene/Component.h"

namespace Taleon {

/// Takes the touches on its rectangle and draws nothing.
class RaycastCatcher final : public Component {
    void OnAttached() override;
};

/// Centres the children of the kit's HBox beside it while they are fewer than `count` (3). Settings: also
/// `autoRefresh`.
class Aligner final : public Component {
public:
    void Refresh();

private:
    void Awake() override { Refresh(); }
    void Update() override;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize, FixedMaxSize };

/// Sizes its object to its content. Settings: `maxHorizontal` and `maxVertical`, the caps of FixedMaxSize.
class BorderSizeFitter final : public Component {
public:
    FitMode HorizontalFit = FitMode::FixedMaxSize;
    FitMode VerticalFit = FitMode::FixedMaxSize;
    float MaxHorizontal = 0;
    float MaxVertical = 0;

private:
    void OnAttached() override;
    void LateUpdate() override;
    void Fit(const char* side, FitMode mode, float preferred, float cap) const;
};

} // namespace Taleon

/*
 * Small layout components that each adjust their own object through its view or its touch setting,
 * so that a template needs no code for centring a short row, capping a size or catching touches.
 */
#include "ui/widgets/LayoutHelpers.h"

#include "platform/scene/TemplateSettings.h"

namespace Taleon {

REGISTER_COMPONENT(Aligner);
REGISTER_COMPONENT(BorderSizeFitter);
REGISTER_COMPONENT(RaycastCatcher);

void RaycastCatcher::OnAttached() {
    Owner()->SetRaycastTarget(true);
}

// With a count of 3, two active children are centred and three are not. Without `autoRefresh`,
// call this after showing or hiding a child.
void Aligner::Refresh() {
    const auto visible =
        std::ranges::count_if(Owner()->Children(), [](const auto& child) { return child->IsActiveSelf(); });
    Owner()->View().Write("centered", visible < SettingOr(*this, "count", 3));
}

void Aligner::Update() {
    if (Settings().Read<bool>("autoRefresh")) {
        Refresh();
    }
}

// Overwrites both caps, so values from code have to be set after attaching.
void BorderSizeFitter::OnAttached() {
    MaxHorizontal = Settings().Read<float>("maxHorizontal");
    MaxVertical = Settings().Read<float>("maxVertical");
}

void BorderSizeFitter::LateUpdate() {
    Fit("width", HorizontalFit, Owner()->PreferredSize().X, MaxHorizontal);
    Fit("height", VerticalFit, Owner()->PreferredSize().Y, MaxVertical);
}

void BorderSizeFitter::Fit(const char* side, FitMode mode, float preferred, float cap) const {
    // Not through SetSize, which would replace the preferred size too. A template's content has no separate minimum.
    if (mode != FitMode::Unconstrained) {
        // With a cap of 200, a preferred 320 becomes 200 and a preferred 150 stays. The other
        // modes ignore the cap.
        Owner()->View().Write(side, mode == FitMode::FixedMaxSize ? std::min(preferred, cap) : preferred);
    }
}

} // namespace Taleon

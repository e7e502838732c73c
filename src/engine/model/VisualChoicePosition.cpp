/*
 * Looks up the layout for a number of options in a fixed table, from which both position and scale
 * are taken. A count without a layout gives scale 1.
 */
#include "engine/model/VisualChoicePosition.h"

namespace Taleon::VisualChoicePosition {
namespace {

struct Layout {
    float Scale;
    std::vector<Vector2> Positions;
};

const Layout* FindLayout(int count) {
    static const Layout LAYOUTS[] = {
        {0.76F, {{-250, -135}, {260, 63}}},
        {0.76F, {{-115, 400}, {282, -60}, {-279, -320}}},
        {0.6F, {{-5, 365}, {325, 35}, {-5, -295}, {-332, 35}}},
        {0.47F, {{-173, 310}, {248, 260}, {333, -153}, {-32, -365}, {-340, -82}}},
    };
    // A layout is recognised by how many positions it has: count 3 gives the second one, with
    // scale 0.76.
    const Layout* found = std::ranges::find(LAYOUTS, count, [](const Layout& it) { return std::ssize(it.Positions); });
    return found == std::end(LAYOUTS) ? nullptr : found;
}

} // namespace

Vector2 GetPosition(int index, int count) {
    const Layout* layout = FindLayout(count);
    return layout && index >= 0 && index < count ? layout->Positions[index] : Vector2{0, 0};
}

Vector2 GetScale(int count) {
    const Layout* layout = FindLayout(count);
    const float scale = layout ? layout->Scale : 1;
    return {scale, scale};
}

} // namespace Taleon::VisualChoicePosition

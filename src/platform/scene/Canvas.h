#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace Taleon {

/// Draws and hits its object by an order of its own across the whole screen, the highest in front, while the object
/// keeps its place in the tree. A disabled canvas hides its subtree. In a template: `Attach { type: "Canvas"; property
/// int order }`.
class Canvas final : public Component {
public:
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order);

    /// Brings every canvas in line with its parent. The scene does this before it draws, hits or maps.
    static void SyncAll();

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Sync();

    int _order = 0;
};

/// Beside a Canvas, makes it a root that covers the window, and says how many pixels a unit is.
class CanvasScaler final : public Component {
public:
    /// The canvas is at least this large in both directions. The default is the design size, 1080 x 1920.
    Vector2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 resolution);
    /// A fixed factor in place of the reference resolution, or none again.
    void SetConstantScaleFactor(std::optional<float> factor);
    float ScaleFactor() const;

private:
    void OnAttached() override;

    Vector2 _reference{1080, 1920};
    std::optional<float> _constantFactor;
};

} // namespace Taleon

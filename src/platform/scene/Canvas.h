#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

class QQuickItem;

namespace Taleon {

/// Draws and hits its object by an order of its own across the whole screen, the highest in front, while the object
/// keeps its place in the tree. A disabled canvas hides its subtree. In a template: `Attach { type: "Canvas"; property
/// int order }`.
///
/// With `property bool inPixels: true` in place of an order, the object is drawn in the window's own pixels, a unit to
/// a pixel, just in front of the canvas that it lies in: for a view whose pixels must reach the screen as they are (a
/// web page). Under a scale, however near 1 the scales multiply, the window would resample every pixel of it at each
/// frame.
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
    void SyncInPixels(QQuickItem& host, const QQuickItem& home);
    /// The order of the nearest canvas above this one's object, or 0.
    int EnclosingOrder() const;

    int _order = 0;
    bool _inPixels = false;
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

#pragma once

#include "platform/base/Geometry.h"
#include <QPointer>

namespace Taleon {

class NodeItem;

/// The rectangle of a scene object: y up, rotation counter-clockwise, scale about the pivot. World space is the
/// window's pixels from its bottom left corner.
///
/// A rectangle with anchors follows its parent by them. One that its template places with QML anchors or a layout stays
/// with those: a position set here then shifts it from that place, and setting anchors takes it over.
class RectTransform {
public:
    Vector2 AnchorMin() const;
    Vector2 AnchorMax() const;
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);

    /// The size beyond what the anchors span.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size);
    /// The pivot's place relative to the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);
    /// Covers the parent exactly.
    void Stretch();

    /// The actual size, whatever the anchors.
    Vector2 Size() const;
    float Width() const { return Size().X; }
    float Height() const { return Size().Y; }
    void SetSize(Vector2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// The size that the content asks for, after ForceLayout.
    Vector2 PreferredSize() const;
    /// Relative to the pivot.
    Rect LocalRect() const;

    /// The pivot's place relative to the parent's pivot.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);
    Vector2 LocalScale() const;
    void SetLocalScale(Vector2 scale);
    float Rotation() const;
    void SetRotation(float degrees);

    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 position);
    /// Window pixels to a unit, always positive.
    Vector2 WorldScale() const;
    Rect WorldRect() const;
    /// Local points are relative to the pivot.
    Vector2 LocalToWorld(Vector2 local) const;
    Vector2 WorldToLocal(Vector2 world) const;

    /// Brings the layouts at and below this object up to date at once, even while it is inactive.
    void ForceLayout();

    /// For the platform layer and the tests. Never null: a destroyed object answers with a spare item.
    NodeItem* Item() const;

protected:
    QPointer<QObject> _item;
};

} // namespace Taleon

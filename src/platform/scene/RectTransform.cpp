/*
 * Converts between the y-up, pivot-based geometry of the scene and the y-down coordinates of Qt
 * Quick items. The numbers live in the item, and this class keeps only a guarded pointer to it.
 * Offsets, sizes, local and world positions are all written as changes of the size delta and the
 * anchored position. World queries sync the canvases first, then map through the item's scene
 * transform and the stage.
 */
#include "platform/scene/RectTransform.h"

#include "platform/quick/NodeItem.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Canvas.h"

namespace Taleon {

namespace {

Vector2 ToVector(QPointF point) {
    return {point.x(), point.y()};
}

QPointF ToPoint(Vector2 vector) {
    return {vector.X, vector.Y};
}

/// The parent's pivot, from its bottom left corner.
Vector2 ParentPivot(const NodeItem& item) {
    // A home that is not a NodeItem counts as having its pivot in the centre: a parent size of 200
    // by 100 then gives (100, 50).
    const auto* parent = qobject_cast<NodeItem*>(item.Home());
    return ToVector(item.ParentSize()) * (parent ? ToVector(parent->Pivot()) : Vector2(0.5, 0.5));
}

// Matches Qt's private item classes by name and makes each recompute its layout now. Without
// ensurePolished, an item would wait for the next frame to update its implicit size.
void Polish(QQuickItem& item) {
    if (item.inherits("QQuickLayout")) {
        QMetaObject::invokeMethod(&item, "invalidateSenderItem");
    } else if (item.inherits("QQuickBasePositioner") || item.inherits("QQuickText")) {
        QMetaObject::invokeMethod(&item, "forceLayout");
    }
    item.ensurePolished();
}

/// Sizes go down and preferred sizes come up, so a layout is polished before and after its children.
void PolishTree(QQuickItem& item) {
    Polish(item);
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
        PolishTree(*child);
    }
    // An item without children has nothing below it that could change its preferred size, so one
    // polish is enough.
    if (!children.isEmpty()) {
        Polish(item);
    }
}

} // namespace

NodeItem* RectTransform::Item() const {
    // The cast holds because SceneObject stores nothing but a NodeItem here. The pointer clears
    // itself when Qt deletes the item, and calls then land on the spare one.
    return _item ? static_cast<NodeItem*>(_item.data()) : Stage::Get().Spare();
}

Vector2 RectTransform::AnchorMin() const {
    return ToVector(Item()->AnchorMin());
}

Vector2 RectTransform::AnchorMax() const {
    return ToVector(Item()->AnchorMax());
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Item()->TakeOver(ToPoint(min), ToPoint(max));
}

Vector2 RectTransform::Pivot() const {
    return ToVector(Item()->Pivot());
}

void RectTransform::SetPivot(Vector2 pivot) {
    Item()->SetPivot(ToPoint(pivot));
}

Vector2 RectTransform::SizeDelta() const {
    return ToVector(Item()->SizeDelta());
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Item()->SetSizeDelta(ToPoint(size));
}

Vector2 RectTransform::AnchoredPosition() const {
    return ToVector(Item()->AnchoredPosition());
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Item()->SetAnchoredPosition(ToPoint(position));
}

// The bottom left corner relative to the anchors. Position (10, 0), size delta (100, 40) and pivot
// (0.5, 0.5) give (-40, -20), and OffsetMax then gives (60, 20).
Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vector2 RectTransform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

// The inverse of the two getters: (-40, -20) and (60, 20) with a centred pivot give size delta
// (100, 40) and position (10, 0).
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

Vector2 RectTransform::Size() const {
    return {Item()->width(), Item()->height()};
}

void RectTransform::SetSize(Vector2 size) {
    // Only the difference is added, so the part that the anchors span stays out of it. With a
    // delta of 20 and an actual width of 220, asking for 250 gives a delta of 50.
    SetSizeDelta(SizeDelta() + size - Size());
}

void RectTransform::SetWidth(float width) {
    SetSize({width, Height()});
}

void RectTransform::SetHeight(float height) {
    SetSize({Width(), height});
}

Vector2 RectTransform::PreferredSize() const {
    return {Item()->implicitWidth(), Item()->implicitHeight()};
}

Rect RectTransform::LocalRect() const {
    // A 200 by 100 rectangle with pivot (0.5, 0) has its corner at (-100, 0).
    const Vector2 corner = -Size() * Pivot();
    return {corner.X, corner.Y, Width(), Height()};
}

Vector2 RectTransform::LocalPosition() const {
    return ToVector(Item()->PivotInParent()) - ParentPivot(*Item());
}

void RectTransform::SetLocalPosition(Vector2 position) {
    // Shifts by the distance still to go, so the anchors need not be known: from local x 30 to 50,
    // the anchored x grows by 20.
    SetAnchoredPosition(AnchoredPosition() + position - LocalPosition());
}

Vector2 RectTransform::LocalScale() const {
    return ToVector(Item()->LocalScale());
}

void RectTransform::SetLocalScale(Vector2 scale) {
    Item()->SetLocalScale(ToPoint(scale));
}

float RectTransform::Rotation() const {
    return float(Item()->LocalRotation());
}

void RectTransform::SetRotation(float degrees) {
    Item()->SetLocalRotation(degrees);
}

Vector2 RectTransform::WorldPosition() const {
    return LocalToWorld({});
}

void RectTransform::SetWorldPosition(Vector2 position) {
    const QQuickItem& parent = *Item()->parentItem();
    // Both points are taken into the parent's coordinates, so the parent's own rotation and scale
    // are accounted for. The item must have a parent item.
    const QPointF from = parent.mapFromScene(Stage::Get().ToWindow(WorldPosition()));
    const QPointF move = parent.mapFromScene(Stage::Get().ToWindow(position)) - from;
    // Items count y downwards, so a move of 30 down in the parent lowers the anchored position by
    // 30.
    SetAnchoredPosition(AnchoredPosition() + Vector2(move.x(), -move.y()));
}

Vector2 RectTransform::WorldScale() const {
    Canvas::SyncAll();
    const QTransform toWindow = Item()->itemTransform(nullptr, nullptr);
    // The length of each mapped unit axis, so neither rotation nor mirroring changes the result:
    // scale 2 turned by 90 degrees has m11 = 0 and m12 = 2, which gives 2.
    return {std::hypot(toWindow.m11(), toWindow.m12()), std::hypot(toWindow.m21(), toWindow.m22())};
}

Rect RectTransform::WorldRect() const {
    Canvas::SyncAll();
    // For a turned item this is the upright box around it: 100 by 50 turned by 90 degrees gives 50
    // by 100 at scale 1.
    const QRectF bounds = Item()->mapRectToScene(Item()->boundingRect());
    const Vector2 corner = Stage::Get().ToWorld(bounds.bottomLeft());
    return {corner.X, corner.Y, float(bounds.width()), float(bounds.height())};
}

Vector2 RectTransform::LocalToWorld(Vector2 local) const {
    Canvas::SyncAll();
    return Stage::Get().ToWorld(Item()->mapToScene(Item()->PivotInItem() + QPointF(local.X, -local.Y)));
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    Canvas::SyncAll();
    // Undoes LocalToWorld in reverse order: window point, item point, offset from the pivot, then
    // the flip of y.
    const QPointF local = Item()->mapFromScene(Stage::Get().ToWindow(world)) - Item()->PivotInItem();
    return {local.x(), -local.y()};
}

void RectTransform::ForceLayout() {
    PolishTree(*Item());
}

} // namespace Taleon

/*
 * Holds one 2D transform in an item's transform list and reports to ScaleWatch only those changes
 * that can alter the scale of what is drawn below.
 */
#pragma once

#include "platform/quick/ScaleWatch.h"
#include <QMatrix4x4>
#include <QQuickItem>

namespace Taleon {

class MatrixTransform final : public QQuickTransform {
public:
    // The item is also the QObject parent, so it deletes this transform with itself.
    explicit MatrixTransform(QQuickItem* item) : QQuickTransform(item), _item(item) { appendToItem(item); }

    /// False when nothing changed.
    bool Set(const QTransform& transform) {
        if (transform == _transform) {
            return false;
        }
        // Compared before _transform is overwritten, or no change would ever be seen.
        const bool scales = !SameButForShift(transform, _transform);
        _transform = transform;
        update();
        if (scales) {
            ScaleWatch::Get().TransformChanged(_item);
        }
        return true;
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_transform); }

private:
    /// A shift alone leaves every picture below at its scale: scrolling costs them nothing.
    static bool SameButForShift(const QTransform& a, const QTransform& b) {
        // Only m31 and m32, the translation, are left out: moving from (0, 0) to (0, -40) repaints
        // but marks nothing.
        return a.m11() == b.m11() && a.m12() == b.m12() && a.m13() == b.m13() && a.m21() == b.m21() &&
               a.m22() == b.m22() && a.m23() == b.m23() && a.m33() == b.m33();
    }

    QQuickItem* _item;
    QTransform _transform;
};

} // namespace Taleon

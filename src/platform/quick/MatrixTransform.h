#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace Taleon {

class MatrixTransform final : public QQuickTransform {
public:
    explicit MatrixTransform(QQuickItem* item) : QQuickTransform(item) { appendToItem(item); }

    /// False when nothing changed.
    bool Set(const QTransform& transform) {
        if (transform == _transform) {
            return false;
        }
        _transform = transform;
        update();
        return true;
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_transform); }

private:
    QTransform _transform;
};

} // namespace Taleon

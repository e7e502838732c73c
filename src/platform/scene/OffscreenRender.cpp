/*
 * Draws a single object through its window's renderer and measures what it would cover. Both
 * render functions bring the canvases up to date, request a grab of the item, then force frames
 * until the grab has its image, which they copy into a square picture. They return early for an
 * object without a size or a window, and differ in how they scale and how they report failure.
 */
#include "platform/scene/OffscreenRender.h"

#include "platform/quick/NodeItem.h"
#include "platform/quick/PictureItem.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Effects.h"
#include "platform/scene/SceneObject.h"
#include <QCoreApplication>
#include <QPainter>
#include <QQuickItemGrabResult>

namespace Taleon {

QImage Scene::RenderObject(const Ref<SceneObject>& object, int size) {
    QImage picture(size, size, QImage::Format_RGBA8888);
    picture.fill(Qt::transparent);
    // With a size of 0 or less the returned picture is null, as a QImage cannot have such a size.
    if (!object || size <= 0) {
        return picture;
    }
    Canvas::SyncAll();
    QQuickItem* item = object->Item();
    const qreal width = item->width();
    const qreal height = item->height();
    if (width <= 0 || height <= 0 || !item->window()) {
        return picture;
    }
    // The longer side fills the picture: 200 by 100 units at size 64 gives scale 0.32 and a target
    // of 64 by 32, drawn at (0, 16).
    const qreal scale = size / std::max(width, height);
    const QSize target(qRound(width * scale), qRound(height * scale));
    // The item is drawn alone into a layer of its own, which the window fills during its next frame; grabbing the
    // window draws that frame at once.
    const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(target);
    if (!grab) {
        return picture;
    }
    PictureItem::RefreshResolutions();
    // The grab is filled by a frame, so up to three are forced. processEvents also delivers other
    // waiting events, so unrelated handlers may run before this returns.
    for (int attempt = 0; attempt < 3 && grab->image().isNull(); ++attempt) {
        item->window()->grabWindow();
        QCoreApplication::processEvents();
    }
    const QImage drawn = grab->image();
    if (drawn.isNull()) {
        return picture;
    }
    PicturePainter painter(picture);
    // Source copies the pixels with their alpha instead of blending them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint((size - target.width()) / 2, (size - target.height()) / 2),
                      drawn.convertToFormat(QImage::Format_RGBA8888));
    return picture;
}

// A missing size or window gives a transparent picture, but a grab that fails gives a null one, so
// a caller can tell the two apart.
QImage Scene::RenderObjectAt(const Ref<SceneObject>& object, int size, double scale, QPointF centre) {
    QImage picture(std::max(size, 0), std::max(size, 0), QImage::Format_RGBA8888_Premultiplied);
    picture.fill(Qt::transparent);
    if (!object || size <= 0) {
        return picture;
    }
    Canvas::SyncAll();
    QQuickItem* item = object->Item();
    const qreal width = item->width();
    const qreal height = item->height();
    if (width <= 0 || height <= 0 || !item->window()) {
        return picture.convertToFormat(QImage::Format_RGBA8888);
    }
    // Keeps at least one pixel each way: 30 units at scale 0.01 would round to 0.
    const QSize target(std::max(1, qRound(width * scale)), std::max(1, qRound(height * scale)));
    const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(target);
    if (!grab) {
        return {};
    }
    PictureItem::RefreshResolutions();
    for (int attempt = 0; attempt < 3 && grab->image().isNull(); ++attempt) {
        item->window()->grabWindow();
        QCoreApplication::processEvents();
    }
    const QImage drawn = grab->image();
    if (drawn.isNull()) {
        return {};
    }
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Placed by the size of the image that came back: 50 by 30 pixels around (32, 32) start at (7,
    // 17). What falls outside the square is cut off.
    painter.drawImage(QPointF(centre.x() - drawn.width() / 2.0, centre.y() - drawn.height() / 2.0),
                      drawn.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
    painter.end();
    return picture.convertToFormat(QImage::Format_RGBA8888);
}

namespace {

void AddDrawn(const QQuickItem* root, const QQuickItem* item, QRectF& bounds) {
    // Leaving here skips the children too, as they are hidden along with their parent.
    if (!item->isVisible() || item->opacity() <= 0) {
        return;
    }
    const auto* picture = qobject_cast<const PictureItem*>(item);
    // A picture is judged by whether it has a sprite, any other item by the flag that says it
    // draws.
    const bool draws = picture ? picture->HasSprite() : item->flags().testFlag(QQuickItem::ItemHasContents);
    if (draws && item->width() > 0 && item->height() > 0) {
        // The first rectangle replaces the null one, and later ones extend it. A rotated item adds
        // the upright box around it.
        bounds |= item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
    }
    for (const QQuickItem* child : item->childItems()) {
        AddDrawn(root, child, bounds);
    }
}

} // namespace

QRectF Scene::DrawnBounds(const Ref<SceneObject>& object) {
    QRectF bounds;
    if (!object) {
        return bounds;
    }
    Canvas::SyncAll();
    const QQuickItem* item = object->Item();
    // The object is its own root, so the bounds are in its units; if it is hidden itself, they
    // stay empty.
    AddDrawn(item, item, bounds);
    return bounds;
}

} // namespace Taleon

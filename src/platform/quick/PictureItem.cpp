#include "platform/quick/PictureItem.h"

#include "platform/quick/Drawings.h"
#include "platform/quick/ScaleWatch.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Effects.h"
#include <QCache>
#include <QMatrix4x4>
#include <QPainterPath>
#include <QSGImageNode>
#include <unordered_map>

namespace Taleon {

namespace {

constexpr float MAX_COMPOSED_SIDE = 4096;
constexpr float MIN_SCALE = 1.0F / 16;
constexpr float MAX_SCALE = 8;

/// The drawings asked for last, shown or not, are kept up to the program's budget (`Drawings::Keep`), so that a plate
/// that comes back soon is not drawn again. Beyond them a drawing lives as long as a picture shows it, shared by every
/// picture of the same drawing: a large plate that is no longer shown, such as a panel's at a size it had while the
/// screen was laid out, does not hold its pixels.
QCache<QString, Ref<Sprite>>& RecentDrawings() {
    static QCache<QString, Ref<Sprite>> recent(Drawings::KEPT_AREA);
    return recent;
}

int scalesChecked = 0;

/// Qt's own Image would fetch such a drawing, as a data URL, on its network thread and show it frames later.
Ref<Sprite> SpriteOfDrawing(const QString& svg) {
    QCache<QString, Ref<Sprite>>& recent = RecentDrawings();
    static QHash<QString, WeakRef<Sprite>> shown;
    static qsizetype shownAfterSweep = 0;
    if (const Ref<Sprite>* cached = recent.object(svg)) {
        return *cached;
    }
    if (const Ref<Sprite> alive = shown.value(svg).Lock()) {
        return alive;
    }
    const Ref<Texture> texture = Texture::FromSvg(svg.toUtf8());
    if (!texture) {
        return nullptr;
    }
    const Ref<Sprite> sprite = New<Sprite>(texture);
    // A drawing larger than the whole budget is not kept once it is no longer shown.
    recent.insert(svg, new Ref<Sprite>(sprite), qsizetype(texture->Width()) * texture->Height());
    if (shown.size() >= 2 * std::max<qsizetype>(shownAfterSweep, 64)) {
        shown.removeIf([](const auto& entry) { return !entry.value(); });
        shownAfterSweep = shown.size();
    }
    shown.insert(svg, sprite);
    return sprite;
}

} // namespace

void Drawings::Keep(int squareUnits) {
    RecentDrawings().setMaxCost(squareUnits);
}

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &PictureItem::changed, this, &QQuickItem::update);
    ScaleWatch::Get().Watch(this);
}

PictureItem::~PictureItem() {
    ScaleWatch::Get().Unwatch(this);
    ReleasePixels(std::move(_shownPixels));
}

void PictureItem::SetSprite(const Ref<Sprite>& sprite) {
    _sprite = sprite;
    const Vector2 size = sprite ? sprite->Size() : Vector2();
    setImplicitSize(size.X, size.Y);
    update();
    Q_EMIT spriteChanged();
}

void PictureItem::SetSource(const QString& name) {
    _source = name;
    const Ref<Sprite> sprite = name.isEmpty()            ? nullptr
                               : name.startsWith("<svg") ? SpriteOfDrawing(name)
                                                         : Sprite::FindEmbedded(name);
    if (!sprite && !name.isEmpty()) {
        qWarning().noquote() << "No embedded picture is named" << name;
    }
    SetSprite(sprite);
}

void PictureItem::SetColor(const QColor& color) {
    const bool repaint = !_color || _color->rgb() != color.rgb();
    _color = color;
    setOpacity(color.alphaF());
    if (repaint) {
        Q_EMIT changed();
    }
}

/// The pictures of one frame share their ancestors: each ancestor's transform to the window is found once a frame.
class PictureItem::WindowTransforms {
public:
    /// Item to window, as Qt finds it: the parent's transform, then the item's position, transform list, scale and
    /// rotation about its origin.
    QTransform Of(const QQuickItem* item) {
        if (const auto known = _known.find(item); known != _known.end()) {
            return known->second;
        }
        QTransform transform = item->parentItem() ? Of(item->parentItem()) : QTransform();
        ApplyOwn(*item, transform);
        if (_remembers) {
            ++computed;
            _known.emplace(item, transform);
        }
        return transform;
    }

    explicit WindowTransforms(bool remembers) : _remembers(remembers) {}

    static inline int computed = 0;

private:
    static void ApplyOwn(const QQuickItem& item, QTransform& transform) {
        if (item.x() != 0 || item.y() != 0) {
            transform.translate(item.x(), item.y());
        }
        QQmlListProperty<QQuickTransform> list = const_cast<QQuickItem&>(item).transform();
        if (const qsizetype count = list.count(&list); count > 0) {
            QMatrix4x4 matrix(transform);
            for (qsizetype i = count - 1; i >= 0; --i) {
                list.at(&list, i)->applyTo(&matrix);
            }
            transform = matrix.toTransform();
        }
        if (item.scale() != 1 || item.rotation() != 0) {
            const QPointF origin = item.transformOriginPoint();
            transform.translate(origin.x(), origin.y());
            transform.scale(item.scale(), item.scale());
            transform.rotate(item.rotation());
            transform.translate(-origin.x(), -origin.y());
        }
    }

    bool _remembers;
    std::unordered_map<const QQuickItem*, QTransform> _known;
};

/// Only the pictures whose scale may have changed are looked at: a still picture costs nothing.
void PictureItem::RefreshResolutions() {
    WindowTransforms frame(true);
    for (QQuickItem* item : ScaleWatch::Get().TakeMarked()) {
        auto* picture = static_cast<PictureItem*>(item);
        ++scalesChecked;
        // Pictures that paint nothing, such as hidden plates, are left out. A hidden one is marked again when shown.
        const bool paints = picture->_sprite || picture->_color;
        if (paints && picture->isVisible() && picture->_paintedScale != picture->ScreenScale(frame)) {
            picture->update();
        }
    }
}

int PictureItem::TransformsComputed() {
    return WindowTransforms::computed;
}

int PictureItem::ScalesChecked() {
    return scalesChecked;
}

/// Rounded up to a power of two, so that an animated scale seldom needs new pixels.
float PictureItem::ScreenScale(WindowTransforms& transforms) const {
    const QTransform toWindow = transforms.Of(this);
    const double exact = std::hypot(toWindow.m11(), toWindow.m12()) * (window() ? window()->devicePixelRatio() : 1);
    return std::exp2(std::ceil(std::log2(std::clamp(float(exact), MIN_SCALE, MAX_SCALE)) - 0.05F));
}

bool PictureItem::IsSliced() const {
    return _sliced && _sprite && _sprite->Border() != Borders();
}

bool PictureItem::NeedsComposing() const {
    return HasOutline() || IsSliced() || !_effect.isEmpty() || Color().rgb() != qRgb(255, 255, 255);
}

/// The sprite's rectangle in its texture, y down.
QRectF PictureItem::SpriteArea() const {
    const Rect rect = _sprite->GetRect();
    return {rect.X, _sprite->GetTexture()->Height() - rect.Y - rect.Height, rect.Width, rect.Height};
}

QRectF PictureItem::SpriteTarget() const {
    if (_fillMode == STRETCH) {
        return boundingRect();
    }
    const QSizeF fitted =
        SpriteArea().size().scaled(size(), _fillMode == FIT ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) * _verticalFocus), fitted};
}

PictureItem::Blit PictureItem::Map(QRectF area, QRectF target, float scale) const {
    if (area.isEmpty() || target.isEmpty()) {
        return {};
    }
    const Texture& texture = *_sprite->GetTexture();
    const QRectF content = texture.Content();
    const qreal scaleX = target.width() / area.width();
    const qreal scaleY = target.height() / area.height();
    const QTransform toItem =
        QTransform::fromTranslate(target.x(), target.y()).scale(scaleX, scaleY).translate(-area.x(), -area.y());
    const QRectF shown = toItem.mapRect(area & content) & boundingRect();
    if (shown.isEmpty()) {
        return {};
    }
    const QImage pixels = texture.Pixels(scale * float(std::max(scaleX, scaleY)));
    const QTransform toPixels =
        QTransform::fromScale(pixels.width() / content.width(), pixels.height() / content.height())
            .translate(-content.x(), -content.y());
    return {pixels, (toItem.inverted() * toPixels).mapRect(shown), shown};
}

void PictureItem::PaintSprite(QPainter& painter, float scale) const {
    const auto paint = [&](QRectF area, QRectF target) {
        if (const Blit blit = Map(area, target, scale); !blit.Pixels.isNull()) {
            painter.drawImage(blit.Target, blit.Pixels, blit.Source);
        }
    };
    const QRectF area = SpriteArea();
    if (!IsSliced()) {
        paint(area, SpriteTarget());
        return;
    }
    const Borders border = _sprite->Border();
    const qreal fromX[] = {area.left(), area.left() + border.Left, area.right() - border.Right, area.right()};
    const qreal fromY[] = {area.top(), area.top() + border.Top, area.bottom() - border.Bottom, area.bottom()};
    const qreal toX[] = {0, border.Left, width() - border.Right, width()};
    const qreal toY[] = {0, border.Top, height() - border.Bottom, height()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            paint({QPointF(fromX[column], fromY[row]), QPointF(fromX[column + 1], fromY[row + 1])},
                  {QPointF(toX[column], toY[row]), QPointF(toX[column + 1], toY[row + 1])});
        }
    }
}

QPainterPath PictureItem::Outline() const {
    QPainterPath outline;
    const qreal radius = std::min({_radius, width() / 2, height() / 2});
    outline.addRoundedRect(boundingRect(), radius, radius);
    if (_fillAmount >= 1) {
        return outline;
    }
    const qreal amount = std::max(_fillAmount, 0.0);
    QPainterPath filled;
    if (_fillMethod == "radial") {
        filled.moveTo(boundingRect().center());
        filled.arcTo(boundingRect().adjusted(-width(), -height(), width(), height()), 90, -360 * amount);
    } else if (_fillMethod == "vertical") {
        filled.addRect(0, height() * (1 - amount), width(), height() * amount);
    } else {
        filled.addRect(0, 0, width() * amount, height());
    }
    return outline.intersected(filled);
}

QImage PictureItem::Compose(float scale) const {
    if (size().isEmpty() || (!_sprite && !_color)) {
        return {};
    }
    scale = std::min(scale, MAX_COMPOSED_SIDE / float(std::max(width(), height())));
    QImage image((size() * scale).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    const QTransform toPixels = QTransform::fromScale(image.width() / width(), image.height() / height());
    image.fill(_sprite ? Qt::transparent : Qt::white);
    if (_sprite) {
        PicturePainter painter(image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(toPixels);
        PaintSprite(painter, scale);
    }
    Effects::Apply(_effect, image);
    Effects::Tint(Color(), image);
    if (!HasOutline()) {
        return image;
    }
    QImage cut(image.size(), image.format());
    cut.fill(Qt::transparent);
    PicturePainter painter(cut);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(toPixels.map(Outline()), image);
    return cut;
}

PictureItem::Blit PictureItem::Plan(float scale) const {
    if (!_sprite && _color && !HasOutline()) {
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(_color->rgb());
        return {pixel, pixel.rect(), boundingRect()};
    }
    if (_sprite && !NeedsComposing()) {
        return Map(SpriteArea(), SpriteTarget(), scale);
    }
    const QImage composed = Compose(scale);
    return {composed, composed.rect(), boundingRect()};
}

void PictureItem::Paint(QPainter& painter, float scale) const {
    if (const Blit blit = Plan(scale); !blit.Pixels.isNull()) {
        painter.drawImage(blit.Target, blit.Pixels, blit.Source);
    }
}

PictureItem& PictureItem::Spare() {
    static auto* const SPARE = new PictureItem(Stage::Get().Limbo());
    return *SPARE;
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The same arithmetic as the frame's, so that a painted scale compares equal to it.
    WindowTransforms transforms(false);
    _paintedScale = ScreenScale(transforms);
    const Blit blit = Plan(_paintedScale);
    if (blit.Pixels.isNull() || blit.Target.isEmpty()) {
        delete old;
        ReleasePixels(std::exchange(_shownPixels, {}));
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node || _paintedPixels != blit.Pixels.cacheKey()) {
        delete old;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(blit.Pixels.width() > 1 ? QSGTexture::Linear : QSGTexture::Nearest);
        node->setTexture(window()->createTextureFromImage(blit.Pixels));
        _paintedPixels = blit.Pixels.cacheKey();
        ReleasePixels(std::exchange(_shownPixels, blit.Pixels));
    }
    node->setRect(blit.Target);
    node->setSourceRect(blit.Source);
    return node;
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged) {
        ScaleWatch::Get().Reparented(this);
        return;
    }
    // Shown again: a scale that changed while it was hidden was not looked at.
    const bool shown = change == ItemVisibleHasChanged && data.boolValue;
    if (shown || change == ItemRotationHasChanged || change == ItemSceneChange ||
        change == ItemDevicePixelRatioHasChanged) {
        ScaleWatch::Get().MarkBelow(this);
    }
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        update();
    }
}

} // namespace Taleon

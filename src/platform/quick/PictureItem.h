#pragma once

#include "platform/scene/Sprite.h"
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Taleon {

/// Draws a sprite on any renderer. A plain sprite is one textured rectangle; tints, corners, fills, slices and effects
/// are painted on the processor, at the size shown, when they change.
class PictureItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureItem)
    Q_PROPERTY(QString source MEMBER _source WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(bool hasSprite READ HasSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY changed)
    Q_PROPERTY(int fillMode MEMBER _fillMode NOTIFY changed)
    Q_PROPERTY(qreal verticalFocus MEMBER _verticalFocus NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)
    Q_PROPERTY(bool sliced MEMBER _sliced NOTIFY changed)
    Q_PROPERTY(QString fillMethod MEMBER _fillMethod NOTIFY changed)
    Q_PROPERTY(qreal fillAmount MEMBER _fillAmount NOTIFY changed)
    Q_PROPERTY(QString effect MEMBER _effect NOTIFY changed)

public:
    /// The values of QML's Image.fillMode.
    enum FillMode { STRETCH, FIT, CROP };

    explicit PictureItem(QQuickItem* parent = nullptr);
    ~PictureItem() override;

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    bool HasSprite() const { return bool(_sprite); }
    void SetSprite(const Ref<Sprite>& sprite);
    void SetSource(const QString& name);
    QColor Color() const { return _color.value_or(Qt::white); }
    void SetColor(const QColor& color);

    /// Paints it as it looks, but for its alpha, with `scale` pixels to a unit.
    void Paint(QPainter& painter, float scale) const;

    /// Takes the operations on destroyed images.
    static PictureItem& Spare();

    /// Pixels to a unit of the pixels it shows, a power of two.
    float PaintedScale() const { return _paintedScale; }

    /// Repaints the pictures whose size on the screen has changed enough to need other pixels. It looks only at the
    /// pictures that a change of scale, turn, transform, parent, window or pixel ratio above them may have touched.
    static void RefreshResolutions();
    /// What the refreshes so far cost: the items whose transforms to the window were worked out, and the pictures
    /// whose scales on the screen were.
    static int TransformsComputed();
    static int ScalesChecked();

Q_SIGNALS:
    void changed();
    void spriteChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    /// Which pixels go where.
    struct Blit {
        QImage Pixels;
        QRectF Source;
        QRectF Target;
    };

    class WindowTransforms;

    float ScreenScale(WindowTransforms& transforms) const;
    bool IsSliced() const;
    bool HasOutline() const { return _radius > 0 || _fillAmount < 1; }
    bool NeedsComposing() const;
    QRectF SpriteArea() const;
    QRectF SpriteTarget() const;
    QPainterPath Outline() const;
    Blit Map(QRectF area, QRectF target, float scale) const;
    QImage Compose(float scale) const;
    Blit Plan(float scale) const;
    void PaintSprite(QPainter& painter, float scale) const;

    Ref<Sprite> _sprite;
    QString _source;
    std::optional<QColor> _color;
    int _fillMode = STRETCH;
    qreal _verticalFocus = 0.5;
    qreal _radius = 0;
    bool _sliced = false;
    QString _fillMethod = "horizontal";
    qreal _fillAmount = 1;
    QString _effect;
    float _paintedScale = 0;
    qint64 _paintedPixels = 0;
    /// What its node shows, held so that the pixels are freed aside once the node lets go of them.
    QImage _shownPixels;
};

} // namespace Taleon

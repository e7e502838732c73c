#pragma once

#include "platform/base/Geometry.h"
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Taleon {

class MatrixTransform;
class SceneObject;

/// "Node" in QML: the item behind a scene object. The y-up rectangle becomes Qt's geometry here and nowhere else.
class NodeItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Node)
    Q_PROPERTY(QString name MEMBER Name NOTIFY nameChanged)
    Q_PROPERTY(bool active MEMBER _active WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem* contentItem READ ContentItem WRITE SetContentItem)
    Q_PROPERTY(bool centersChildren MEMBER _centersChildren)

    Q_PROPERTY(bool blocksInput READ BlocksInput WRITE SetBlocksInput)
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool keepsTouch READ keepMouseGrab WRITE SetKeepsTouch)
    Q_PROPERTY(bool showsHandCursor READ acceptHoverEvents WRITE SetShowsHandCursor)
    Q_PROPERTY(bool pressed MEMBER _pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered MEMBER _hovered NOTIFY hoveredChanged)
    Q_PROPERTY(QPointF pointer MEMBER _pointer)

    Q_PROPERTY(QPointF anchorMin MEMBER _anchorMin WRITE SetAnchorMin)
    Q_PROPERTY(QPointF anchorMax MEMBER _anchorMax WRITE SetAnchorMax)
    Q_PROPERTY(QPointF pivot MEMBER _pivot WRITE SetPivot)
    Q_PROPERTY(QPointF sizeDelta READ SizeDelta WRITE DeclareSizeDelta)
    Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE DeclareAnchoredPosition)
    Q_PROPERTY(qreal shiftX MEMBER _shiftX NOTIFY shiftChanged)
    Q_PROPERTY(qreal shiftY MEMBER _shiftY NOTIFY shiftChanged)

public:
    explicit NodeItem(QQuickItem* parent = nullptr);
    ~NodeItem() override;

    QString Name;
    SceneObject* Owner = nullptr;

    bool IsActive() const { return _active; }
    void SetActive(bool active);
    QQuickItem* ContentItem() { return _contentItem ? _contentItem.data() : this; }
    void SetContentItem(QQuickItem* item) { _contentItem = item; }

    bool BlocksInput() const { return acceptedMouseButtons() != Qt::NoButton; }
    void SetBlocksInput(bool blocks) { setAcceptedMouseButtons(blocks ? Qt::LeftButton : Qt::NoButton); }
    void SetKeepsTouch(bool keeps) { setKeepMouseGrab(keeps); }
    void SetShowsHandCursor(bool shows);
    bool IsInteractable() const { return _interactable; }
    bool IsInteractableInHierarchy() const;
    QPointF ScenePointer() const { return _scenePointer; }

    QPointF AnchorMin() const { return _anchorMin; }
    QPointF AnchorMax() const { return _anchorMax; }
    QPointF Pivot() const { return _pivot; }
    QPointF SizeDelta() const;
    QPointF AnchoredPosition() const;
    QPointF ParentSize() const;
    /// The pivot, from the parent's bottom left corner.
    QPointF PivotInParent() const;
    /// The pivot in the item's own coordinates, y down.
    QPointF PivotInItem() const { return {_pivot.x() * width(), (1 - _pivot.y()) * height()}; }
    /// Placed by its anchors, pivot, size delta and position, rather than by QML anchors or a layout.
    bool IsPlacedByAnchors() const { return IsAnchored(); }
    QPointF LocalScale() const { return _scale; }
    qreal LocalRotation() const { return _rotation; }

    void SetAnchorMin(QPointF anchor);
    void SetAnchorMax(QPointF anchor);
    /// Takes the rectangle over from QML anchors and bindings.
    void TakeOver(QPointF anchorMin, QPointF anchorMax);
    void SetPivot(QPointF pivot);
    void SetSizeDelta(QPointF size);
    void SetAnchoredPosition(QPointF position);
    void SetLocalScale(QPointF scale);
    void SetLocalRotation(qreal degrees);
    /// Puts a root that its template has not placed in its parent's middle.
    void PlaceByDefault();

    /// The item that it belongs under, also while a host draws it.
    QQuickItem* Home() const { return _host ? _home.data() : parentItem(); }
    void SetHome(QQuickItem* home);
    /// An item in the window's top layer that stands in for its parent, so that it can be ordered across the screen.
    QQuickItem* Host() const { return _host; }
    void EnterHost();
    void LeaveHost();
    /// False when the host was already there.
    bool MoveHost(const QTransform& transform);

Q_SIGNALS:
    void nameChanged();
    void activeChanged();
    void interactableChanged();
    void pressedChanged();
    void hoveredChanged();
    void shiftChanged();
    void pointerDown();
    void pointerMoved();
    void pointerUp();
    void clicked();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent*) override;
    void hoverLeaveEvent(QHoverEvent*) override { setProperty("hovered", false); }

private:
    void DeclareSizeDelta(QPointF size);
    void DeclareAnchoredPosition(QPointF position);
    bool IsInLayout() const;
    bool IsAnchored() const { return _anchored && !IsInLayout(); }
    bool UsesQmlAnchors() const;
    QPointF AnchorSpan() const;
    QPointF AnchorPoint() const;
    void Relayout();
    void UpdateTransform();
    void FollowHomeSize();

    QPointer<QQuickItem> _contentItem;
    QPointer<QQuickItem> _home;
    QPointer<QQuickItem> _host;
    MatrixTransform* _transform = nullptr;
    MatrixTransform* _hostTransform = nullptr;
    QMetaObject::Connection _parentWatches[2];
    QMetaObject::Connection _homeWatches[2];

    QPointF _anchorMin{0.5, 0.5};
    QPointF _anchorMax{0.5, 0.5};
    QPointF _pivot{0.5, 0.5};
    QPointF _sizeDelta;
    QPointF _position;
    /// What code has added to the place that QML gives, y up.
    QPointF _offset;
    QPointF _scale{1, 1};
    QPointF _pointer;
    QPointF _scenePointer;
    qreal _rotation = 0;
    qreal _shiftX = 0;
    qreal _shiftY = 0;
    bool _anchored = false;
    bool _placedByDefault = false;
    bool _hasWidth = false;
    bool _hasHeight = false;
    bool _layingOut = false;
    bool _active = true;
    bool _centersChildren = true;
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    bool _tracking = false;
};

} // namespace Taleon

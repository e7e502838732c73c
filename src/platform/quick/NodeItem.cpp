/*
 * Turns a y-up rectangle of anchors, pivot, size delta and position into Qt's y-down geometry, and
 * passes on mouse input as signals. An anchored node gets its size and place from Relayout, which
 * runs again when the parent's or its own size changes. Any other node stays where QML puts it,
 * and what code adds is kept in _offset, which UpdateTransform applies together with scale,
 * rotation and shift. While a host stands in for the parent, the node is drawn under the host but
 * still belongs to its home.
 */
#include "platform/quick/NodeItem.h"

#include "platform/quick/MatrixTransform.h"
#include "platform/quick/Stage.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/SceneObject.h"
#include <QCursor>
#include <QQmlProperty>
#include <QScopedValueRollback>

namespace Taleon {

namespace {

constexpr const char* ANCHOR_LINES[] = {"fill",   "centerIn",         "left",          "right", "top",
                                        "bottom", "horizontalCenter", "verticalCenter"};

QPointF Times(QPointF a, QPointF b) {
    return {a.x() * b.x(), a.y() * b.y()};
}

QObject* AnchorsOf(const QQuickItem& item) {
    return item.property("anchors").value<QObject*>();
}

} // namespace

NodeItem::NodeItem(QQuickItem* parent) {
    // Not through the base's constructor, from which itemChange would not reach us.
    setParent(parent);
    setParentItem(parent);
    connect(this, &NodeItem::shiftChanged, this, &NodeItem::UpdateTransform);
}

NodeItem::~NodeItem() {
    // The base's destructor still leaves the parent, whose size may then change: this part must hear nothing of it.
    disconnect(_parentWatches[0]);
    disconnect(_parentWatches[1]);
    if (_host) {
        _host->deleteLater();
    }
}

void NodeItem::SetActive(bool active) {
    setVisible(active);
    // The new value is stored before the owner is told, so a call back with the same value ends
    // here.
    if (std::exchange(_active, active) != active) {
        // A template's binding may be what changed it.
        if (Owner && Owner->IsActiveSelf() != active) {
            Owner->SetActive(active);
        }
        Q_EMIT activeChanged();
    }
}

void NodeItem::SetShowsHandCursor(bool shows) {
    setAcceptHoverEvents(shows);
    setCursor(shows ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

/// The hand promises a click: over a node that takes none, here or above, the pointer stays an arrow.
void NodeItem::hoverEnterEvent(QHoverEvent*) {
    setCursor(IsInteractableInHierarchy() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setProperty("hovered", true);
}

bool NodeItem::IsInteractableInHierarchy() const {
    for (const QQuickItem* item = this; item;) {
        const auto* node = qobject_cast<const NodeItem*>(item);
        if (node && !node->_interactable) {
            return false;
        }
        // Climbs by Home, so that a hosted node still obeys the ancestors it belongs to and not
        // the host's.
        item = node ? node->Home() : item->parentItem();
    }
    return true;
}

bool NodeItem::IsInLayout() const {
    return parentItem() && (parentItem()->inherits("QQuickLayout") || parentItem()->inherits("QQuickBasePositioner"));
}

bool NodeItem::UsesQmlAnchors() const {
    const QObject* own = AnchorsOf(*this);
    const QObject* unused = AnchorsOf(*Stage::Get().Limbo());
    // An anchor line counts as used when it differs from the same line of the limbo item, which
    // serves as the unset example.
    return std::ranges::any_of(ANCHOR_LINES,
                               [&](const char* line) { return own->property(line) != unused->property(line); });
}

QPointF NodeItem::ParentSize() const {
    return parentItem() ? QPointF(parentItem()->width(), parentItem()->height()) : QPointF();
}

QPointF NodeItem::AnchorSpan() const {
    return Times(_anchorMax - _anchorMin, ParentSize());
}

// In a 200 by 100 parent, anchors from 0.25 to 0.75 span 100 by 50; with the pivot at 0.5 the
// point is (50, 25) + (50, 25) = (100, 50).
QPointF NodeItem::AnchorPoint() const {
    return Times(_anchorMin, ParentSize()) + Times(AnchorSpan(), _pivot);
}

// Flips y: with a parent 100 high, an item at y 10, 20 high and with a middle pivot, has its pivot
// at 100 - 10 - 10 = 80, before the offset.
QPointF NodeItem::PivotInParent() const {
    return QPointF(x() + PivotInItem().x(), ParentSize().y() - y() - PivotInItem().y()) + _offset;
}

QPointF NodeItem::SizeDelta() const {
    return QPointF(width(), height()) - AnchorSpan();
}

QPointF NodeItem::AnchoredPosition() const {
    return IsAnchored() ? _position : PivotInParent() - AnchorPoint();
}

void NodeItem::SetAnchorMin(QPointF anchor) {
    _anchorMin = anchor;
    _anchored = true;
    Relayout();
}

void NodeItem::SetAnchorMax(QPointF anchor) {
    _anchorMax = anchor;
    _anchored = true;
    Relayout();
}

void NodeItem::DeclareSizeDelta(QPointF size) {
    _sizeDelta = size;
    _anchored = _hasWidth = _hasHeight = true;
    // A delta is negative when the item is smaller than its anchors' span; an implicit size stops
    // at 0.
    setImplicitSize(std::max(size.x(), 0.0), std::max(size.y(), 0.0));
    Relayout();
}

void NodeItem::DeclareAnchoredPosition(QPointF position) {
    _position = position;
    _anchored = true;
    Relayout();
}

void NodeItem::TakeOver(QPointF anchorMin, QPointF anchorMax) {
    if (!_anchored) {
        const bool fills = AnchorsOf(*this)->property("fill").value<QObject*>();
        // Everything is measured while the old anchors still hold: resetting the QML lines or
        // setting _anchored first would change the results. The position already includes _offset,
        // which is therefore cleared.
        _position = AnchoredPosition();
        // A filling item is measured against the whole parent: 180 wide in a parent of 200 gives
        // -20.
        _sizeDelta = fills ? QPointF(width(), height()) - ParentSize() : SizeDelta();
        _hasWidth = _hasHeight = fills;
        _offset = {};
        for (const char* line : ANCHOR_LINES) {
            QQmlProperty(AnchorsOf(*this), line).reset();
        }
    }
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _anchored = true;
    _placedByDefault = false;
    Relayout();
    UpdateTransform();
}

void NodeItem::SetPivot(QPointF pivot) {
    _pivot = pivot;
    Relayout();
    UpdateTransform();
}

void NodeItem::SetSizeDelta(QPointF size) {
    // An axis that keeps its value stays with its template: code often writes back the width that it has just read.
    const QPointF change = size - SizeDelta();
    const QPointF actual = size + AnchorSpan();
    _sizeDelta = size;
    if (std::abs(change.x()) > 0.01) {
        _hasWidth = true;
        // Writing through QQmlProperty also removes a QML binding on the property, which could
        // otherwise set the old size again.
        QQmlProperty::write(this, "implicitWidth", actual.x());
        QQmlProperty::write(this, "width", actual.x());
    }
    if (std::abs(change.y()) > 0.01) {
        _hasHeight = true;
        QQmlProperty::write(this, "implicitHeight", actual.y());
        QQmlProperty::write(this, "height", actual.y());
    }
    Relayout();
}

void NodeItem::SetAnchoredPosition(QPointF position) {
    _placedByDefault = false;
    if (IsAnchored()) {
        _position = position;
        Relayout();
    } else if (!IsInLayout()) {
        // AnchoredPosition includes _offset, so adding the difference makes it read back as asked:
        // from 30 to 50 adds 20. Inside a layout the request is ignored.
        _offset += position - AnchoredPosition();
        UpdateTransform();
    }
}

void NodeItem::SetLocalScale(QPointF scale) {
    _scale = scale;
    UpdateTransform();
}

void NodeItem::SetLocalRotation(qreal degrees) {
    _rotation = degrees;
    UpdateTransform();
}

void NodeItem::PlaceByDefault() {
    if (!_anchored && position().isNull() && !UsesQmlAnchors()) {
        _anchored = _placedByDefault = true;
        Relayout();
    }
}

void NodeItem::Relayout() {
    // Setting the size below comes back here through geometryChange, which _layingOut stops.
    // Before completion the template's properties may not all be set; componentComplete catches
    // up.
    if (!IsAnchored() || _layingOut || !isComponentComplete()) {
        return;
    }
    const QScopedValueRollback guard(_layingOut, true);
    const QPointF size = AnchorSpan() + _sizeDelta;
    // An axis without a size of its own, whose anchors coincide, keeps the width that the template
    // gives it.
    if (_hasWidth || _anchorMin.x() != _anchorMax.x()) {
        setWidth(size.x());
    }
    if (_hasHeight || _anchorMin.y() != _anchorMax.y()) {
        setHeight(size.y());
    }
    const auto* parent = qobject_cast<NodeItem*>(parentItem());
    if (_placedByDefault && parent && !parent->_centersChildren) {
        setPosition({});
        return;
    }
    // In a 200 by 100 parent, a 40 by 20 node with middle anchors and pivot and position (0, 10)
    // has its pivot at (100, 60), which is y 40 from the top, so its corner goes to (80, 30).
    const QPointF pivot = AnchorPoint() + _position;
    setPosition(QPointF(pivot.x(), ParentSize().y() - pivot.y()) - PivotInItem());
}

void NodeItem::UpdateTransform() {
    const QPointF pivot = PivotInItem();
    QTransform transform;
    // Rotation and scale act about the pivot, which is moved to the origin and back. Offset and
    // rotation are y up and change sign; the shift is already y down.
    transform.translate(pivot.x() + _offset.x() + _shiftX, pivot.y() - _offset.y() + _shiftY);
    transform.rotate(-_rotation).scale(_scale.x(), _scale.y()).translate(-pivot.x(), -pivot.y());
    // Nodes that were never moved, turned or scaled carry no transform object; once made, it stays
    // and may return to identity.
    if (!_transform && !transform.isIdentity()) {
        _transform = new MatrixTransform(this);
    }
    if (_transform) {
        _transform->Set(transform);
    }
}

void NodeItem::componentComplete() {
    QQuickItem::componentComplete();
    Relayout();
}

void NodeItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemParentHasChanged) {
        return;
    }
    // The former parent's size must no longer lay this node out.
    disconnect(_parentWatches[0]);
    disconnect(_parentWatches[1]);
    if (data.item) {
        _parentWatches[0] = connect(data.item, &QQuickItem::widthChanged, this, &NodeItem::Relayout);
        _parentWatches[1] = connect(data.item, &QQuickItem::heightChanged, this, &NodeItem::Relayout);
        Relayout();
    }
}

void NodeItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        Relayout();
        // The pivot in the item's coordinates depends on its size, so the transform is stale as
        // well.
        UpdateTransform();
    }
}

void NodeItem::SetHome(QQuickItem* home) {
    if (_host) {
        _home = home;
        FollowHomeSize();
    } else {
        setParentItem(home);
    }
}

void NodeItem::FollowHomeSize() {
    disconnect(_homeWatches[0]);
    disconnect(_homeWatches[1]);
    if (!_home) {
        return;
    }
    const auto follow = &Canvas::SyncAll;
    // With the host as context, these connections end when it is deleted.
    _homeWatches[0] = connect(_home, &QQuickItem::widthChanged, _host, follow);
    _homeWatches[1] = connect(_home, &QQuickItem::heightChanged, _host, follow);
    follow();
}

void NodeItem::EnterHost() {
    if (_host) {
        return;
    }
    // Needs a parent item. The home is noted before reparenting and the host takes its size, so
    // the anchors give the same rectangle under either.
    _home = parentItem();
    _host = new QQuickItem(Stage::Get().Window().contentItem());
    _hostTransform = new MatrixTransform(_host);
    _host->setSize(_home->size());
    FollowHomeSize();
    setParentItem(_host);
}

void NodeItem::LeaveHost() {
    if (_host) {
        // Moved out first, since a deleted host would leave the node without a parent item.
        // Deletion clears the _host pointer, so Home is the parent again.
        setParentItem(_home);
        delete _host;
    }
}

bool NodeItem::MoveHost(const QTransform& transform) {
    // Valid only between EnterHost and LeaveHost, as the transform belongs to the host.
    return _hostTransform->Set(transform);
}

void NodeItem::mousePressEvent(QMouseEvent* event) {
    _pointer = event->position();
    _scenePointer = event->scenePosition();
    _tracking = true;
    // Set as a property, so that pressedChanged is emitted when the value differs.
    setProperty("pressed", IsInteractableInHierarchy());
    Q_EMIT pointerDown();
}

void NodeItem::mouseMoveEvent(QMouseEvent* event) {
    _pointer = event->position();
    _scenePointer = event->scenePosition();
    // Dragging out of the item releases the pressed look, and dragging back in restores it.
    setProperty("pressed", _tracking && contains(_pointer) && IsInteractableInHierarchy());
    Q_EMIT pointerMoved();
}

void NodeItem::mouseReleaseEvent(QMouseEvent* event) {
    _pointer = event->position();
    _scenePointer = event->scenePosition();
    // Read before mouseUngrabEvent clears _pressed. Listeners get pointerUp first, then clicked.
    const bool isClick = _pressed && IsInteractableInHierarchy();
    mouseUngrabEvent();
    if (isClick) {
        Q_EMIT clicked();
    }
}

void NodeItem::mouseUngrabEvent() {
    setProperty("pressed", false);
    // Runs on release and also when the grab is lost; clearing _tracking keeps it to one pointerUp
    // for each press.
    if (std::exchange(_tracking, false)) {
        Q_EMIT pointerUp();
    }
}

} // namespace Taleon

/*
 * Records a tree of scene objects and later puts it back in place. Take walks the tree depth first
 * and adds one node for each object to a flat list, a parent before its children; Restore goes
 * through that list in the same order. Each node's property list mixes two kinds of entry: names
 * that belong to the item, written back as properties, and names starting with '~', written back
 * by calls on the object. Objects are held weakly, so a snapshot does not keep its tree alive.
 */
#include "platform/scene/TemplateSnapshot.h"

#include "platform/quick/NodeItem.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"

#include <QMetaProperty>

#include <algorithm>

namespace Taleon {
namespace {

/// Properties that are the object's name, its state under the pointer, or its rectangle, which the object's own
/// calls put back.
bool IsLeftOut(const char* name) {
    static const QSet<QByteArray> LEFT_OUT = {"name",    "contentItem", "pressed",         "hovered",
                                              "pointer", "active",      "anchorMin",       "anchorMax",
                                              "pivot",   "sizeDelta",   "anchoredPosition"};
    return LEFT_OUT.contains(name);
}

bool IsPlainValue(const QMetaType& type) {
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QPointF:
    case QMetaType::QSizeF:
    case QMetaType::QRectF:
    case QMetaType::QColor:
    case QMetaType::QUrl: return true;
    // Each enum has a type id of its own, so only the flag can tell it. Object pointers fall out
    // here, and so none is kept that could be dead by the time of Restore.
    default: return type.flags().testFlag(QMetaType::IsEnumeration);
    }
}

/// The writable plain values that the item declares beyond what every Qt Quick item has, with its opacity.
std::vector<std::pair<QByteArray, QVariant>> DeclaredValues(const QObject& item) {
    std::vector<std::pair<QByteArray, QVariant>> values{{"opacity", item.property("opacity")}};
    const QMetaObject& meta = *item.metaObject();
    // Inherited properties have the lower indexes, so starting at QQuickItem's count passes over
    // x, width, visible and the rest; opacity is one of those, hence its entry by hand.
    for (int index = QQuickItem::staticMetaObject.propertyCount(); index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        if (property.isWritable() && IsPlainValue(property.metaType()) && !IsLeftOut(property.name())) {
            values.emplace_back(property.name(), property.read(&item));
        }
    }
    return values;
}

} // namespace

TemplateSnapshot TemplateSnapshot::Take(const Ref<SceneObject>& root) {
    TemplateSnapshot state;
    TakeNode(root, state._nodes);
    return state;
}

void TemplateSnapshot::TakeNode(const Ref<SceneObject>& object, std::vector<Node>& nodes) {
    Node node;
    node.Object = object;
    node.Active = object->IsActiveSelf();
    for (const Ref<SceneObject>& child : object->Children()) {
        // Only the address is kept, to tell later which children are new; it is never followed.
        node.Children.push_back(child.Get());
    }
    for (const Ref<Component>& component : object->Components()) {
        node.Components.push_back(component.Get());
    }
    if (const QObject* item = object->View().Get()) {
        node.Properties = DeclaredValues(*item);
    }
    // No declared property can begin with '~', so these cannot clash with the item's own.
    node.Properties.emplace_back("~scale", QPointF(object->LocalScale().X, object->LocalScale().Y));
    node.Properties.emplace_back("~rotation", object->Rotation());
    // For an object that is not placed by anchors no placement is recorded, and Restore leaves it
    // alone.
    if (object->Item()->IsPlacedByAnchors()) {
        node.Properties.emplace_back("~anchorMin", QPointF(object->AnchorMin().X, object->AnchorMin().Y));
        node.Properties.emplace_back("~anchorMax", QPointF(object->AnchorMax().X, object->AnchorMax().Y));
        node.Properties.emplace_back("~pivot", QPointF(object->Pivot().X, object->Pivot().Y));
        node.Properties.emplace_back("~sizeDelta", QPointF(object->SizeDelta().X, object->SizeDelta().Y));
        node.Properties.emplace_back("~position", QPointF(object->AnchoredPosition().X, object->AnchoredPosition().Y));
    }
    if (const Ref<Image> image = object->GetComponent<Image>()) {
        // This reference keeps the sprite alive for as long as the snapshot.
        node.Picture = image->GetSprite();
    }
    nodes.push_back(std::move(node));
    for (const Ref<SceneObject>& child : object->Children()) {
        TakeNode(child, nodes);
    }
}

bool TemplateSnapshot::Restore() const {
    // The whole list is checked first, because RestoreNode destroys children and components, which
    // could not be undone halfway; it also relies on each Lock succeeding.
    const bool whole = std::ranges::all_of(_nodes, [](const Node& node) {
        const Ref<SceneObject> object = node.Object.Lock();
        return object && !IsDestroyed(object);
    });
    if (!whole) {
        return false;
    }
    for (const Node& node : _nodes) {
        RestoreNode(node);
    }
    return true;
}

void TemplateSnapshot::RestoreNode(const Node& node) {
    const Ref<SceneObject> object = node.Object.Lock();
    // Components first: a controller that goes may take back what it put below.
    for (const Ref<Component>& component : std::vector(object->Components())) {
        // Components() gives the live list, hence the copy that this loop runs over; Children()
        // below is a copy already.
        if (std::ranges::find(node.Components, component.Get()) == node.Components.end()) {
            component->DestroyComponentImmediate();
        }
    }
    for (const Ref<SceneObject>& child : object->Children()) {
        if (std::ranges::find(node.Children, child.Get()) == node.Children.end()) {
            child->DestroyImmediate();
        }
    }
    const auto point = [](const QVariant& value) {
        const QPointF at = value.toPointF();
        return Vector2(float(at.x()), float(at.y()));
    };
    QObject* item = object->View().Get();
    std::optional<Vector2> anchorMin;
    for (const auto& [name, value] : node.Properties) {
        if (name == "~scale") {
            object->SetLocalScale(point(value));
        } else if (name == "~rotation") {
            object->SetRotation(value.toFloat());
        } else if (name == "~anchorMin") {
            anchorMin = point(value);
        } else if (name == "~anchorMax") {
            // The entry just before this one has set anchorMin, so TakeNode must keep that order;
            // both anchors go in with one call.
            object->SetAnchors(*anchorMin, point(value));
        } else if (name == "~pivot") {
            object->SetPivot(point(value));
        } else if (name == "~sizeDelta") {
            object->SetSizeDelta(point(value));
        } else if (name == "~position") {
            object->SetAnchoredPosition(point(value));
        } else if (item && item->property(name.constData()) != value) {
            item->setProperty(name.constData(), value);
        }
    }
    if (const Ref<Image> image = object->GetComponent<Image>(); image && image->GetSprite() != node.Picture) {
        image->SetSprite(node.Picture);
    }
    // Last, so that what reacts to the change finds this object's values back in place; the
    // objects below it are restored after this.
    if (object->IsActiveSelf() != node.Active) {
        object->SetActive(node.Active);
    }
}

} // namespace Taleon

#include "platform/quick/ScaleWatch.h"

#include <QMetaProperty>

namespace Taleon {

/// One followed item: a watched one, or one above a watched one.
struct ScaleWatch::Link {
    QQuickItem* Item = nullptr;
    Link* Up = nullptr;
    std::vector<Link*> Below;
    /// Its place in its parent's `Below`.
    size_t BelowAt = 0;
    bool Watched = false;
    /// Its place among the marked, or -1.
    ptrdiff_t MarkedAt = -1;
    std::vector<QMetaObject::Connection> Connections;
    /// The transforms of its list that signal their changes, as last read.
    std::vector<const QQuickTransform*> Transforms;
    std::unique_ptr<TransformListener> Listener;

    ~Link() { Disconnect(); }

    void Disconnect() {
        for (const QMetaObject::Connection& connection : std::exchange(Connections, {})) {
            QObject::disconnect(connection);
        }
    }
};

namespace {

/// The receiver of the followed items' signals: it lives as long as the program.
QObject& Receiver() {
    static auto* const RECEIVER = new QObject;
    return *RECEIVER;
}

} // namespace

ScaleWatch& ScaleWatch::Get() {
    static auto* const WATCH = new ScaleWatch;
    return *WATCH;
}

void ScaleWatch::Watch(QQuickItem* item) {
    Link* link = Find(item);
    if (!link) {
        link = &Create(item, true);
    }
    link->Watched = true;
    MarkBelow(*link);
}

void ScaleWatch::Unwatch(QQuickItem* item) {
    Link* link = Find(item);
    if (!link) {
        return;
    }
    Unmark(*link);
    link->Watched = false;
    if (link->Below.empty()) {
        Prune(link);
        return;
    }
    // The items below still need it followed, now through its signals.
    link->Disconnect();
    Follow(*link);
}

void ScaleWatch::TransformChanged(const QQuickItem* item) {
    if (Link* link = Find(item)) {
        MarkBelow(*link);
    }
}

void ScaleWatch::Reparented(const QQuickItem* item) {
    Link* link = Find(item);
    if (!link) {
        return;
    }
    Link* before = link->Up;
    Detach(*link);
    Attach(*link, item->parentItem());
    // Pruned only now, so that a move within the same branch keeps the links it shares.
    Prune(before);
    MarkBelow(*link);
}

void ScaleWatch::MarkBelow(const QQuickItem* item) {
    if (Link* link = Find(item)) {
        MarkBelow(*link);
    }
}

std::vector<QQuickItem*> ScaleWatch::TakeMarked() {
    for (const QQuickItem* item : std::exchange(_fresh, {})) {
        if (Link* link = Find(item)) {
            FollowTransforms(*link);
        }
    }
    std::vector<QQuickItem*> items;
    items.reserve(_marked.size());
    for (Link* link : _marked) {
        link->MarkedAt = -1;
        items.push_back(link->Item);
    }
    _marked.clear();
    return items;
}

ScaleWatch::Link& ScaleWatch::LinkOf(QQuickItem* item) {
    if (Link* known = Find(item)) {
        return *known;
    }
    return Create(item, false);
}

/// With the links above it, as far as they are not there yet.
ScaleWatch::Link& ScaleWatch::Create(QQuickItem* item, bool watched) {
    auto owned = std::make_unique<Link>();
    Link& link = *owned;
    link.Item = item;
    link.Watched = watched;
    _links.emplace(item, std::move(owned));
    Follow(link);
    _fresh.push_back(item);
    Attach(link, item->parentItem());
    return link;
}

ScaleWatch::Link* ScaleWatch::Find(const QQuickItem* item) const {
    const auto found = _links.find(item);
    return found == _links.end() ? nullptr : found->second.get();
}

/// A watched item tells of its own turns and parents; its scale has no other messenger than the signal.
void ScaleWatch::Follow(Link& link) {
    const QQuickItem* item = link.Item;
    const auto changed = [item] { Get().TransformChanged(item); };
    link.Connections.push_back(QObject::connect(item, &QQuickItem::scaleChanged, &Receiver(), changed));
    if (link.Watched) {
        return;
    }
    link.Connections.push_back(QObject::connect(item, &QQuickItem::rotationChanged, &Receiver(), changed));
    link.Connections.push_back(
        QObject::connect(item, &QQuickItem::parentChanged, &Receiver(), [item] { Get().Reparented(item); }));
    link.Connections.push_back(
        QObject::connect(item, &QObject::destroyed, &Receiver(), [item] { Get().Forget(item); }));
}

/// Our own transforms report through `TransformChanged`; Qt's, which a template lists, through their signals.
void ScaleWatch::FollowTransforms(Link& link) {
    QQmlListProperty<QQuickTransform> list = link.Item->transform();
    std::vector<const QQuickTransform*> signalling;
    for (qsizetype i = 0, count = list.count(&list); i < count; ++i) {
        const QQuickTransform* transform = list.at(&list, i);
        if (transform->metaObject() != &QQuickTransform::staticMetaObject) {
            signalling.push_back(transform);
        }
    }
    if (signalling == link.Transforms) {
        return;
    }
    link.Transforms = signalling;
    link.Listener.reset();
    if (!signalling.empty()) {
        link.Listener = std::make_unique<TransformListener>(link.Item);
        const QMetaObject& listener = *link.Listener->metaObject();
        const QMetaMethod changed = listener.method(listener.indexOfSlot("Changed()"));
        for (const QQuickTransform* transform : signalling) {
            const QMetaObject& meta = *transform->metaObject();
            for (int i = QQuickTransform::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
                if (const QMetaProperty property = meta.property(i); property.hasNotifySignal()) {
                    QObject::connect(transform, property.notifySignal(), link.Listener.get(), changed);
                }
            }
        }
    }
    MarkBelow(link);
}

void ScaleWatch::Attach(Link& link, QQuickItem* parent) {
    if (!parent) {
        return;
    }
    Link& up = LinkOf(parent);
    link.Up = &up;
    link.BelowAt = up.Below.size();
    up.Below.push_back(&link);
}

void ScaleWatch::Detach(Link& link) {
    if (!link.Up) {
        return;
    }
    std::vector<Link*>& siblings = link.Up->Below;
    Link* last = siblings.back();
    siblings[link.BelowAt] = last;
    last->BelowAt = link.BelowAt;
    siblings.pop_back();
    link.Up = nullptr;
}

/// Lets go of the links that no longer lead to a watched item, from this one up.
void ScaleWatch::Prune(Link* link) {
    while (link && !link->Watched && link->Below.empty()) {
        Link* up = link->Up;
        Detach(*link);
        Unmark(*link);
        const QQuickItem* item = link->Item;
        _links.erase(item);
        link = up;
    }
}

/// Qt lets go of an item's children before it is destroyed, so that this is seldom left to do.
void ScaleWatch::Forget(const QQuickItem* item) {
    Link* link = Find(item);
    if (!link) {
        return;
    }
    for (Link* below : std::exchange(link->Below, {})) {
        below->Up = nullptr;
        MarkBelow(*below);
    }
    Link* up = link->Up;
    Detach(*link);
    Unmark(*link);
    _links.erase(item);
    Prune(up);
}

void ScaleWatch::MarkBelow(Link& link) {
    if (link.Watched && link.MarkedAt < 0) {
        link.MarkedAt = ptrdiff_t(_marked.size());
        _marked.push_back(&link);
    }
    for (Link* below : link.Below) {
        MarkBelow(*below);
    }
}

void ScaleWatch::Unmark(Link& link) {
    if (link.MarkedAt < 0) {
        return;
    }
    Link* last = _marked.back();
    _marked[size_t(link.MarkedAt)] = last;
    last->MarkedAt = link.MarkedAt;
    _marked.pop_back();
    link.MarkedAt = -1;
}

} // namespace Taleon

#pragma once

#include <QQuickItem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Taleon {

/// Tells which watched items may stand at another scale on the screen since it was last asked, so that a frame looks
/// at those alone and a still item costs nothing. Each watched item and each item above one is followed once, however
/// many watched items stand below it: a change of its scale, turn, transforms or parent marks the watched items below.
/// Positions are not followed, as they never change a scale.
///
/// A watched item reports its own parent, turn, window and visibility changes (`Reparented`, `Marked`), which Qt hands
/// it in `itemChange`; the items above it are followed through their signals.
class ScaleWatch {
public:
    static ScaleWatch& Get();

    /// Follows the item and the items above it until `Unwatch`. Marks it.
    void Watch(QQuickItem* item);
    void Unwatch(QQuickItem* item);
    /// Its transform list scales or turns otherwise: the watched items at or below it are marked.
    void TransformChanged(const QQuickItem* item);
    /// The item now hangs elsewhere.
    void Reparented(const QQuickItem* item);
    /// Marks one watched item, the watched items below it included.
    void MarkBelow(const QQuickItem* item);

    /// The marked items, each once, and no longer marked.
    std::vector<QQuickItem*> TakeMarked();

private:
    struct Link;

    ScaleWatch() = default;

    Link& LinkOf(QQuickItem* item);
    Link& Create(QQuickItem* item, bool watched);
    Link* Find(const QQuickItem* item) const;
    void Follow(Link& link);
    void FollowTransforms(Link& link);
    void Attach(Link& link, QQuickItem* parent);
    void Detach(Link& link);
    void Prune(Link* link);
    void Forget(const QQuickItem* item);
    void MarkBelow(Link& link);
    void Unmark(Link& link);

    std::unordered_map<const QQuickItem*, std::unique_ptr<Link>> _links;
    std::vector<Link*> _marked;
    /// Items followed since the last look, whose transform lists QML may have filled after they were first seen.
    std::vector<const QQuickItem*> _fresh;
};

/// Hears the changes of the transforms that a template lists, whose classes are Qt's own.
class TransformListener : public QObject {
    Q_OBJECT

public:
    explicit TransformListener(const QQuickItem* item) : _item(item) {}

public Q_SLOTS:
    void Changed() const { ScaleWatch::Get().TransformChanged(_item); }

private:
    const QQuickItem* _item;
};

} // namespace Taleon

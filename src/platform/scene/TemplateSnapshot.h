#pragma once

#include "platform/base/Ref.h"

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace Taleon {

class Component;
class SceneObject;
class Sprite;

/// What a template made of a tree of scene objects, taken before any code changed it, so that the tree can be put back
/// so for another use: each object's activity, placement, scale and rotation, the values of the properties that its
/// item declares (a switch's state, a slider's range and value, a field's text), each picture's sprite, and none of the
/// children and components that came since. A kept element is so filled again as a new one would be.
/// A value is written back only where it differs, so that what a binding of the template follows comes back with it.
class TemplateSnapshot {
public:
    static TemplateSnapshot Take(const Ref<SceneObject>& root);

    /// False, with nothing changed, when an object that the template made is gone: the element is then made anew.
    bool Restore() const;

private:
    struct Node {
        WeakRef<SceneObject> Object;
        std::vector<const SceneObject*> Children;
        std::vector<const Component*> Components;
        std::vector<std::pair<QByteArray, QVariant>> Properties;
        Ref<Sprite> Picture;
        bool Active = true;
    };

    static void TakeNode(const Ref<SceneObject>& object, std::vector<Node>& nodes);
    static void RestoreNode(const Node& node);

    std::vector<Node> _nodes;
};

} // namespace Taleon

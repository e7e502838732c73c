/*
 * Finds, removes and changes objects below a scene object, with a few helpers for component types
 * and touch positions. The look-ups by name or pattern and the full listing share one depth-first
 * walk, `FirstDescendant`, and differ in the test they hand to it. Path look-ups split the path
 * and run a pattern look-up for each segment, starting from what the segment before it found.
 * Unless inactive objects are asked for, a walk passes over them together with everything below
 * them.
 */
#include "core/scene/SceneObjectExtensions.h"

#include "core/logging/LoggerFactory.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/Scene.h"

namespace Taleon {
namespace SceneObjectExtension {
namespace {

using Test = std::function<bool(const Ref<SceneObject>&)>;

// Tests a child before its own descendants, and those before the next sibling. Skipping an
// inactive child's whole subtree loses no active object, since nothing below it can be active in
// the hierarchy. The starting object is not tested, but if it is inactive, a search for active
// objects finds nothing.
Ref<SceneObject> FirstDescendant(const Ref<SceneObject>& object, bool includeNotActive, const Test& isWanted) {
    for (const Ref<SceneObject>& child : object->Children()) {
        if (!includeNotActive && !child->IsActiveInHierarchy()) {
            continue;
        }
        if (isWanted(child)) {
            return child;
        }
        if (Ref<SceneObject> found = FirstDescendant(child, includeNotActive, isWanted)) {
            return found;
        }
    }
    return nullptr;
}

/// Names are matched by pattern while templates are bound, many times for each element made: a pattern that holds no
/// special character is compared as text, which finds the same names without building an expression.
std::optional<Test> LiteralNameMatches(const QString& pattern) {
    static const QRegularExpression SPECIAL(R"([\\.^$|?*+()\[\]{}])");
    // "^hat$" is reduced to "hat" and must equal the name, while plain "hat" is also found in
    // "hatBack". "^hat" keeps its "^", which counts as special, so it is left to the regular
    // expression.
    const bool whole = pattern.size() >= 2 && pattern.startsWith(u'^') && pattern.endsWith(u'$');
    const QString text = whole ? pattern.sliced(1, pattern.size() - 2) : pattern;
    if (text.contains(SPECIAL)) {
        return std::nullopt;
    }
    if (whole) {
        return [text](const Ref<SceneObject>& object) { return object->Name() == text; };
    }
    return [text](const Ref<SceneObject>& object) { return object->Name().contains(text); };
}

Test NameMatches(const QString& pattern) {
    if (std::optional<Test> literal = LiteralNameMatches(pattern)) {
        return *std::move(literal);
    }
    const QRegularExpression expression(pattern, QRegularExpression::UseUnicodePropertiesOption);
    // An invalid expression would match no name at all, so without this check a mistyped pattern
    // would look like a missing object.
    if (!expression.isValid()) {
        throw ArgumentException("Invalid pattern '" + pattern + "': " + expression.errorString());
    }
    return [expression](const Ref<SceneObject>& object) { return object->Name().contains(expression); };
}

} // namespace

Objects GetChildren(const Ref<SceneObject>& object) {
    return object->Children();
}

Objects GetDescendants(const Ref<SceneObject>& object, bool includeNotActive) {
    Objects all;
    // The test collects each object and answers false, so the walk never stops early. The list
    // therefore has every parent ahead of its descendants.
    FirstDescendant(object, includeNotActive, [&all](const Ref<SceneObject>& descendant) {
        all.push_back(descendant);
        return false;
    });
    return all;
}

void RemoveChildren(const Ref<SceneObject>& object) {
    for (const Ref<SceneObject>& child : object->Children()) {
        // Detaching comes first because `Destroy` takes effect only at the frame's end; until then
        // look-ups would still find the child.
        child->SetParent(nullptr, true);
        child->Destroy();
    }
}

Ref<SceneObject> GetChildRecursive(const Ref<SceneObject>& object, const QString& name, bool includeNotActive) {
    return FirstDescendant(object, includeNotActive,
                           [&](const Ref<SceneObject>& other) { return other->Name() == name; });
}

Ref<SceneObject> RequireChildRecursive(const Ref<SceneObject>& object, const QString& name, bool includeNotActive) {
    if (Ref<SceneObject> child = GetChildRecursive(object, name, includeNotActive)) {
        return child;
    }
    throw NullReferenceException("child '" + name + "' not found for object '" + object->Name() + "'");
}

bool HasChildRecursive(const Ref<SceneObject>& object, const Ref<SceneObject>& child, bool includeNotActive) {
    // A null child gives false, and the second test keeps the object from counting as its own
    // descendant.
    return child && child != object && child->IsChildOf(object) && (includeNotActive || child->IsActiveInHierarchy());
}

Ref<SceneObject> GetChildByPattern(const Ref<SceneObject>& object, const QString& pattern, bool includeNotActive) {
    return FirstDescendant(object, includeNotActive, NameMatches(pattern));
}

Objects GetChildrenByPattern(const Ref<SceneObject>& object, const QString& pattern, bool includeNotActive) {
    Objects found = GetDescendants(object, includeNotActive);
    // Filters the full listing, so a match that lies below another match is kept too.
    std::erase_if(found, std::not_fn(NameMatches(pattern)));
    return found;
}

Ref<SceneObject> GetChildByPath(const Ref<SceneObject>& object, const QString& path, bool includeNotActive,
                                bool strict) {
    Ref<SceneObject> reached = object;
    for (const QString& segment : path.split(u'/')) {
        // Follows only the first match of each segment and never goes back: for "a/b", if the
        // first "a" has no "b" below it, the result is null even when a later "a" has one.
        // `GetChildrenByPath` follows every match.
        reached = GetChildByPattern(reached, strict ? "^" + segment + "$" : segment, includeNotActive);
        if (!reached) {
            break;
        }
    }
    return reached;
}

Objects GetChildrenByPath(const Ref<SceneObject>& object, const QString& path, bool includeNotActive) {
    Objects reached{object};
    for (const QString& segment : path.split(u'/')) {
        // The exchange hands over the previous segment's matches and leaves `reached` empty for
        // the next ones. If one match lies below another, objects under both are listed twice:
        // with "a" inside "a", a "b" in the inner one appears two times for "a/b".
        for (const Ref<SceneObject>& start : std::exchange(reached, {})) {
            std::ranges::move(GetChildrenByPattern(start, segment, includeNotActive), std::back_inserter(reached));
        }
    }
    return reached;
}

QString GetSceneObjectPath(const Ref<SceneObject>& target) {
    return target->Parent() ? GetSceneObjectPath(target->Parent()) + "/" + target->Name() : target->Name();
}

} // namespace SceneObjectExtension

namespace TransformExtensions {

void RemoveAllChildren(const Ref<SceneObject>& object) {
    for (const Ref<SceneObject>& child : object->Children()) {
        child->DestroyImmediate();
    }
}

Ref<SceneObject> FindChildRecursive(const Ref<SceneObject>& object, const QString& name, bool includeInactive) {
    // The shared walk begins at the children, so the object itself has to be tested here.
    if (object->Name() == name && (includeInactive || object->IsActiveInHierarchy())) {
        return object;
    }
    return SceneObjectExtension::GetChildRecursive(object, name, includeInactive);
}

bool IsObjectInChildRecursive(const Ref<SceneObject>& object, const Ref<SceneObject>& wanted) {
    return wanted == object || SceneObjectExtension::HasChildRecursive(object, wanted);
}

void ChangeTransform(const Ref<SceneObject>& object, Vector2 offset, Vector2 scale, float scaleStep) {
    object->SetWorldPosition(object->WorldPosition() + offset);
    // The scale is counted from 1 and not from the current scale, so repeated calls do not build
    // up, whereas the offset above does. A `scale` of (1, 1) with a `scaleStep` of 0.5 gives (1.5,
    // 1.5).
    object->SetLocalScale(Vector2(1, 1) + scale * scaleStep);
}

} // namespace TransformExtensions

namespace SceneObjectExtensions {

void SetTransparency(const Ref<SceneObject>& object, float alpha) {
    object->SetAlpha(alpha);
}

Task<> ChangeTransparency(const Ref<SceneObject>& object, float alpha, float seconds) {
    return Tweens::Fade(object, alpha, seconds).AsTask();
}

void ChangeColor(const Ref<SceneObject>& object, const QColor& color, float seconds) {
    for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>()) {
        // Starts one tween for each graphic and returns without waiting, whereas
        // `ChangeTransparency` gives a task that can be awaited.
        Tweens::Color(graphic, color, seconds);
    }
}

} // namespace SceneObjectExtensions

bool ComponentExtensions::HaveSameType(const Component& target, const Component& source) {
    // For references `typeid` gives the actual class of the object, so a derived component does
    // not match its base class.
    if (typeid(target) == typeid(source)) {
        return true;
    }
    LoggerFactory::GetLogger("ComponentExtensions")
        ->Error(QString(R"(The type "%1" of "%2" does not match the type "%3" of "%4"!)")
                    .arg(TypeNameOf(typeid(target)), target.Owner()->Name(), TypeNameOf(typeid(source)),
                         source.Owner()->Name()));
    return false;
}

Vector2 CameraExtension::PositionAtObject(const Ref<SceneObject>& targetObject, Vector2 position) {
    // The whole list of hits is searched, not just its first entry, so an object covered by others
    // still counts.
    return std::ranges::count(Scene::Raycast(position), targetObject) > 0 ? position : Vector2();
}

} // namespace Taleon

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Taleon {

/// A node of the scene: a name, a rectangle, components and children. The scene keeps it until it is destroyed; after
/// that a Ref to it tests false and its operations do nothing. It is drawn only below a Canvas.
class SceneObject final : public Object, public RectTransform {
public:
    /// An empty 100 x 100 rectangle in its parent's middle.
    static Ref<SceneObject> Create(const QString& name, const Ref<SceneObject>& parent = nullptr);
    /// The first active object of that name in the scene.
    static Ref<SceneObject> Find(const QString& name);

    const QString& Name() const { return _name; }
    void SetName(const QString& name) { _name = name; }
    /// The template's item, for the properties and functions that it declares.
    QmlObject View() const { return _item.data(); }

    Ref<SceneObject> Parent() const { return _parent; }
    void SetParent(const Ref<SceneObject>& parent, bool keepWorldPosition = false);
    /// A copy, in draw order.
    std::vector<Ref<SceneObject>> Children() const { return _children; }
    int ChildCount() const { return int(_children.size()); }
    Ref<SceneObject> GetChild(int index) const;
    /// Depth first, inactive objects included, this one excluded. Null when there is none.
    Ref<SceneObject> FindDescendant(const QString& name) const;
    /// True also for itself.
    bool IsChildOf(const Ref<SceneObject>& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// The alpha group: three separate switches, each for the whole subtree.
    float Alpha() const;
    void SetAlpha(float alpha);
    /// Controls that are not interactable still take a touch, and ignore it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    /// Without this, touches pass through the subtree.
    bool BlocksRaycasts() const;
    void SetBlocksRaycasts(bool blocks);

    /// Whether this object's own rectangle takes touches.
    bool IsRaycastTarget() const;
    void SetRaycastTarget(bool target);
    /// Whether children are cut off at its edges.
    void SetClipsChildren(bool clips);

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        const Ref<T> component = New<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    void Attach(const Ref<Component>& component, QmlObject settings = {});
    const std::vector<Ref<Component>>& Components() const { return _components; }

    /// T may be an interface. These give null when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Search::SELF, true);
    }
    /// This object first, then its descendants.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(Search::DOWN, includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Search::UP, true);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Search::SELF, true);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(Search::DOWN, includeInactive);
    }

    /// At the frame's end.
    void Destroy();
    void DestroyImmediate();
    CancellationToken DestroyToken();
    /// Keeps a root object when another scene is loaded.
    void DontDestroyOnLoad() { _keptOnLoad = true; }
    bool IsKeptOnLoad() const { return _keptOnLoad; }

    static std::vector<Ref<SceneObject>> Roots();

    /// For templates: the object tree of a freshly made item, which it takes over.
    static Ref<SceneObject> Adopt(NodeItem* root, const QString& name, const Ref<SceneObject>& parent);

    SceneObject(NodeItem* item, QString name);

private:
    friend class Component;

    enum class Search { SELF, DOWN, UP };
    using Test = bool (*)(Component*);

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    Ref<T> First(Search search, bool includeInactive) const {
        return FirstMatch(&Is<T>, search, includeInactive).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> All(Search search, bool includeInactive) const {
        std::vector<Ref<T>> found;
        Visit(search, includeInactive, [&](const Ref<Component>& component) {
            if (Is<T>(component.Get())) {
                found.push_back(component.As<T>());
            }
            return true;
        });
        return found;
    }
    Ref<Component> FirstMatch(Test test, Search search, bool includeInactive) const;
    /// Stops, and answers false, when `visit` does.
    bool Visit(Search search, bool includeInactive, const std::function<bool(const Ref<Component>&)>& visit) const;

    std::vector<Ref<SceneObject>>& Siblings() const;
    void AdoptDescendants(QObject* item);
    void AttachDeclaredComponents();
    void RefreshActivity();
    void UpdateActivityFlags();
    void RefreshComponents();
    void RunDestroyCallbacks();
    void Release();

    QString _name;
    SceneObject* _parent = nullptr;
    std::vector<Ref<SceneObject>> _children;
    std::vector<Ref<Component>> _components;
    std::vector<QmlObject> _declaredComponents;
    std::optional<CancellationSource> _destroySource;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _ownsItem = false;
    bool _keptOnLoad = false;
    bool _destroying = false;
};

} // namespace Taleon

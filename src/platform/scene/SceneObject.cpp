/*
 * Keeps the tree of scene objects that mirrors the QML items, and runs the life of their
 * components. Lists of Refs, one per parent and one for the roots, keep objects alive, while the
 * pointer to the parent is a plain one. Adoption builds the whole subtree before it attaches
 * components and settles activity. Destruction also takes two passes: callbacks run over the
 * intact subtree first, then the objects let go of their items. Component code can run in the
 * middle of these steps, hence the extra Refs and copied lists.
 */
#include "platform/scene/SceneObject.h"

#include "platform/async/FrameClock.h"
#include "platform/quick/NodeItem.h"
#include "platform/quick/Stage.h"

namespace Taleon {

namespace {

std::vector<Ref<SceneObject>>& RootObjects() {
    static std::vector<Ref<SceneObject>> roots;
    return roots;
}

QQuickItem* ContentItemOf(const Ref<SceneObject>& parent) {
    // Without a parent, the item hangs below the stage's limbo item, which Scene::Raycast skips.
    return parent ? parent->Item()->ContentItem() : Stage::Get().Limbo();
}

// Goes depth first and skips inactive branches whole. A match deep below an earlier sibling
// therefore wins over a later sibling itself.
Ref<SceneObject> FindActive(const std::vector<Ref<SceneObject>>& objects, const QString& name) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object->IsActiveSelf()) {
            continue;
        }
        if (const Ref<SceneObject> found = object->Name() == name ? object : FindActive(object->Children(), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

SceneObject::SceneObject(NodeItem* item, QString name) : _name(std::move(name)), _activeSelf(item->IsActive()) {
    _item = item;
    // A plain back pointer, which Release clears before this object can go away.
    item->Owner = this;
}

Ref<SceneObject> SceneObject::Create(const QString& name, const Ref<SceneObject>& parent) {
    auto* item = new NodeItem(ContentItemOf(parent));
    item->setSize({100, 100});
    const Ref<SceneObject> object = Adopt(item, name, parent);
    item->SetSizeDelta({100, 100});
    return object;
}

Ref<SceneObject> SceneObject::Adopt(NodeItem* root, const QString& name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = New<SceneObject>(root, name);
    object->_ownsItem = true;
    object->_parent = parent ? parent.Get() : nullptr;
    // Siblings picks its list by _parent, so the parent has to be set before this.
    object->Siblings().push_back(object);
    // The QObject parent decides who deletes the item, the home where it is shown. Kept apart, the
    // item does not go when the parent's item is deleted as a QObject.
    root->setParent(Stage::Get().Limbo());
    root->PlaceByDefault();
    root->SetHome(ContentItemOf(parent));
    object->AdoptDescendants(root);
    try {
        // Everything is in place before the first component wakes.
        object->AttachDeclaredComponents();
    } catch (...) {
        // One failing component takes the whole half-built tree down, so the caller gets the
        // exception and no leftover object.
        object->DestroyImmediate();
        throw;
    }
    object->RefreshActivity();
    return object;
}

// Turns named nodes into child objects and walks through everything else on behalf of this object.
// A named label inside a plain Row inside a button thus becomes a direct child of the button.
// Declarations of components are only collected here.
void SceneObject::AdoptDescendants(QObject* item) {
    for (QObject* child : item->children()) {
        if (!child->isQuickItemType() && child->property("declaresComponent").toBool()) {
            _declaredComponents.emplace_back(child);
        }
    }
    for (QQuickItem* child : static_cast<QQuickItem*>(item)->childItems()) {
        auto* node = qobject_cast<NodeItem*>(child);
        if (node && !node->Name.isEmpty()) {
            const Ref<SceneObject> object = New<SceneObject>(node, node->Name);
            object->_parent = this;
            _children.push_back(object);
            object->AdoptDescendants(node);
            continue;
        }
        // What an unnamed node declares is part of the decoration.
        const size_t declared = _declaredComponents.size();
        AdoptDescendants(child);
        if (node) {
            // Cuts off what the walk through this node added: with 2 declarations before and 3
            // after, the third is dropped. Named nodes found below it have lists of their own and
            // keep theirs.
            _declaredComponents.resize(declared);
        }
    }
}

void SceneObject::AttachDeclaredComponents() {
    // The list is emptied before the first component is created, so no declaration is attached
    // twice. An object's own components come before those of its children.
    for (const QmlObject& declaration : std::exchange(_declaredComponents, {})) {
        Attach(ComponentFactory::Create(declaration.Read<QString>("type")), declaration);
    }
    for (const Ref<SceneObject>& child : Children()) {
        child->AttachDeclaredComponents();
    }
}

Ref<SceneObject> SceneObject::Find(const QString& name) {
    return FindActive(RootObjects(), name);
}

std::vector<Ref<SceneObject>> SceneObject::Roots() {
    return RootObjects();
}

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : RootObjects();
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool keepWorldPosition) {
    if (IsDestroyed() || parent.Get() == _parent) {
        return;
    }
    // Erasing the object from its siblings may drop the last other Ref to it.
    const Ref<SceneObject> self = this;
    // IsChildOf counts the object itself, so making it its own parent throws too.
    if (parent && parent->IsChildOf(self)) {
        throw ArgumentException("'" + _name + "' cannot become its own descendant");
    }
    // World values have to be read before the move, as they depend on the old parents.
    const Vector2 worldPosition = keepWorldPosition ? WorldPosition() : Vector2();
    const Vector2 worldScale = keepWorldPosition ? WorldScale() : Vector2();
    const bool wasOnScreen = _parent != nullptr;

    // Siblings follows _parent: the removal must come before the parent changes and the insertion
    // after it. The object ends up last among its new siblings.
    std::erase(Siblings(), self);
    _parent = parent ? parent.Get() : nullptr;
    Siblings().push_back(self);
    // It may outlive the template that it came from.
    _ownsItem = true;
    Item()->setParent(Stage::Get().Limbo());
    Item()->SetHome(ContentItemOf(parent));

    // An object without a parent has no place on the screen that could be kept.
    if (keepWorldPosition && wasOnScreen && _parent) {
        if (const Vector2 now = WorldScale(); now.X > 0 && now.Y > 0) {
            // If the world scale was 2 and is 4 under the new parent, a local scale of 1 becomes
            // 0.5. A scale of zero cannot be corrected by a ratio and is left as it is.
            SetLocalScale(LocalScale() * Vector2(worldScale.X / now.X, worldScale.Y / now.Y));
        }
        SetWorldPosition(worldPosition);
    }
    RefreshActivity();
}

Ref<SceneObject> SceneObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw IndexOutOfRangeException(QString("'%1' has no child %2").arg(_name).arg(index));
    }
    return _children[index];
}

Ref<SceneObject> SceneObject::FindDescendant(const QString& name) const {
    for (const Ref<SceneObject>& child : _children) {
        if (const Ref<SceneObject> found = child->_name == name ? child : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

bool SceneObject::IsChildOf(const Ref<SceneObject>& ancestor) const {
    // Climbs to the root, so a null ancestor gives false.
    return ancestor.Get() == this || (_parent && _parent->IsChildOf(ancestor));
}

int SceneObject::SiblingIndex() const {
    // An object that is not in the list gives the list's length.
    return int(std::ranges::find(Siblings(), this, &Ref<SceneObject>::Get) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (_destroying) {
        return;
    }
    const Ref<SceneObject> self = this;
    auto& siblings = Siblings();
    std::erase(siblings, self);
    // The index counts the siblings without this object: in A, B, C, D, moving A to 2 gives B, C,
    // A, D. Values out of range go to the nearest end.
    const auto place = siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), self);

    // Qt stacks items only against others with the same parent item, and siblings here may sit in
    // different ones when decoration lies between.
    const auto sharesItemParent = [this](const Ref<SceneObject>& other) {
        return other->Item()->parentItem() == Item()->parentItem();
    };
    // The nearest following sibling in the same parent item settles the drawing order; if there is
    // none, the nearest preceding one does.
    if (const auto next = std::find_if(place + 1, siblings.end(), sharesItemParent); next != siblings.end()) {
        Item()->stackBefore((*next)->Item());
    } else if (const auto previous = std::find_if(std::reverse_iterator(place), siblings.rend(), sharesItemParent);
               previous != siblings.rend()) {
        Item()->stackAfter((*previous)->Item());
    }
}

void SceneObject::SetActive(bool active) {
    if (!_destroying) {
        _activeSelf = active;
        Item()->SetActive(active);
        RefreshActivity();
    }
}

void SceneObject::RefreshActivity() {
    // Nothing runs unless the effective state changes: switching on an object below an inactive
    // parent only records the wish.
    if (_activeInHierarchy != (_activeSelf && (!_parent || _parent->_activeInHierarchy))) {
        const Ref<SceneObject> keepAlive = this;
        // All flags of the subtree change before any component hears of it, so a component that
        // wakes sees its relatives in their new state.
        UpdateActivityFlags();
        RefreshComponents();
    }
}

void SceneObject::UpdateActivityFlags() {
    // Reads the parent's flag, so parents must be updated before their children.
    _activeInHierarchy = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    for (const Ref<SceneObject>& child : _children) {
        child->UpdateActivityFlags();
    }
}

void SceneObject::RefreshComponents() {
    // A copy, since a component attached during a refresh would invalidate the loop over the
    // member.
    for (const Ref<Component>& component : std::vector(_components)) {
        component->Refresh();
    }
    for (const Ref<SceneObject>& child : Children()) {
        child->RefreshComponents();
    }
}

float SceneObject::Alpha() const {
    return float(Item()->opacity());
}

void SceneObject::SetAlpha(float alpha) {
    Item()->setOpacity(alpha);
}

bool SceneObject::IsInteractable() const {
    return Item()->IsInteractable();
}

void SceneObject::SetInteractable(bool interactable) {
    View().Write("interactable", interactable);
}

bool SceneObject::BlocksRaycasts() const {
    // Being enabled governs the whole branch in Scene::Raycast, whereas BlocksInput concerns this
    // item alone. Qt reports false here as well when an item above is disabled.
    return Item()->isEnabled();
}

void SceneObject::SetBlocksRaycasts(bool blocks) {
    Item()->setEnabled(blocks);
}

bool SceneObject::IsRaycastTarget() const {
    return Item()->BlocksInput();
}

void SceneObject::SetRaycastTarget(bool target) {
    Item()->SetBlocksInput(target);
}

void SceneObject::SetClipsChildren(bool clips) {
    Item()->setClip(clips);
}

void SceneObject::Attach(const Ref<Component>& component, QmlObject settings) {
    component->_owner = this;
    component->_settings = std::move(settings);
    if (IsDestroyed()) {
        component->DestroyComponentImmediate();
        return;
    }
    // Listed before OnAttached, so searches made from there already find the component.
    _components.push_back(component);
    component->OnAttached();
    component->Refresh();
}

Ref<Component> SceneObject::FirstMatch(Test test, Search search, bool includeInactive) const {
    Ref<Component> found;
    Visit(search, includeInactive, [&](const Ref<Component>& component) {
        found = test(component.Get()) ? component : nullptr;
        // Returning false ends the visit, so the first match stays in `found`.
        return !found;
    });
    return found;
}

// Visits this object's components, then the parents or the children depth first, and returns false
// as soon as `visit` does. It walks the live lists, so `visit` must not attach or destroy
// anything.
bool SceneObject::Visit(Search search, bool includeInactive,
                        const std::function<bool(const Ref<Component>&)>& visit) const {
    if (!std::ranges::all_of(_components, visit)) {
        return false;
    }
    if (search == Search::UP) {
        return !_parent || _parent->Visit(search, includeInactive, visit);
    }
    return search == Search::SELF || std::ranges::all_of(_children, [&](const Ref<SceneObject>& child) {
               // The filter for inactive objects applies only on the way down, and not to the
               // object where the search starts.
               return (!includeInactive && !child->_activeSelf) || child->Visit(search, includeInactive, visit);
           });
}

void SceneObject::Destroy() {
    // The Ref keeps the object alive until the phase comes. If it is destroyed earlier,
    // DestroyImmediate finds _destroying set and returns.
    FrameClock::Add(FramePhase::DESTROY, [self = Ref(this)] {
        self->DestroyImmediate();
        return false;
    });
}

void SceneObject::DestroyImmediate() {
    if (_destroying) {
        return;
    }
    const Ref<SceneObject> self = this;
    RunDestroyCallbacks();
    // A callback may have destroyed a parent, which releases this object along with it.
    if (!IsDestroyed()) {
        std::erase(Siblings(), self);
        // The top of a destroyed subtree must delete its item even if that came with a template;
        // descendants that own no item leave theirs to it.
        _ownsItem = true;
        Release();
    }
}

CancellationToken SceneObject::DestroyToken() {
    if (_destroying) {
        return CancellationToken::Canceled();
    }
    // The source is made on first request and shared by later ones.
    return (_destroySource ? *_destroySource : _destroySource.emplace()).Token();
}

void SceneObject::RunDestroyCallbacks() {
    // Set first, so that a callback which destroys this object again returns at once and SetActive
    // has no more effect.
    _destroying = true;
    if (_destroySource) {
        _destroySource->Cancel();
    }
    for (const Ref<Component>& component : std::vector(_components)) {
        component->BeginDestruction();
    }
    for (const Ref<SceneObject>& child : Children()) {
        // An earlier callback may have moved this child to another parent or released it.
        if (child->_parent == this) {
            child->RunDestroyCallbacks();
        }
    }
}

void SceneObject::Release() {
    // Children first: a template's bindings must be gone before the item that it hangs on.
    for (const Ref<SceneObject>& child : std::exchange(_children, {})) {
        child->Release();
    }
    for (const Ref<Component>& component : std::exchange(_components, {})) {
        // Reaches components that were attached during the callbacks. The others get this call a
        // second time, so BeginDestruction has to allow for that.
        component->BeginDestruction();
        component->MarkDestroyed();
    }
    _destroying = true;
    _activeInHierarchy = false;
    _parent = nullptr;
    MarkDestroyed();

    // Fetched before the pointer is cleared, since Item gives the spare one afterwards. It is the
    // spare already if Qt has deleted the item, and the spare must be neither hidden nor deleted.
    NodeItem* item = Item();
    _item = nullptr;
    item->Owner = nullptr;
    if (item != Stage::Get().Spare() && (_ownsItem || item->Host())) {
        // Deletion waits for the event loop, so the item is hidden now to keep it out of frames
        // drawn before then.
        item->setVisible(false);
    }
    if (item != Stage::Get().Spare() && _ownsItem) {
        // Later: this may be running inside the item's own event handler.
        item->deleteLater();
    }
}

} // namespace Taleon

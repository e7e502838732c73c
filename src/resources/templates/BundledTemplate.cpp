/*
 * Turns a parsed tree of template nodes into live scene objects. Instantiate creates an inactive
 * root, and Build walks the tree parent first: it sets layout, images and components at once and
 * collects closures for whatever refers to other nodes. Those closures run when the whole tree
 * stands, and only then does the root take its own active flag. SpriteNames walks the same tree
 * beforehand, without creating anything, to gather the names under which sprites may be needed.
 */
#include "resources/templates/BundledTemplate.h"

#include "core/logging/LoggerFactory.h"
#include "platform/animation/Animator.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("BundledTemplate");

// Anchors must be empty or hold four numbers, which TemplateNode::Parse checks. Stretch wins over
// them, and an empty list leaves the object's own anchors.
void Place(const TemplateNode& node, SceneObject& object, const Ref<Sprite>& sprite) {
    const std::vector<float> anchors = node.Stretch ? std::vector<float>{0, 0, 1, 1} : node.Anchors;
    if (!anchors.empty()) {
        object.SetAnchors({anchors[0], anchors[1]}, {anchors[2], anchors[3]});
    }
    // Read back from the object, so this must follow SetAnchors and also covers a node without
    // anchors. With no Size, a 200 by 100 sprite on anchors 0.5, 0.5, 0.5, 0.5 gives 200 by 100;
    // with Stretch the anchors differ and the size delta is zero.
    const bool takesSpriteSize = sprite && object.AnchorMin() == object.AnchorMax();
    object.SetPivot(node.Pivot);
    object.SetSizeDelta(node.Size ? Vector2(*node.Size) : takesSpriteSize ? sprite->Size() : Vector2());
    object.SetAnchoredPosition(node.Position);
    object.SetLocalScale(node.Scale);
    object.SetRotation(node.Rotation);
    object.SetAlpha(node.Alpha);
    object.SetClipsChildren(node.Clip);
}

void AddImage(const TemplateImage& description, SceneObject& object, const Ref<Sprite>& sprite) {
    const Ref<Image> image = object.AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(description.PreserveAspect);
    image->SetSliced(sprite && sprite->Border() != Borders());
    // A colour that is not valid leaves the image with the one it already has.
    if (const QColor color = ParseColor(description.Color); color.isValid()) {
        image->SetColor(color);
    }
    if (Image::EffectNames().contains(description.Effect)) {
        image->SetEffect(description.Effect);
    } else if (!description.Effect.isEmpty()) {
        LOG->Warn("Unknown effect '" + description.Effect + "'");
    }
}

// X, Y, SCALEX and SCALEY read the other axis back from the object, so two tracks can drive one
// node without undoing each other. SCALE writes both axes, so the later of SCALE and SCALEX in the
// list wins. ACTIVE switches at one half: 0.5 shows the node and 0.4 hides it.
void Apply(TrackProperty property, float value, SceneObject& object) {
    switch (property) {
    case TrackProperty::X: return object.SetAnchoredPosition({value, object.AnchoredPosition().Y});
    case TrackProperty::Y: return object.SetAnchoredPosition({object.AnchoredPosition().X, value});
    case TrackProperty::ROTATION: return object.SetRotation(value);
    case TrackProperty::SCALE: return object.SetLocalScale({value, value});
    case TrackProperty::SCALEX: return object.SetLocalScale({value, object.LocalScale().Y});
    case TrackProperty::SCALEY: return object.SetLocalScale({object.LocalScale().X, value});
    case TrackProperty::ALPHA: return object.SetAlpha(value);
    case TrackProperty::ACTIVE: return object.SetActive(value >= 0.5F);
    }
}

// Targets are looked up once, here, and held weakly: a node destroyed later is skipped when
// sampling, and a running state keeps none alive. The closure owns copies of the tracks, so it
// does not depend on the description. An unknown target costs only its own track.
AnimatorState MakeState(const QString& name, const TemplateState& state, const Ref<SceneObject>& object) {
    std::vector<std::pair<TemplateTrack, WeakRef<SceneObject>>> tracks;
    for (const TemplateTrack& track : state.Tracks) {
        if (const Ref<SceneObject> target = ComponentData::FindNode(object, track.Target)) {
            tracks.emplace_back(track, target);
        } else {
            LOG->Warn("The state '" + name + "' animates the unknown node '" + track.Target + "'");
        }
    }
    const auto sample = [tracks](float seconds) {
        for (const auto& [track, target] : tracks) {
            if (target) {
                Apply(track.Property, track.ValueAt(seconds), *target.Lock());
            }
        }
    };
    return {.Name = name, .Length = state.Length, .Loop = state.Loop, .Next = state.Next, .Sample = sample};
}

void AddStates(const TemplateAnimator& description, Animator& animator) {
    std::vector<QString> names = description.States.Keys();
    // An animator starts in its first state.
    std::stable_partition(names.begin(), names.end(), [&](const QString& name) { return name == description.Default; });
    // For states idle, show, hide and the default show, the order is now show, idle, hide. A
    // default that matches no state leaves the order as it was.
    for (const QString& name : names) {
        animator.AddState(MakeState(name, description.States.At(name), animator.Owner()));
    }
}

} // namespace

// Gathers more than is needed, since a component's text may just as well be a path or a caption.
// Only the direct values of a component's fields are looked at, not texts nested deeper.
QSet<QString> BundledTemplate::SpriteNames(const TemplateNode& root) {
    QSet<QString> names;
    if (root.Image) {
        names << root.Image->Sprite;
    }
    for (const auto& [component, fields] : root.Components) {
        for (const JsonValue& value : fields) {
            if (value.is_string()) {
                names << JsonRules::FromValue<QString>(value);
            }
        }
    }
    for (const TemplateNode& child : root.Children) {
        names += SpriteNames(child);
    }
    return names;
}

Ref<SceneObject> BundledTemplate::Instantiate(const Ref<SceneObject>& parent) const {
    const Ref<SceneObject> root = SceneObject::Create(Name(), parent);
    // Keeps the components from waking while the tree is half built and their data is unread.
    root->SetActive(false);
    try {
        Wiring wiring;
        Build(*_root, root, wiring);
        for (const Action<>& wire : wiring) {
            wire();
        }
    } catch (...) {
        // The caller has not received the copy yet, so a failed build has to remove it here.
        root->DestroyImmediate();
        throw;
    }
    root->SetActive(_root->Active);
    return root;
}

// The closures put into `wiring` refer to `node` and its fields by reference. That holds because
// `_root` owns the nodes and Instantiate runs the closures before it returns.
void BundledTemplate::Build(const TemplateNode& node, const Ref<SceneObject>& object, Wiring& wiring) const {
    const Ref<Sprite> sprite = node.Image ? _sprites.value(node.Image->Sprite) : nullptr;
    Place(node, *object, sprite);
    if (node.Image) {
        AddImage(*node.Image, *object, sprite);
    }
    if (node.Animator) {
        // The animator is added now, but its states wait: their tracks may target children that
        // are created further down.
        wiring.emplace_back(
            [&node, animator = object->AddComponent<Animator>()] { AddStates(*node.Animator, *animator); });
    }
    for (const auto& [name, fields] : node.Components) {
        AddComponent(name, fields, object, wiring);
    }
    for (const TemplateNode& child : node.Children) {
        const Ref<SceneObject> childObject = SceneObject::Create(child.Name, object);
        childObject->SetActive(child.Active);
        Build(child, childObject, wiring);
    }
}

void BundledTemplate::AddComponent(const QString& name, const JsonValue& fields, const Ref<SceneObject>& object,
                                   Wiring& wiring) const {
    Ref<Component> component;
    try {
        component = ComponentFactory::Create(name);
    } catch (const ArgumentException&) {
        // Content may be newer than the program; the rest of the template still draws.
    }
    const auto bundled = component.As<IBundledComponent>();
    // Reached both for a name the factory does not know and for a known component that is no
    // IBundledComponent.
    if (!bundled) {
        LOG->Warn("The template '" + Name() + "' asks for the component '" + name + "', which bundles cannot carry");
        return;
    }
    object->Attach(component);
    wiring.emplace_back([this, &fields, bundled, object] { bundled->ReadData({fields, object, _sprites}); });
}

} // namespace Taleon

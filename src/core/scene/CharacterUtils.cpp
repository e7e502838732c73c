/*
 * Composes a character's look by switching named scene objects active or inactive. Most functions
 * end in `ShowItems`, which sets the state of every direct child of one container, so a call
 * replaces what was shown there and does not add to it. Containers such as "clothes" are looked up
 * among active objects only, so they must be active before their contents can be switched. The
 * `Has` functions change nothing and ask whether a layer has children.
 */
#include "core/scene/CharacterUtils.h"

#include "core/scene/SceneObjectExtensions.h"

namespace Taleon::CharacterUtils {
namespace {

using TransformExtensions::FindChildRecursive;

// The order has no effect, since `ShowItems` only tests whether a name is in the list. The
// spelling and case must equal the scene objects' names.
const QStringList GARMENTS{"underpants", "shirtBottom", "pants", "shirtTop", "bluse", "costume", "jacket"};

// Looks one level down and disregards the active state, so unlike `FindChildRecursive` it also
// finds a hidden layer.
Ref<SceneObject> DirectChild(const Ref<SceneObject>& parent, const QString& name) {
    const auto children = parent->Children();
    const auto found = std::ranges::find(children, name, [](const auto& child) { return child->Name(); });
    return found == children.end() ? nullptr : *found;
}

bool IsFilled(const Ref<SceneObject>& layer) {
    return layer && layer->ChildCount() > 0;
}

void ShowEveryChild(const Ref<SceneObject>& container) {
    for (const Ref<SceneObject>& child : container->Children()) {
        child->SetActive(true);
    }
}

void ShowInside(const Ref<SceneObject>& character, const QString& containerName, const QStringList& names) {
    // A container that is inactive, or lies below an inactive object, is not found, and then
    // nothing changes.
    if (const Ref<SceneObject> container = FindChildRecursive(character, containerName)) {
        ShowItems(container, names);
    }
}

void ShowOnly(const Ref<SceneObject>& character, const QString& containerName, const QStringList& names) {
    // Has to come first: it activates the container, which the search in `ShowInside` would
    // otherwise pass over. For `ShowRing`, this leaves only "clothes" active under the character,
    // and the next call leaves only "ring" active in it.
    ShowItems(character, {containerName});
    ShowInside(character, containerName, names);
}

} // namespace

void ShowAll(const Ref<SceneObject>& character) {
    ShowEveryChild(character);
    // Runs after the direct children were activated, so a "clothes" layer that was hidden can be
    // found. Layers inside "accessories" and "face" keep the state they had.
    if (const Ref<SceneObject> clothes = FindChildRecursive(character, "clothes")) {
        ShowEveryChild(clothes);
    }
}

void ShowItems(const Ref<SceneObject>& container, const QStringList& names) {
    for (const Ref<SceneObject>& child : container->Children()) {
        child->SetActive(names.contains(child->Name()));
    }
}

void ShowCharacterItem(const Ref<SceneObject>& character, const QStringList& names) {
    ShowItems(character, names);
}

void ShowClothesItem(const Ref<SceneObject>& character, const QStringList& names) {
    ShowInside(character, "clothes", names);
}

void ShowAccessoriesItem(const Ref<SceneObject>& character, const QStringList& names) {
    ShowInside(character, "accessories", names);
}

void ShowFaceItem(const Ref<SceneObject>& character, const QStringList& names) {
    ShowInside(character, "face", names);
}

void ShowDecorItem(const Ref<SceneObject>& character) {
    // Leaves the other layers as they are, so the decor joins what is already showing; `ShowDecor`
    // hides the rest instead.
    if (const Ref<SceneObject> decor = DirectChild(character, "decor")) {
        decor->SetActive(true);
    }
}

bool HasItem(const Ref<SceneObject>& container, const QString& name) {
    return IsFilled(DirectChild(container, name));
}

bool HasCharacterItem(const Ref<SceneObject>& character, const QString& name) {
    return HasItem(character, name);
}

bool HasClothesItem(const Ref<SceneObject>& character, const QString& name) {
    // While "clothes" is inactive the answer is false, whatever it holds. The item inside it may
    // itself be inactive, because `HasItem` does not look at that.
    const Ref<SceneObject> clothes = FindChildRecursive(character, "clothes");
    return clothes && HasItem(clothes, name);
}

bool HasGeneralItem(const Ref<SceneObject>& character, const QString& name) {
    // Only the first active match in depth-first order is judged, and the character itself is
    // tested before its descendants.
    return IsFilled(FindChildRecursive(character, name));
}

void ShowBody(const Ref<SceneObject>& character) {
    ShowItems(character, {"body"});
}

void ShowFace(const Ref<SceneObject>& character) {
    ShowOnly(character, "face", {"faceType"});
}

void ShowHairFront(const Ref<SceneObject>& character) {
    ShowItems(character, {"hairFront"});
}

void ShowHairBack(const Ref<SceneObject>& character) {
    ShowItems(character, {"hairBack"});
}

void ShowHairHatFront(const Ref<SceneObject>& character) {
    ShowItems(character, {"hairHatFront"});
}

void ShowHairHatBack(const Ref<SceneObject>& character) {
    ShowItems(character, {"hairHatBack"});
}

void ShowHat(const Ref<SceneObject>& character) {
    ShowItems(character, {"hat"});
}

void ShowHatBack(const Ref<SceneObject>& character) {
    ShowItems(character, {"hatBack"});
}

void ShowBagBack(const Ref<SceneObject>& character) {
    ShowItems(character, {"bagBack"});
}

void ShowBag(const Ref<SceneObject>& character) {
    // The front of the bag is a layer inside "clothes", while "bagBack" is a direct child of the
    // character, hence the different calls in `ShowBag` and `ShowBagBack`.
    ShowOnly(character, "clothes", {"bagFront"});
}

void ShowEarringBack(const Ref<SceneObject>& character) {
    ShowItems(character, {"earringBack"});
}

void ShowEarring(const Ref<SceneObject>& character) {
    ShowOnly(character, "accessories", {"earring"});
}

void ShowGlasses(const Ref<SceneObject>& character) {
    ShowOnly(character, "accessories", {"glasses"});
}

void ShowBracelet(const Ref<SceneObject>& character) {
    ShowOnly(character, "clothes", {"bracelet"});
}

void ShowRing(const Ref<SceneObject>& character) {
    ShowOnly(character, "clothes", {"ring"});
}

void ShowCoulomb(const Ref<SceneObject>& character) {
    ShowOnly(character, "clothes", {"coulomb"});
}

void ShowTattoo(const Ref<SceneObject>& character) {
    ShowOnly(character, "clothes", {"tattoo"});
}

void ShowDecor(const Ref<SceneObject>& character) {
    ShowItems(character, {"decor"});
}

void ShowHeroClothes(const Ref<SceneObject>& character) {
    ShowOnly(character, "clothes", GARMENTS);
}

void ShowSecondCharacterClothes(const Ref<SceneObject>& character) {
    // "clothes" must be in this list for the next call to find it. Direct children not named here,
    // such as "body" and "face", are hidden, and the contents of "accessories" stay as they were.
    ShowItems(character, {"clothes", "hat", "hatBack", "bagBack", "accessories", "earringBack", "decor", "bodyProp"});
    ShowClothesItem(character, GARMENTS + QStringList{"tattoo", "coulomb", "bracelet", "ring", "bagFront"});
}

} // namespace Taleon::CharacterUtils

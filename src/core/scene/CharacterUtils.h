#pragma once

#include "platform/base/Ref.h"

namespace Taleon {
class SceneObject;
} // namespace Taleon

/// Shows and hides the layers of a composed character, whose direct children are named after them.
/// "clothes", "accessories" and "face" hold layers of their own; a layer without children is empty.
namespace Taleon::CharacterUtils {

/// Every layer, and every layer inside "clothes".
void ShowAll(const Ref<SceneObject>& character);
/// Activates the container's children of these names and deactivates its others.
void ShowItems(const Ref<SceneObject>& container, const QStringList& names);
void ShowCharacterItem(const Ref<SceneObject>& character, const QStringList& names);
void ShowClothesItem(const Ref<SceneObject>& character, const QStringList& names);
void ShowAccessoriesItem(const Ref<SceneObject>& character, const QStringList& names);
void ShowFaceItem(const Ref<SceneObject>& character, const QStringList& names);
void ShowDecorItem(const Ref<SceneObject>& character);

bool HasItem(const Ref<SceneObject>& container, const QString& name);
bool HasCharacterItem(const Ref<SceneObject>& character, const QString& name);
bool HasClothesItem(const Ref<SceneObject>& character, const QString& name);
/// Looks at any depth.
bool HasGeneralItem(const Ref<SceneObject>& character, const QString& name);

/// Each of these leaves one thing visible, for a picture of it alone.
void ShowBody(const Ref<SceneObject>& character);
void ShowFace(const Ref<SceneObject>& character);
void ShowHairFront(const Ref<SceneObject>& character);
void ShowHairBack(const Ref<SceneObject>& character);
void ShowHairHatFront(const Ref<SceneObject>& character);
void ShowHairHatBack(const Ref<SceneObject>& character);
void ShowHat(const Ref<SceneObject>& character);
void ShowHatBack(const Ref<SceneObject>& character);
void ShowBagBack(const Ref<SceneObject>& character);
void ShowBag(const Ref<SceneObject>& character);
void ShowEarringBack(const Ref<SceneObject>& character);
void ShowEarring(const Ref<SceneObject>& character);
void ShowGlasses(const Ref<SceneObject>& character);
void ShowBracelet(const Ref<SceneObject>& character);
void ShowRing(const Ref<SceneObject>& character);
void ShowCoulomb(const Ref<SceneObject>& character);
void ShowTattoo(const Ref<SceneObject>& character);
void ShowDecor(const Ref<SceneObject>& character);
void ShowHeroClothes(const Ref<SceneObject>& character);
void ShowSecondCharacterClothes(const Ref<SceneObject>& character);

} // namespace Taleon::CharacterUtils

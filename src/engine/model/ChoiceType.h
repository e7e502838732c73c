#pragma once

#include <QString>

namespace Taleon {

enum class ChoiceType { TEXT, HAIR, CLOTHES, ITEM, BACKGROUND, ACTOR, HERO, ACCESSORIES, CHARACTER };

namespace ChoiceTypeExtensions {
/// "text", "hair" ... Both throw for a value outside the enumeration.
QString GetName(ChoiceType type);
int GetCode(ChoiceType type);

bool IsAssetType(ChoiceType type);
bool IsInventoryItem(ChoiceType type);
bool IsPentaChoicable(ChoiceType type);
bool IsHair(ChoiceType type);
bool IsCarouselChoicable(ChoiceType type);
bool HasAppearance(ChoiceType type);
bool HasActorName(ChoiceType type);
} // namespace ChoiceTypeExtensions

} // namespace Taleon

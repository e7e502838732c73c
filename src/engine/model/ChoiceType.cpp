/*
 * Answers questions about a choice type. The lookups of name and code share one table, indexed by
 * the enum value, and throw outside its range; the predicates are plain comparisons, some built on
 * others, and give false for such a value.
 */
#include "engine/model/ChoiceType.h"

#include "platform/base/Exception.h"

namespace Taleon::ChoiceTypeExtensions {
namespace {

using enum ChoiceType;

struct Identity {
    const char* Name;
    int Code;
};

// In enum order, since the value is the index. The code is a number of its own: CLOTHES has value
// 2 and code 3, so one cannot stand in for the other.
constexpr Identity IDENTITIES[] = {{"text", 0},  {"hair", 2}, {"clothes", 3},     {"item", 4},     {"background", 5},
                                   {"actor", 6}, {"hero", 7}, {"accessories", 8}, {"character", 9}};

const Identity& IdentityOf(ChoiceType type) {
    if (type < TEXT || type > CHARACTER) {
        throw ArgumentException("undefined choice type: " + QString::number(static_cast<int>(type)));
    }
    return IDENTITIES[static_cast<int>(type)];
}

} // namespace

QString GetName(ChoiceType type) {
    return QString::fromLatin1(IdentityOf(type).Name);
}

int GetCode(ChoiceType type) {
    return IdentityOf(type).Code;
}

bool IsAssetType(ChoiceType type) {
    return type == ITEM || type == BACKGROUND;
}

bool IsInventoryItem(ChoiceType type) {
    return IsHair(type) || type == CLOTHES || type == ACCESSORIES;
}

bool IsPentaChoicable(ChoiceType type) {
    return type == ITEM;
}

bool IsHair(ChoiceType type) {
    return type == HAIR || type == ACTOR;
}

bool IsCarouselChoicable(ChoiceType type) {
    return IsInventoryItem(type) || HasAppearance(type) || type == BACKGROUND;
}

bool HasAppearance(ChoiceType type) {
    return IsHair(type) || type == HERO || type == CHARACTER;
}

bool HasActorName(ChoiceType type) {
    return type == ACTOR || type == CHARACTER;
}

} // namespace Taleon::ChoiceTypeExtensions

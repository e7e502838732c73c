#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Members.h"

namespace Taleon {

enum class StoryAwardType { COINS, DIAMONDS, KEYS, CHOICEPASS, UNKNOWN, WARDROBE };
ENUM_TABLE(StoryAwardType, COINS, DIAMONDS, KEYS, CHOICEPASS, UNKNOWN, WARDROBE)

/// An award that a player won outside the chapters.
struct StoryAwardInfo {
    int PlayerId = 0;
    StoryAwardType AwardType = StoryAwardType::COINS;
    /// For a wardrobe prize, the JSON text of a `WardrobeAwardInfo`. Awards are told apart by these exact
    /// characters, so the text must never be written anew.
    QString AwardInfo;

    static constexpr auto FIELDS = Fields(FIELD(PlayerId), FIELD(AwardType), FIELD(AwardInfo));

    bool operator==(const StoryAwardInfo&) const = default;
};

/// A wardrobe prize of the fortune wheel: presets of one actor of one book.
struct WardrobeAwardInfo {
    /// The name of the award type.
    QString Type;
    /// The name of the prize's picture.
    QString Prerender;
    int BookId = 0;
    QString Actor;
    QStringList Appearances;
    QStringList Clothes;

    static constexpr auto FIELDS =
        Fields(FIELD(Type), FIELD(Prerender), FIELD(BookId), FIELD(Actor), FIELD(Appearances), FIELD(Clothes));
};

} // namespace Taleon

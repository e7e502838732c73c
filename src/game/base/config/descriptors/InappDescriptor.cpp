/*
 * Parses the packs on sale with their purchase conditions, and tests a player's measures against
 * those conditions. Unknown text is handled differently by field: a pack type falls back to
 * diamonds, a condition id throws while the pack is being configured, and a product type throws
 * only when BillingProductType is asked for.
 */
#include "game/base/config/descriptors/InappDescriptor.h"

#include "core/config/Configuration.h"
#include "core/util/StringExtensions.h"

namespace Taleon {

namespace {

// The smallest int marks an absent key, so that 0 and negative numbers remain usable as real
// bounds.
std::optional<int> ReadBound(const Configuration& config, const QString& key) {
    constexpr int ABSENT = std::numeric_limits<int>::min();
    const int bound = config.GetInt(key, ABSENT);
    return bound == ABSENT ? std::nullopt : std::optional(bound);
}

} // namespace

InappType InappTypeUtil::Parse(const QString& text) {
    if (text == KEYS_TYPE) {
        return InappType::KEYS;
    }
    if (text == VIP_TYPE) {
        return InappType::VIP;
    }
    if (text == DAILYPASS_TYPE) {
        return InappType::DAILYPASS;
    }
    return InappType::DIAMONDS;
}

void ConditionDescriptor::Configure(const Configuration& config) {
    Id = config.GetString("id", "");
    Eq = ReadBound(config, "eq");
    Min = ReadBound(config, "min");
    Max = ReadBound(config, "max");
    // The camel-case id is converted to match the enum's names, so "readChapters" finds
    // READ_CHAPTERS.
    const auto type = ParseEnum<ConditionType>(StringExtension::CamelCaseToUnderscore(Id));
    if (!type) {
        throw ArgumentException("Unknown purchase condition: " + Id);
    }
    Type = *type;
}

// An exact value overrides the range. A missing bound is replaced by the value itself, which makes
// its comparison true: with only Min = 5, 7 passes as 7 >= 5 and 7 <= 7, while 4 fails. With no
// bounds, each value matches.
bool ConditionDescriptor::Match(int value) const {
    if (Eq) {
        return value == *Eq;
    }
    return value >= Min.value_or(value) && value <= Max.value_or(value);
}

void InappDescriptor::Configure(const Configuration& config) {
    Id = config.GetString("id");
    Type = config.GetString("type");
    InappType = InappTypeUtil::Parse(config.GetString("inappType"));
    Tier = config.GetInt("tier");
    Diamonds = config.GetInt("diamonds");
    Keys = config.GetInt("keys");
    Discount = config.GetInt("discount");
    ImageId = config.GetInt("imageId");
    BestOffer = config.GetBoolean("bestOffer");
    for (const auto& condition : config.GetList<Ref<Configuration>>("conditions.condition")) {
        Conditions.emplace_back().Configure(*condition);
    }
}

BillingProductType InappDescriptor::BillingProductType() const {
    if (Type == "Consumable") {
        return BillingProductType::CONSUMABLE;
    }
    if (Type == "NonConsumable") {
        return BillingProductType::NON_CONSUMABLE;
    }
    if (Type == "Subscription") {
        return BillingProductType::SUBSCRIPTION;
    }
    throw ArgumentException("Invalid type: " + Type);
}

// Conditions on other measures are passed over, so a pack with none of this type matches. Several
// of the same type must all hold. To test a whole pack, the caller has to ask once for each
// measure.
bool InappDescriptor::MatchCondition(ConditionType type, int value) const {
    return std::ranges::all_of(Conditions, [&](const ConditionDescriptor& condition) {
        return condition.Type != type || condition.Match(value);
    });
}

} // namespace Taleon

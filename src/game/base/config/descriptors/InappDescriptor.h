#pragma once

#include "core/stats/BillingProductType.h"
#include "resources/descriptors/IConfigDescriptor.h"

namespace Taleon {

/// What a pack gives.
enum class InappType { DIAMONDS, KEYS, DAILYPASS, VIP };

namespace InappTypeUtil {

inline constexpr auto DIAMONDS_TYPE = "diamonds";
inline constexpr auto KEYS_TYPE = "keys";
inline constexpr auto VIP_TYPE = "vip";
inline constexpr auto DAILYPASS_TYPE = "dailyPass";

/// Case matters; whatever is unknown counts as diamonds.
InappType Parse(const QString& text);

} // namespace InappTypeUtil

/// What a purchase condition measures.
enum class ConditionType { PAYMENT_POINTS, READ_CHAPTERS, DAYS_SINCE_INSTALL };
ENUM_TABLE(ConditionType, PAYMENT_POINTS, READ_CHAPTERS, DAYS_SINCE_INSTALL)

/// A bound on one measure of the player. Its id names the measure in camel case; an unknown one throws
/// ArgumentException.
class ConditionDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;
    bool Match(int value) const;

    std::optional<int> Eq;
    std::optional<int> Min;
    std::optional<int> Max;
    ConditionType Type = ConditionType::PAYMENT_POINTS;
};

/// A pack that is sold for real money. Its id is the store's product id.
class InappDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;
    /// Throws ArgumentException when `Type` names no kind of product.
    Taleon::BillingProductType BillingProductType() const;
    bool MatchCondition(ConditionType type, int value) const;

    Taleon::InappType InappType = InappType::DIAMONDS;
    /// "Consumable", "NonConsumable" or "Subscription".
    QString Type;
    int Tier = 0;
    int Diamonds = 0;
    int Keys = 0;
    int ImageId = 0;
    int Discount = 0;
    bool BestOffer = false;
    std::vector<ConditionDescriptor> Conditions;
};

} // namespace Taleon

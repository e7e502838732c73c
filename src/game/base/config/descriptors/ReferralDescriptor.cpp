/*
 * Reads the invitation rules from under "referral" and hands each award's subtree to that award's
 * own Configure, which sees keys relative to it.
 */
#include "game/base/config/descriptors/ReferralDescriptor.h"

#include "core/config/Configuration.h"

namespace Taleon {

void ReferralAwardDescriptor::Configure(const Configuration& config) {
    Id = "";
    Diamonds = config.GetInt("diamonds");
    Limit = config.GetInt("limit");
}

void ReferralDescriptor::Configure(const Configuration& config) {
    Id = "";
    ChaptersCount = config.GetInt("referral.chaptersCount");
    DaysBeforeCode = config.GetInt("referral.daysBeforeCode");
    ChaptersAward.Configure(*config.GetConfiguration("referral.chaptersAward"));
    // The key and the field differ in name here: FirstChapterAward is filled from "installAward".
    FirstChapterAward.Configure(*config.GetConfiguration("referral.installAward"));
    PaymentAward.Configure(*config.GetConfiguration("referral.paymentAward"));
}

} // namespace Taleon

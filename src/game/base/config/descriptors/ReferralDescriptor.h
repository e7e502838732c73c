#pragma once

#include "resources/descriptors/IConfigDescriptor.h"

namespace Taleon {

/// One kind of award for an invited friend: its diamonds, and how often a player can earn it.
class ReferralAwardDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;

    int Diamonds = 0;
    int Limit = 0;
};

/// The server's rules for inviting friends. A table that lacks one of the three awards fails to configure.
class ReferralDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;

    /// How many chapters a friend reads for the chapters award.
    int ChaptersCount = 0;
    /// For how many days after registering a player may enter a friend's code.
    int DaysBeforeCode = 0;
    ReferralAwardDescriptor FirstChapterAward;
    ReferralAwardDescriptor ChaptersAward;
    ReferralAwardDescriptor PaymentAward;
};

} // namespace Taleon

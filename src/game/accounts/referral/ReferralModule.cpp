/*
 * Registers the services for referrals and links as singletons; ILinkedBook is an alias of
 * ReferralService, so its readers see the book id that a link stored there.
 */
#include "game/accounts/referral/ReferralModule.h"

#include "game/accounts/referral/ReferralService.h"
#include "game/accounts/referral/TaleonDeeplinks.h"

namespace Taleon {

void ReferralModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<ReferralService>();
    container.RegisterAlias<ILinkedBook, ReferralService>();
    container.RegisterSingleton<TaleonDeeplinksService>();
    container.RegisterSingleton<IDeeplinksTracking, TaleonDeeplinksListener>();
}

} // namespace Taleon

/*
 * Sends the profile's two reads and its one update as single requests that set no retry limit of
 * their own. The update carries the whole content and is marked to act once. Failures are not
 * logged here.
 */
#include "game/player/api/PlayerProfileEndpoint.h"

namespace Taleon {

Task<Ref<PlayerProfile>> PlayerProfileEndpoint::Get(AccountType accountType) {
    return Request<Ref<PlayerProfile>>(ApiRequest::Create("profile/get").AddParam("accountType", accountType).Build());
}

Task<Ref<PlayerProfileContent>> PlayerProfileEndpoint::LoadProfileContent() {
    return Request<Ref<PlayerProfileContent>>(ApiRequest::Create("profile/loadProfileContent").Build());
}

Task<> PlayerProfileEndpoint::UpdateProfileContent(const PlayerProfileContent& profileContent) {
    return Request(ApiRequest::Create("profile/updateProfileContent")
                       .AddParam("profileContent", profileContent)
                       .ActOnce()
                       .Build());
}

} // namespace Taleon

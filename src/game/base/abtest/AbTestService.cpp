/*
 * Fetches the player's test from the server; the stored descriptor stays empty until Init
 * succeeds, and a later Init replaces it.
 */
#include "game/base/abtest/AbTestService.h"

namespace Taleon {

Task<AbTestDescriptor> AbTestEndpoint::GetAbTestDescriptor() {
    return Request<AbTestDescriptor>(ApiRequest::Create("abTest/getAbTestDescriptor").Build());
}

void AbTestService::Describe(Injections<AbTestService>& d) {
    d.Inject(&AbTestService::_apiClient);
}

Task<> AbTestService::Init() {
    _abTestDescriptor = co_await _apiClient->AbTest()->GetAbTestDescriptor();
}

} // namespace Taleon

#pragma once

#include "game/ads/AdSettingsDescriptor.h"
#include "game/ads/providers/IAdService.h"
#include "game/base/api/GameEndpoint.h"

namespace Taleon {

/// Registers, fails and checks ad views on the game's server. It goes past the hub, so refused tokens are not repaired.
class AdEndpoint final : public Object, public IAdValidator {
public:
    static void Describe(Injections<AdEndpoint>& d);

    Task<> Create(QString viewId, QString adId, QString userId, AdType adType) override;
    Task<> Fail(QString viewId) override;
    /// Asks again while the server's answer is pending.
    Task<bool> Check(QString viewId) override;

private:
    Ref<ApiClient> _apiClient;
};

/// Fetches the server's ad switches and links.
class AdGeneralEndpoint final : public Object {
public:
    static void Describe(Injections<AdGeneralEndpoint>& d);

    Task<std::optional<AdSettingsDescriptor>> GetAdSettings();

private:
    IoCProvider<GameApiClient> _apiClient;
};

/// Has the server issue the id of one view of the game's own ad.
class AdDummyEndpoint final : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<int> GetRequestId();
};

} // namespace Taleon

#pragma once

#include "game/store/promo/PromoEndpoint.h"

namespace Taleon {

/// Redeems promo codes. A refused code is an answer, not a failure.
class PromoService : public Object {
public:
    static void Describe(Injections<PromoService>& d) { d.Inject(&PromoService::_api); }

    /// `key` as `PromoEndpoint::ApplyPromo` takes it.
    Task<Ref<PromoAwardResponse>> ApplyPromo(const QString& promocode, QString key = {}) {
        return _api->Promo()->ApplyPromo(promocode, std::move(key));
    }

private:
    Ref<GameApiClient> _api;
};

} // namespace Taleon

#pragma once

#include "game/store/promo/PromoEndpoint.h"

namespace Taleon {

/// Redeems promo codes. A refused code is an answer, not a failure.
class PromoService : public Object {
public:
    static void Describe(Injections<PromoService>& d) { d.Inject(&PromoService::_api); }

    Task<Ref<PromoAwardResponse>> ApplyPromo(const QString& promocode) { return _api->Promo()->ApplyPromo(promocode); }

private:
    Ref<GameApiClient> _api;
};

} // namespace Taleon

#include "editor/admin/promo/PromoService.h"

#include "editor/base/api/EditorApiClient.h"

namespace Taleon::Editor {
namespace {

QStringList Names(auto values) {
    QStringList names;
    for (const auto value : values) {
        names << EnumName(value);
    }
    return names;
}

} // namespace

QStringList PromoDistributionTypeUtils::GetNames() {
    return Names(EnumValues<PromoDistributionType>());
}

QStringList PromoCodeStateUtils::GetNames() {
    return Names(EnumValues<PromoCodeState>());
}

QStringList PromoCodeDateTypeUtils::GetNames() {
    return Names(EnumValues<PromoCodeDateType>());
}

Task<PromoResponse> PromoEndpoint::CreatePromo(PromoCode promo, int count) const {
    return Request<PromoResponse>(ApiRequest::Create("promo/create")
                                      .AddParam("limit", QString::number(promo.Limit))
                                      .AddParam("count", QString::number(count))
                                      .AddParam("promoType", QString::number(promo.PromoType))
                                      .AddParam("diamonds", QString::number(promo.Diamonds))
                                      .AddParam("keys", QString::number(promo.Keys))
                                      .AddParam("coins", QString::number(promo.Coins))
                                      .AddParam("vip", QString::number(promo.VipDays))
                                      .AddParam("awardInfo", promo.AwardInfo)
                                      .AddParam("promo", promo.Promo)
                                      .AddParam("finishDate", QString::number(promo.FinishDate))
                                      .Build());
}

Task<std::optional<PromoCode>> PromoEndpoint::SavePromo(PromoCode promo) const {
    return Request<std::optional<PromoCode>>(ApiRequest::Create("promo/edit")
                                                 .AddParam("promo", promo.Promo)
                                                 .AddParam("limit", QString::number(promo.Limit))
                                                 .AddParam("promoType", QString::number(promo.PromoType))
                                                 .AddParam("diamonds", QString::number(promo.Diamonds))
                                                 .AddParam("keys", QString::number(promo.Keys))
                                                 .AddParam("coins", QString::number(promo.Coins))
                                                 .AddParam("vip", QString::number(promo.VipDays))
                                                 .AddParam("awardInfo", promo.AwardInfo)
                                                 .AddParam("finishDate", QString::number(promo.FinishDate))
                                                 .Build());
}

Task<QList<PromoCode>> PromoEndpoint::GetPromoList() const {
    return Request<QList<PromoCode>>(ApiRequest::Create("promo/list").Build());
}

void PromoService::Describe(Injections<PromoService>& d) {
    d.Inject(&PromoService::_apiClient);
}

Task<PromoResponse> PromoService::CreatePromo(PromoCode promo, int count) {
    co_return co_await _apiClient->Promo()->CreatePromo(std::move(promo), count);
}

Task<std::optional<PromoCode>> PromoService::SavePromo(PromoCode promo) {
    co_return co_await _apiClient->Promo()->SavePromo(std::move(promo));
}

Task<QList<PromoCode>> PromoService::GetPromoList() {
    co_return co_await _apiClient->Promo()->GetPromoList();
}

void PromoModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<PromoService>();
}

} // namespace Taleon::Editor

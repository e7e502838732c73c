#include "api/Routes.h"
#include "game/Economy.h"

namespace Taleon::Standin {
namespace {

Json Settings(Call& call) {
    return call.Rules().AdSettings;
}

Json CreateView(Call& call) {
    call.Me().Ads.Views.emplace(call.Params.Text("viewId"), 0);
    return true;
}

Json FailView(Call& call) {
    call.Me().Ads.Views.erase(call.Params.Text("viewId"));
    return true;
}

/// The first checks are answered as pending, as if the ad network had yet to call back.
Json CheckView(Call& call) {
    auto& views = call.Me().Ads.Views;
    const auto view = views.find(call.Params.Text("viewId"));
    if (view != views.end() && view->second < call.Rules().AdPendingChecks) {
        ++view->second;
        return {{"delayTime", 1}};
    }
    return {{"data", view != views.end()}, {"delayTime", 0}};
}

Json IssueDummyRequest(Call& call) {
    return *call.Me().Ads.DummyRequests.insert(call.Me().NewRecordId()).first;
}

/// The caller's row of free diamonds.
struct DiamondRow {
    int AvailableCount = 0;
    /// Until a used-up row is full again.
    Seconds NextTime = 0;
    Seconds TimeBeforeAvailable = 0;

    STANDIN_RECORD(AvailableCount, NextTime, TimeBeforeAvailable)
};

DiamondRow CurrentRow(Call& call) {
    AdState& ads = call.Me().Ads;
    const Seconds waited = call.Now - ads.LastDiamondTime;
    if (waited >= call.Rules().AdDiamondRefillSec) {
        ads.DiamondViews = 0;
    }
    const int left = static_cast<int>(call.Descriptors().AdDiamonds.size()) - ads.DiamondViews;
    if (left <= 0) {
        return {.NextTime = call.Rules().AdDiamondRefillSec - waited};
    }
    return {.AvailableCount = left,
            .TimeBeforeAvailable = std::max<Seconds>(0, call.Rules().AdDiamondPauseSec - waited)};
}

/// A read changes nothing: a row that time has refilled is stored so by the next take.
Json GetRow(Call& call) {
    const AdState stored = call.Me().Ads;
    const DiamondRow row = CurrentRow(call);
    call.Me().Ads = stored;
    return row;
}

Json ActualAward(Call& call) {
    return call.Descriptors().AdDiamonds;
}

/// The pause between two views also keeps a resent request from paying twice.
Json TakeDiamonds(Call& call) {
    Player& me = call.Me();
    const DiamondRow row = CurrentRow(call);
    const bool due = row.AvailableCount > 0 && row.TimeBeforeAvailable == 0 && RedeemAdView(call);
    int award = 0;
    if (due) {
        award = call.Descriptors().AdDiamonds.at(static_cast<std::size_t>(me.Ads.DiamondViews++));
        me.Ads.LastDiamondTime = call.Now;
        Credit(me.DiamondCount, award);
    }
    return {{"award", award},
            {"success", due},
            {"playerDiamondCount", me.DiamondCount},
            {"adDiamondInfo", CurrentRow(call)}};
}

} // namespace

Routes AdRoutes() {
    return {
        {"adGeneral/adSettings", {Settings}},
        {"ad/create", Changing(CreateView)},
        {"ad/fail", Changing(FailView)},
        {"ad/check", Changing(CheckView)},
        {"adDummy/get", Changing(IssueDummyRequest)},
        {"adDiamond/get", {GetRow}},
        {"adDiamond/actualAward", {ActualAward}},
        {"adDiamond/takeAward", Changing(TakeDiamonds)},
    };
}

} // namespace Taleon::Standin

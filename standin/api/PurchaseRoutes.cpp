/*
 * Handles purchases, special offers and the VIP status with its daily award. A purchase is
 * validated first, and a valid one is recorded under its transaction id before its pack is
 * delivered, so the same transaction sent again is recognised and delivers nothing more. Delivery
 * credits the player, grants what the pack's kind calls for and updates task and referral counts.
 * The answer is built from the player's state after all this.
 */
#include "api/Routes.h"
#include "base/Database.h"
#include "game/Economy.h"

namespace Taleon::Standin {
namespace {

enum class Verdict { SUCCESS = 1, ALREADY_SUCCESS = 2, ERROR = 6, INVALID_TRANSACTION_ID = 7 };

/// A read changes nothing: the offers that have ended are left out of the answer.
Json RunningOffers(Call& call) {
    // Works on a copy, so ended offers stay in the player's record. An offer whose end time equals
    // Now has ended.
    std::vector<PlayerOffer> running = call.Me().Offers;
    std::erase_if(running, [&](const PlayerOffer& offer) { return offer.EndTime <= call.Now; });
    return running;
}

Json OfferDescriptors(Call& call) {
    return std::vector<OfferDescriptor>(call.Rules().Offers.begin(), call.Rules().Offers.end());
}

/// An offer is delivered even after its end: the money has been paid.
void Deliver(Call& call, const Pack& pack) {
    Player& me = call.Me();
    Credit(me.DiamondCount, pack.Diamonds);
    // Purchased diamonds are counted twice on purpose: in the balance, and in the separate count
    // of bought ones. Both must grow together; a pack of 100 adds 100 to each.
    Credit(me.BoughtDiamonds, pack.Diamonds);
    Credit(me.KeyCount, pack.Keys);
    Credit(me.PaymentPoints, pack.Tier);
    me.Donator = true;
    if (pack.Kind == "vip") {
        GrantVip(call, call.Descriptors().VipSec);
    } else if (pack.Kind == "dailyPass") {
        // Book 0 leaves the pass unbound, to be tied to a book later through
        // dailyPass/updateBookId.
        GrantDailyPass(call, 0, call.Rules().DailyPassSec);
    } else if (const OfferRule* offer = FindBy(call.Rules().Offers, &OfferRule::PackId, pack.Id)) {
        // Buying an offer's pack takes that offer off the player's list.
        std::erase_if(me.Offers, [&](const PlayerOffer& held) { return held.OfferId == offer->Id; });
    }
    if (pack.Diamonds > 0) {
        CountTask(call, TaskKind::BUY_DIAMONDS);
    }
    if (pack.Keys > 0) {
        CountTask(call, TaskKind::BUY_KEYS);
    }
    CountReferralPayment(call);
}

/// The web store is part of this server. The app stores are stand-ins in the client, whose receipts carry no signature.
bool IsPaid(const Call& call, const std::string& transactionId, const std::string& productId) {
    if (call.Params.Text("storeType") != "pyx") {
        return !call.Params.Text("receipt").empty();
    }
    // A web purchase needs a receipt held by this player under the same transaction id, and for
    // the same product.
    const WebReceipt* receipt = FindBy(call.Me().WebReceipts, &WebReceipt::PurchaseId, transactionId);
    return receipt && receipt->ProductId == productId;
}

Verdict Validate(Call& call) {
    const std::string productId = call.Params.Text("storeProductId");
    const std::string transactionId = call.Params.Text("transactionId");
    // Looked up before anything else is checked, so a repeated request gets ALREADY_SUCCESS
    // without its receipt being examined again. An id already recorded for another product is
    // refused as invalid.
    if (const auto credited = call.Db.Value("SELECT product FROM purchases WHERE id = ?", {transactionId})) {
        return *credited == productId ? Verdict::ALREADY_SUCCESS : Verdict::INVALID_TRANSACTION_ID;
    }
    if (transactionId.empty()) {
        return Verdict::INVALID_TRANSACTION_ID;
    }
    const Pack* pack = FindBy(call.Descriptors().Packs, &Pack::Id, productId);
    if (!pack || !IsPaid(call, transactionId, productId)) {
        return Verdict::ERROR;
    }
    // The id is recorded before delivery, and it is this row that the lookup above finds when the
    // request comes again.
    call.Db.Run("INSERT INTO purchases VALUES (?, ?, ?)", {transactionId, call.Me().Id, productId});
    Deliver(call, *pack);
    return Verdict::SUCCESS;
}

Json Buy(Call& call) {
    // Must run before the answer is put together, because it changes the balance and the offers
    // shown there.
    const Verdict verdict = Validate(call);
    return {{"player", call.Me().Card()}, {"playerOffers", RunningOffers(call)}, {"receiptValidationStatus", verdict}};
}

Json GetVip(Call& call) {
    return call.Me().Vip;
}

Json TakeVipAward(Call& call) {
    Player& me = call.Me();
    // AwardTime holds the moment from which the next award is due, not when the last was taken. If
    // it is taken at 1000 with 500 seconds until tomorrow, it becomes 1500: a request at 1400 gets
    // 0, and one at 1500 is paid if VIP still runs.
    const bool due = me.HasVip(call.Now) && me.Vip.AwardTime <= call.Now;
    const int award = due ? call.Descriptors().VipDailyAward : 0;
    if (due) {
        me.Vip.AwardTime = call.Now + call.UntilTomorrow();
        Credit(me.DiamondCount, award);
    }
    return {{"award", award}, {"success", due}, {"vip", me.Vip}};
}

} // namespace

Routes PurchaseRoutes() {
    return {
        {"purchase/buy", Changing(Buy)},
        {"offer/getPlayerOffers", {RunningOffers}},
        {"offer/getOfferDescriptors", {OfferDescriptors}},
        {"vip/get", {GetVip}},
        {"vip/takeAward", Changing(TakeVipAward)},
    };
}

} // namespace Taleon::Standin

#include "api/Routes.h"
#include "base/Text.h"

#include <sstream>

namespace Taleon::Standin {
namespace {

constexpr int CONSUMABLE = 1;
constexpr int PAID = 0;
constexpr int FAILED = 2;
constexpr int EXISTING_PURCHASE_PENDING = 1;

Player& NamedUser(Call& call) {
    return Require(call.Players.Find(call.Params.Int("userId")), "user");
}

/// The routes that a signed-in client calls may touch only the caller's own receipts.
Player& OwnUser(Call& call) {
    Player& user = NamedUser(call);
    if (user.Id != call.Me().Id) {
        throw ApiError(ErrorCode::ACCESS_DENIED, "another player's receipts");
    }
    return user;
}

Json ReceiptJson(const WebReceipt& receipt) {
    Json json = receipt;
    json["status"] = PAID;
    return json;
}

std::string NameOf(const Pack& pack) {
    return pack.Id.substr(pack.Id.rfind('.') + 1);
}

Json RetrieveProducts(Call& call) {
    const std::string currency = call.Params.Text("currencyCode");
    const auto tiers = call.Rules().Tiers.find(currency);
    if (tiers == call.Rules().Tiers.end()) {
        Form::Refuse("currencyCode");
    }
    Json products = Json::array();
    for (const Pack& pack : call.Descriptors().Packs) {
        const auto tier = tiers->second.find(std::to_string(pack.Tier));
        if (tier == tiers->second.end()) {
            continue;
        }
        std::ostringstream price;
        price << tier->second;
        products.push_back({{"productId", pack.Id},
                            {"productType", CONSUMABLE},
                            {"name", NameOf(pack)},
                            {"description", pack.Kind},
                            {"price", price.str() + " " + currency},
                            {"currencyCode", currency},
                            // Read back from its text, so that a whole price has no fraction digits.
                            {"localizedPrice", Json::parse(price.str())},
                            {"active", true}});
    }
    return products;
}

Json LoadActiveReceipts(Call& call) {
    Json receipts = Json::array();
    for (const WebReceipt& receipt : OwnUser(call).WebReceipts) {
        receipts.push_back(ReceiptJson(receipt));
    }
    return receipts;
}

/// A receipt's id starts with its player's, because completing it names no user. A product whose receipt is still
/// open is not charged again: a payment page that hung and went through after the reader had paid anew would
/// otherwise be a second payment for one purchase.
Json Pay(Call& call) {
    Player& user = NamedUser(call);
    const Pack& pack = Require(FindBy(call.Descriptors().Packs, &Pack::Id, call.Params.Text("productId")), "product");
    if (std::ranges::find(user.WebReceipts, pack.Id, &WebReceipt::ProductId) != user.WebReceipts.end()) {
        return {{"productId", pack.Id}, {"status", FAILED}, {"failureReason", EXISTING_PURCHASE_PENDING}};
    }
    user.WebReceipts.push_back({std::to_string(user.Id) + "-" + RandomSecret(), pack.Id});
    return ReceiptJson(user.WebReceipts.back());
}

/// Completing a receipt twice, after a lost answer, is no error.
Json CompleteReceipt(Call& call) {
    const std::string id = call.Params.Text("receiptId");
    Player& user = Require(call.Players.Find(ParseInt(id.substr(0, id.find('-'))).value_or(0)), "receipt");
    if (user.Id != call.Me().Id) {
        throw ApiError(ErrorCode::ACCESS_DENIED, "another player's receipt");
    }
    std::erase_if(user.WebReceipts, [&](const WebReceipt& receipt) { return receipt.PurchaseId == id; });
    return true;
}

} // namespace

Routes WebStoreRoutes() {
    return {
        {"pyx/retrieveProducts", {RetrieveProducts, Access::OPEN}},
        {"pyx/loadActiveReceipts", {LoadActiveReceipts, Access::PLAYER}},
        {"pyx/pay", Changing(Pay, Access::OPEN)},
        {"pyx/completeReceipt", Changing(CompleteReceipt)},
    };
}

} // namespace Taleon::Standin

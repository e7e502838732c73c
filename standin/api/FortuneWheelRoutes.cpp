/*
 * Runs the coin and the diamond wheel and hands over the wardrobe items won on them. A spin is
 * first paid for, or booked as the free one, and then drawn; a wardrobe slot leaves its items in
 * WardrobeChoices. TakeSelectedAward adds the one that the player picks to WardrobeAwards, and
 * CheckWardrobeAwards later turns it into products of its book. WardrobeAwards also decides which
 * slots are exhausted.
 */
#include "api/Routes.h"
#include "game/Economy.h"
#include "store/WheelTable.h"

#include <random>

namespace Taleon::Standin {
namespace {

enum class SpinStatus { SUCCESS, NO_DIAMONDS, NO_COINS };
enum class Payment { FREE, COINS, DIAMONDS };

struct WardrobeItem {
    int BookId = 0;
    std::string Actor;
    std::set<std::string> Appearances;
    std::set<std::string> Clothes;

    STANDIN_RECORD(BookId, Actor, Appearances, Clothes)
};

struct WardrobeProduct {
    std::string ProductId;
    std::string ProductItem;
    int ProductPrice = 0;
    std::string ActorName;
    bool AppearanceType = false;

    STANDIN_RECORD(ProductId, ProductItem, ProductPrice, ActorName, AppearanceType)
};

/// The client recognises a won item by its exact text within the slot's "info", which therefore has to be compact JSON.
/// A cleared slot has none, nor has one whose info is no list of items.
std::vector<std::string> ItemTexts(const WheelSlot& slot) {
    std::vector<std::string> texts;
    for (const Json& item : WheelTable::ItemsOf(slot.Info).value_or(Json::array())) {
        texts.push_back(ToText(item));
    }
    return texts;
}

// The comparison is by exact text, so an item edited in the slot's info counts as one not yet won.
bool HasWon(const Player& player, const std::string& item) {
    return std::ranges::count(player.WardrobeAwards, item) > 0;
}

// all_of holds for an empty list, so a wardrobe slot without items counts as exhausted too. Slots
// with other prizes never run out.
bool IsExhausted(const Player& player, const WheelSlot& slot) {
    return slot.AwardType == Prize::WARDROBE &&
           std::ranges::all_of(ItemTexts(slot), [&](const std::string& item) { return HasWon(player, item); });
}

Seconds UntilFreeSpin(const Call& call) {
    // A time that has passed gives 0, and 0 is what the callers take for a free spin being ready.
    return std::max<Seconds>(0, call.Me().NextFreeSpinTime - call.Now);
}

/// Every reader spins the wheel of their own interface language.
WheelDescriptor WheelOf(const Call& call) {
    return WheelTable(call.Db, call.Rules()).Of(call.Me().Lang);
}

Json GetSlots(Call& call) {
    // A copy made for this call, so the slots can be marked for this player alone.
    WheelDescriptor wheel = WheelOf(call);
    for (std::size_t i = 0; i < wheel.DiamondsSlots.size(); ++i) {
        if (IsExhausted(call.Me(), wheel.DiamondsSlots[i])) {
            wheel.TakedSlots += std::to_string(i);
        }
    }
    return {{"fortuneWheelDescriptor", wheel},
            {"freeSpin", UntilFreeSpin(call) == 0},
            {"timeBeforeNextReward", UntilFreeSpin(call)}};
}

std::size_t Draw(Player& player, const std::vector<WheelSlot>& slots) {
    // Scripted spins are used up one by one before chance has any say, and are not checked for
    // exhaustion.
    if (!player.ScriptedSpins.empty()) {
        const int slot = player.ScriptedSpins.front();
        player.ScriptedSpins.erase(player.ScriptedSpins.begin());
        return static_cast<std::size_t>(slot);
    }
    std::vector<double> weights;
    for (const WheelSlot& slot : slots) {
        // Weights are relative: 1 and 3 give chances of 25% and 75%. Zero gives an exhausted slot
        // no share in the draw.
        weights.push_back(IsExhausted(player, slot) ? 0 : slot.Weight);
    }
    std::random_device source;
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(source);
}

Json Win(Call& call, const std::vector<WheelSlot>& slots, Payment payment, int price) {
    const std::size_t index = Draw(call.Me(), slots);
    // at() throws for a scripted index outside the wheel; a negative one has become a huge number
    // by the cast in Draw.
    const WheelSlot& slot = slots.at(index);
    GrantPrize(call, slot.AwardType, slot.Count);
    if (slot.AwardType == Prize::WARDROBE) {
        // Replaces the choices of an earlier wardrobe win, whether or not one was picked.
        call.Me().WardrobeChoices = ItemTexts(slot);
    }
    CountTask(call, TaskKind::PLAY_FORTUNE);
    return {{"status", SpinStatus::SUCCESS},
            {"slot", {{"slot", index}, {"awardType", slot.AwardType}, {"count", slot.Count}, {"awardInfo", slot.Info}}},
            {"paymentType", payment},
            {"paymentCount", price},
            {"timeBeforeNextReward", UntilFreeSpin(call)}};
}

Json Refusal(const Call& call, SpinStatus status) {
    return {{"status", status}, {"timeBeforeNextReward", UntilFreeSpin(call)}};
}

Json SpinCoinWheel(Call& call, const WheelDescriptor& wheel) {
    Player& me = call.Me();
    if (UntilFreeSpin(call) == 0) {
        // Set before Win, whose answer already has to report the new waiting time.
        me.NextFreeSpinTime = call.Now + call.Rules().FreeSpinSec;
        return Win(call, wheel.CoinsSlots, Payment::FREE, 0);
    }
    if (me.CoinCount < wheel.CoinsWheelPrice) {
        return Refusal(call, SpinStatus::NO_COINS);
    }
    me.CoinCount -= wheel.CoinsWheelPrice;
    return Win(call, wheel.CoinsSlots, Payment::COINS, wheel.CoinsWheelPrice);
}

Json SpinDiamondWheel(Call& call, const WheelDescriptor& wheel) {
    if (call.Me().DiamondCount < wheel.DiamondsWheelPrice) {
        return Refusal(call, SpinStatus::NO_DIAMONDS);
    }
    SpendDiamonds(call, wheel.DiamondsWheelPrice);
    return Win(call, wheel.DiamondsSlots, Payment::DIAMONDS, wheel.DiamondsWheelPrice);
}

Json Spin(Call& call) {
    const bool diamondWheel = call.Params.IntBetween("fortuneWheelType", 0, 1) == 1;
    const WheelDescriptor wheel = WheelOf(call);
    return diamondWheel ? SpinDiamondWheel(call, wheel) : SpinCoinWheel(call, wheel);
}

Json GetAwards(Call& call) {
    Json awards = Json::array();
    for (const std::string& item : call.Me().WardrobeAwards) {
        awards.push_back({{"playerId", call.Me().Id}, {"awardType", Prize::WARDROBE}, {"awardInfo", item}});
    }
    return awards;
}

/// One win gives one item. Taking it blanks the others and keeps it, so that a resent request succeeds again.
Json TakeSelectedAward(Call& call) {
    Player& me = call.Me();
    std::vector<std::string>& choices = me.WardrobeChoices;
    const auto index = static_cast<std::size_t>(call.Params.IntBetween("selectAwardId", 0, INT32_MAX));
    if (index >= choices.size() || choices[index].empty()) {
        return false;
    }
    // A copy, because assign below overwrites the string that choices[index] refers to.
    const std::string item = choices[index];
    if (HasWon(me, item)) {
        // With choices A, B, C, taking B leaves only B between two blanks. Asking for B again
        // finds nothing but blanks beside it and succeeds; asking for A meets a blank and fails.
        // An item won on an earlier spin, with others still to choose from, is refused, and the
        // choice stays open.
        return std::ranges::all_of(choices,
                                   [&](const std::string& choice) { return choice.empty() || choice == item; });
    }
    me.WardrobeAwards.push_back(item);
    choices.assign(choices.size(), "");
    choices[index] = item;
    return true;
}

/// Turns won items into owned products, now that a chapter names the products that sell them.
Json CheckWardrobeAwards(Call& call) {
    const int bookId = call.NamedBook().Id;
    std::vector<WardrobeProduct> won;
    for (WardrobeProduct& product : call.Params.As<std::vector<WardrobeProduct>>("productsInfo")) {
        for (const std::string& text : call.Me().WardrobeAwards) {
            const auto item = Json::parse(text).get<WardrobeItem>();
            // These two fields are set from the won item, over whatever the client sent, before
            // the match is tested.
            product.ActorName = item.Actor;
            product.AppearanceType = item.Appearances.contains(product.ProductItem);
            if (item.BookId == bookId && (product.AppearanceType || item.Clothes.contains(product.ProductItem))) {
                GrantProduct(call, bookId, product.ProductId);
                won.push_back(product);
            }
        }
    }
    return won;
}

} // namespace

Routes FortuneWheelRoutes() {
    return {
        {"fortuneWheel/getSlots", {GetSlots}},
        {"fortuneWheel/spin", Changing(Spin)},
        {"storyAward/getAwards", {GetAwards}},
        {"storyAward/takeSelectedAward", Changing(TakeSelectedAward)},
        {"storyAward/checkTakedWardrobeAwards", Changing(CheckWardrobeAwards)},
    };
}

} // namespace Taleon::Standin

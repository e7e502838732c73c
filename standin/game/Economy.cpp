/*
 * Applies the rules for spending, granting and counting to the player in memory, with times
 * measured from the request's own moment. Spending checks the balance before it changes anything,
 * so a refusal leaves the player as it was, while currency gains go through one clamped addition.
 * Passes and offers are stored with their times, and whether they still hold is worked out when
 * somebody asks. The referral counters also change a second player, the friend who invited the
 * caller.
 */
#include "game/Economy.h"

#include "game/LiveOps.h"

#include <array>

namespace Taleon::Standin {
namespace {

// Fits an int, so the narrowing in Credit loses nothing.
constexpr std::int64_t MAX_BALANCE = 1'000'000'000;

// The limit falls when VIP ends, so a player may hold more keys than it; GrowFreeKeys then adds
// none and takes none away.
int FreeKeyLimit(const Call& call) {
    return call.Me().HasVip(call.Now) ? call.Descriptors().MaxFreeKeysForVip : call.Descriptors().MaxFreeKeys;
}

void EarnReferralAward(int& waiting, int& count, const ReferralAwardRule& rule) {
    // The award is added to an amount that waits on the inviter, not to the diamond balance. Once
    // the count reaches the limit, further friends earn nothing.
    if (count < rule.Limit) {
        ++count;
        Credit(waiting, rule.Diamonds);
    }
}

} // namespace

void Credit(int& balance, std::int64_t amount) {
    // The sum is made in 64 bits, so an int amount cannot wrap before the clamp: 999,999,990 plus
    // 20 gives 1,000,000,000. A negative amount stops at 0.
    balance = static_cast<int>(std::clamp<std::int64_t>(balance + amount, 0, MAX_BALANCE));
}

void SpendKeys(Call& call, int count) {
    Player& me = call.Me();
    if (me.KeyCount < count) {
        throw ApiError(ErrorCode::NOT_ENOUGH_KEYS, "not enough keys");
    }
    // No key grows while the balance is full, so the wait for the next one starts now.
    if (me.KeyCount >= FreeKeyLimit(call)) {
        me.LastFreeKeyTime = call.Now;
    }
    me.KeyCount -= count;
}

int SpendDiamonds(Call& call, int count) {
    Player& me = call.Me();
    if (me.DiamondCount < count) {
        throw ApiError(ErrorCode::NOT_ENOUGH_DIAMONDS, "not enough diamonds");
    }
    me.DiamondCount -= count;
    // Diamonds that were not bought go first. With 10 diamonds, 6 of them bought, spending 7
    // leaves 3, so 3 bought ones were used and 3 remain; spending 4 would use none. The count must
    // not be negative, as std::clamp needs its bounds in order.
    const int bought = std::clamp(me.BoughtDiamonds - me.DiamondCount, 0, count);
    me.BoughtDiamonds = std::min(me.BoughtDiamonds, me.DiamondCount);
    return bought;
}

void GrowFreeKeys(Call& call) {
    Player& me = call.Me();
    const Seconds delay = call.Descriptors().FreeKeySec;
    // Only whole delays count, and the delay must not be 0. With a delay of 3600, a limit of 5 and
    // 3 keys, 4000 seconds give one key, and the time moves on by 3600, so the other 400 count
    // towards the next.
    const Seconds due = std::max<Seconds>(0, (call.Now - me.LastFreeKeyTime) / delay);
    const int room = std::max(0, FreeKeyLimit(call) - me.KeyCount);
    Credit(me.KeyCount, std::min<Seconds>(due, room));
    // When the keys fill up, the surplus time is dropped; otherwise it would pay out at once after
    // the next spending.
    me.LastFreeKeyTime = due >= room ? call.Now : me.LastFreeKeyTime + due * delay;
}

void GrantPrize(Call& call, Prize prize, int count) {
    switch (prize) {
    case Prize::COINS: Credit(call.Me().CoinCount, count); break;
    case Prize::DIAMONDS: Credit(call.Me().DiamondCount, count); break;
    case Prize::KEYS: Credit(call.Me().KeyCount, count); break;
    // Gives one universal pass whatever the count.
    case Prize::CHOICEPASS: GrantChoicePass(call, 0); break;
    case Prize::UNKNOWN:
    case Prize::WARDROBE: break;
    }
}

ChoicePass GrantChoicePass(Call& call, int bookId) {
    Player& me = call.Me();
    me.ChoicePasses.push_back(
        {.Id = me.NewRecordId(), .PlayerId = me.Id, .Type = bookId == 0 ? 0 : 1, .BookId = bookId});
    return me.ChoicePasses.back();
}

void GrantDailyPass(Call& call, int bookId, Seconds shelfLife) {
    Player& me = call.Me();
    // New passes go to the end, an order that FindDailyPass relies on. The activation time stays
    // unset, so the pass waits.
    me.DailyPasses.push_back(
        {.Id = me.NewRecordId(), .BookId = bookId, .CreationTime = call.Now, .ShelfLife = shelfLife});
}

void GrantVip(Call& call, Seconds duration) {
    VipPeriod& vip = call.Me().Vip;
    // A running period is extended and a lapsed one starts from now: 7 days granted with 2 left
    // make 9, and after a lapse 7.
    if (!call.Me().HasVip(call.Now)) {
        vip = {.AwardTime = call.Now, .FinishTime = call.Now};
    }
    vip.FinishTime += duration;
}

void GrantOffer(Call& call, const OfferRule& offer) {
    Player& me = call.Me();
    // A player holds one entry for each offer, so granting it again replaces the old entry and its
    // end time.
    std::erase_if(me.Offers, [&](const PlayerOffer& held) { return held.OfferId == offer.Id; });
    me.Offers.push_back({.Id = me.NewRecordId(),
                         .OfferId = offer.Id,
                         .PlayerId = me.Id,
                         .StartTime = call.Now,
                         .EndTime = call.Now + offer.DurationInSec,
                         .Type = offer.Type,
                         .Name = offer.Name});
}

void GrantProduct(Call& call, int bookId, const std::string& name) {
    Player& me = call.Me();
    if (std::ranges::none_of(me.Products,
                             [&](const Product& owned) { return owned.BookId == bookId && owned.Name == name; })) {
        me.Products.push_back({me.NewRecordId(), me.Id, bookId, name});
    }
}

Seconds TimeLeft(const Call& call, const DailyPass& pass) {
    // An activation time of 0 means not yet activated. A pass activated at 1000 with a shelf life
    // of 600 has 400 left at 1200; before activation the rules' keeping time counts from the grant
    // instead.
    const Seconds end = pass.ActivationTime != 0 ? pass.ActivationTime + pass.ShelfLife
                                                 : pass.CreationTime + call.Rules().DailyPassKeepsSec;
    return std::max<Seconds>(0, end - call.Now);
}

DailyPass* FindDailyPass(Call& call, int bookId) {
    // Passes are used in the order of their grants, so a running one comes before those that wait.
    for (DailyPass& pass : call.Me().DailyPasses) {
        if (pass.BookId == bookId && TimeLeft(call, pass) > 0) {
            // This points into the caller's own list, so do not hold it across a grant, which may
            // move the passes.
            return &pass;
        }
    }
    return nullptr;
}

bool IsRunning(const Call& call, const BookOffer& offer) {
    // The end is exclusive, so an offer that starts when another ends does not overlap it.
    return offer.StartDate <= call.Now && call.Now < offer.EndDate;
}

std::optional<BookOffer> FindBookOffer(const Call& call, int bookId, BookOfferType type,
                                       BookOfferChoiceType choiceType) {
    std::optional<BookOffer> best;
    for (const BookOffer& offer : AllBookOffers(call)) {
        // An offer without a list of books covers every book.
        const bool coversBook = offer.Books.empty() || std::ranges::count(offer.Books, bookId) > 0;
        const bool coversChoice = choiceType == BookOfferChoiceType::ALL ||
                                  offer.ChoiceType == BookOfferChoiceType::ALL || offer.ChoiceType == choiceType;
        if (offer.OfferType == type && coversBook && coversChoice && IsRunning(call, offer) &&
            (!best || offer.Percent > best->Percent)) {
            best = offer;
        }
    }
    return best;
}

std::string NameOf(TaskKind kind) {
    // The names must stand in the order of the enum's values. They are also the keys of the stored
    // counts, so renaming one parts it from the progress already made.
    constexpr std::array NAMES = {"READ_EPISODE", "WATCH_AD",     "NORMAL_CHOICE", "DIAMOND_CHOICE",
                                  "READ_STORY",   "BUY_DIAMONDS", "BUY_KEYS",      "PLAY_FORTUNE"};
    return NAMES.at(static_cast<std::size_t>(kind));
}

TaskDay& TodaysTasks(Call& call) {
    TaskDay& tasks = call.Me().Tasks;
    // The reset happens on first use in a new day, so read and count tasks through here, not from
    // the player directly.
    if (tasks.Day != call.Today()) {
        tasks = TaskDay();
        tasks.Day = call.Today();
    }
    return tasks;
}

void CountTask(Call& call, TaskKind kind) {
    Credit(TodaysTasks(call).Counts[NameOf(kind)], 1);
}

void CountReferralChapter(Call& call) {
    Player* inviter = call.Players.Find(call.Me().Referral.FriendId);
    if (!inviter) {
        return;
    }
    PlayerReferral& referral = inviter->Referral;
    // The count passes each number once, so each award is earned once for a friend. The two checks
    // are separate because both hold when the rule asks for a single chapter.
    const int chapters = ++call.Me().Invited.Chapters;
    if (chapters == 1) {
        EarnReferralAward(referral.InstallAward, referral.InstallAwardsCount, call.Descriptors().InstallAward);
    }
    if (chapters == call.Descriptors().ReferralChapters) {
        EarnReferralAward(referral.ChaptersAward, referral.ChaptersAwardsCount, call.Descriptors().ChaptersAward);
    }
}

void CountReferralPayment(Call& call) {
    Player* inviter = call.Players.Find(call.Me().Referral.FriendId);
    // The flag is set only when there is an inviter, and its old value decides, so only the first
    // payment counts.
    if (inviter && !std::exchange(call.Me().Invited.Paid, true)) {
        EarnReferralAward(inviter->Referral.PaymentAward, inviter->Referral.PaymentAwardsCount,
                          call.Descriptors().PaymentAward);
    }
}

bool RedeemAdView(Call& call) {
    const int requestId = call.Params.Int("adRequestId");
    // For a network's ad the client sends the player's id.
    return call.Params.Bool("dummy") ? call.Me().Ads.DummyRequests.erase(requestId) > 0 : requestId == call.Me().Id;
}

} // namespace Taleon::Standin

/*
 * Runs the gift calendar: a weekly row of 7 places and a monthly row of 28, both read from the
 * same count of gifts taken. Taking the day's gifts raises that count by one and stores the day,
 * and the places in both rows are worked out from these two fields.
 */
#include "api/Routes.h"
#include "game/Economy.h"

#include <chrono>

namespace Taleon::Standin {
namespace {

constexpr int WEEK_DAYS = 7;
constexpr int MONTH_DAYS = 28;
constexpr int VIP_FACTOR = 2;

bool TookToday(const Call& call) {
    return call.Me().LastGiftDay == call.Today();
}

bool CanTake(const Call& call) {
    return call.Rules().Gifts.Enabled && !TookToday(call);
}

/// Today's place in a row, from 1. The calendar moves on with each gift taken, so a missed day loses nothing.
int DayInRow(const Call& call, int length) {
    // After 7 gifts the next day is place 7 % 7 + 1 = 1. Once that gift is taken the count is 8,
    // and the subtraction keeps the place at 1 until the day ends.
    return (call.Me().GiftsTaken - (TookToday(call) ? 1 : 0)) % length + 1;
}

unsigned CurrentMonth(const Call& call) {
    // Today is read as days since 1970-01-01: day 31 is 1 February, so the month is 2.
    return static_cast<unsigned>(
        std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(call.Today()))).month());
}

Json GetCalendar(Call& call) {
    const GiftRules& rules = call.Rules().Gifts;
    return {{"canTake", CanTake(call)},
            {"twiceMonthRewardForVip", rules.TwiceMonthRewardForVip},
            {"currentWeekDay", DayInRow(call, WEEK_DAYS)},
            {"currentMonthDay", DayInRow(call, MONTH_DAYS)},
            {"currentMonth", CurrentMonth(call)},
            {"dailyRewards", rules.Week},
            {"weeklyRewards", rules.Month}};
}

Json GetTimeBeforeNext(Call& call) {
    return {{"available", call.Rules().Gifts.Enabled},
            {"timeBeforeNextReward", TookToday(call) ? call.UntilTomorrow() : 0}};
}

std::vector<Gift> TodaysGifts(const Call& call) {
    const GiftRules& rules = call.Rules().Gifts;
    const bool vip = call.Me().HasVip(call.Now);
    std::vector<Gift> gifts;
    const auto add = [&](const Gift* gift, bool doubled) {
        if (gift) {
            // Doubles the copy in the list, so the rules keep their own count.
            gifts.emplace_back(*gift).Count *= doubled ? VIP_FACTOR : 1;
        }
    };
    add(FindBy(rules.Week, &Gift::Day, DayInRow(call, WEEK_DAYS)), vip);
    add(FindBy(rules.Month, &Gift::Day, DayInRow(call, MONTH_DAYS)), vip && rules.TwiceMonthRewardForVip);
    return gifts;
}

Prize PrizeOf(GiftKind kind) {
    return kind == GiftKind::DIAMONDS ? Prize::DIAMONDS : kind == GiftKind::KEYS ? Prize::KEYS : Prize::COINS;
}

Json Take(Call& call) {
    if (!CanTake(call)) {
        return {{"rewards", Json::array()}, {"success", false}};
    }
    const std::vector<Gift> gifts = TodaysGifts(call);
    for (const Gift& gift : gifts) {
        GrantPrize(call, PrizeOf(gift.DailyRewardType), gift.Count);
    }
    // The two fields change together: with only one of them updated, DayInRow would be off by one
    // place.
    ++call.Me().GiftsTaken;
    call.Me().LastGiftDay = call.Today();
    return {{"rewards", gifts}, {"success", true}};
}

} // namespace

Routes DailyRewardRoutes() {
    return {
        {"dailyReward/getDailyReward", {GetCalendar}},
        {"dailyReward/getTimeBeforeNextReward", {GetTimeBeforeNext}},
        {"dailyReward/takeDailyReward", Changing(Take)},
    };
}

} // namespace Taleon::Standin

#pragma once

#include "game/Call.h"

// The rules that several paths share. All of them act on the caller.
namespace Taleon::Standin {

/// Changes a balance, which stays between 0 and a billion.
void Credit(int& balance, std::int64_t amount);

/// Refuses the request when the balance is too low.
void SpendKeys(Call& call, int count);

/// Refuses the request when the balance is too low. Returns how many of the diamonds had been bought for money.
int SpendDiamonds(Call& call, int count);

/// Adds the keys that have grown back since the last one.
void GrowFreeKeys(Call& call);

/// Pays currency or a choice pass.
void GrantPrize(Call& call, Prize prize, int count);

/// Book 0 gives a universal pass.
ChoicePass GrantChoicePass(Call& call, int bookId);
void GrantDailyPass(Call& call, int bookId, Seconds shelfLife);
void GrantVip(Call& call, Seconds duration);

/// Starts the offer anew.
void GrantOffer(Call& call, const OfferRule& offer);

/// Does nothing when the product is owned already.
void GrantProduct(Call& call, int bookId, const std::string& name);

/// The seconds for which a pass still gives free reading or, before its activation, can be activated.
Seconds TimeLeft(const Call& call, const DailyPass& pass);

/// The pass that covers the book, or null.
DailyPass* FindDailyPass(Call& call, int bookId);

bool IsRunning(const Call& call, const BookOffer& offer);

/// The best running discount for a book, or null.
std::optional<BookOffer> FindBookOffer(const Call& call, int bookId, BookOfferType type,
                                       BookOfferChoiceType choiceType = BookOfferChoiceType::ALL);

/// The member name, such as "READ_EPISODE".
std::string NameOf(TaskKind kind);

/// Today's progress; yesterday's is dropped.
TaskDay& TodaysTasks(Call& call);
void CountTask(Call& call, TaskKind kind);

/// Earn awards for the friend whose code the caller entered.
void CountReferralChapter(Call& call);
void CountReferralPayment(Call& call);

/// Whether "adRequestId" and "dummy" stand for a watched ad. The id of a dummy ad counts once.
bool RedeemAdView(Call& call);

} // namespace Taleon::Standin

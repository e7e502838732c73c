/*
 * Lets a player enter another player's code once and collect the diamonds waiting in their
 * referral record. A code is turned into its owner, and Join checks the pair before it stores the
 * owner's id. The handlers build their answer through Get after any change, so the client sees the
 * new state.
 */
#include "api/Routes.h"
#include "base/Text.h"
#include "game/Economy.h"

namespace Taleon::Standin {
namespace {

enum class CodeStatus { OK = 0, NOT_FOUND = 1, REG_TIME_AFTER = 2, ALREADY_ADDED = 3, TOO_LATE = 5 };

/// A player's code is this prefix and their id.
constexpr std::string_view CODE_PREFIX = "TALE";

Json Get(Call& call) {
    Json referral = call.Me().Referral;
    referral["code"] = std::string(CODE_PREFIX) + std::to_string(call.Me().Id);
    return referral;
}

const Player* OwnerOfCode(Call& call, const std::string& code) {
    // Tested first, because substr throws for a text shorter than the prefix; "tale42" looks up
    // player 42.
    if (!Lower(code).starts_with(Lower(std::string(CODE_PREFIX)))) {
        return nullptr;
    }
    return call.Players.Find(ParseInt(code.substr(CODE_PREFIX.size())).value_or(0));
}

CodeStatus Join(Call& call, const Player* inviter) {
    Player& me = call.Me();
    if (me.Referral.FriendId != 0) {
        return CodeStatus::ALREADY_ADDED;
    }
    if (!inviter || inviter == &me) {
        return CodeStatus::NOT_FOUND;
    }
    // Whole days count: with ReferralDays at 3, a code still works at 3 days and 23 hours.
    if ((call.Now - me.RegDate) / DAY > call.Descriptors().ReferralDays) {
        return CodeStatus::TOO_LATE;
    }
    // Ids are given in the order of registration.
    if (inviter->Id > me.Id) {
        // Player 5 cannot enter TALE7, so two players cannot name each other.
        return CodeStatus::REG_TIME_AFTER;
    }
    me.Referral.FriendId = inviter->Id;
    return CodeStatus::OK;
}

Json ApplyCode(Call& call) {
    const CodeStatus status = Join(call, OwnerOfCode(call, Trimmed(call.Params.Text("code"))));
    return {{"referral", Get(call)}, {"status", status}};
}

template <int PlayerReferral::* Waiting>
Json TakeAward(Call& call) {
    // Emptied in the same step as it is read, so a repeated request is granted 0.
    const int award = std::exchange(call.Me().Referral.*Waiting, 0);
    GrantPrize(call, Prize::DIAMONDS, award);
    return {{"referral", Get(call)}, {"award", award}};
}

} // namespace

Routes ReferralRoutes() {
    return {
        {"referral/get", {Get}},
        {"referral/code", Changing(ApplyCode)},
        {"referral/firstChapterAward", Changing(TakeAward<&PlayerReferral::InstallAward>)},
        {"referral/chaptersAward", Changing(TakeAward<&PlayerReferral::ChaptersAward>)},
        {"referral/paymentAward", Changing(TakeAward<&PlayerReferral::PaymentAward>)},
    };
}

} // namespace Taleon::Standin

/*
 * Answers requests about a player's daily and choice passes. The table at the end maps each path
 * to its handler, and the daily pass handlers build their JSON through one shared function, so a
 * pass has the same shape in each answer. Binding a pass to a book is the one request that goes
 * through Changing.
 */
#include "api/Routes.h"
#include "game/Economy.h"

namespace Taleon::Standin {
namespace {

enum class PassStatus { NOT_ACTIVATED, ACTIVATED };

Json DailyPassJson(const Call& call, const DailyPass& pass) {
    // An activation time of 0 means not activated. Such a pass reports its full shelf life as
    // active time and TimeLeft as the time to expiry; an activated one reports TimeLeft as active
    // time and 0 for expiry.
    const bool activated = pass.ActivationTime != 0;
    return {{"id", pass.Id},
            {"playerId", call.Me().Id},
            {"bookId", pass.BookId},
            {"status", activated ? PassStatus::ACTIVATED : PassStatus::NOT_ACTIVATED},
            {"creationTime", pass.CreationTime},
            {"activatedTimeRemaining", activated ? TimeLeft(call, pass) : pass.ShelfLife},
            {"expirationTimeRemaining", activated ? 0 : TimeLeft(call, pass)}};
}

Json IsEnabled(Call& call) {
    return call.Rules().DailyPassEnabled;
}

Json GetDailyPass(Call& call) {
    const DailyPass* pass = FindDailyPass(call, call.Params.Int("bookId"));
    return pass ? DailyPassJson(call, *pass) : Json();
}

Json GetNotActivated(Call& call) {
    Json passes = Json::array();
    for (const DailyPass& pass : call.Me().DailyPasses) {
        if (pass.ActivationTime == 0 && TimeLeft(call, pass) > 0) {
            passes.push_back(DailyPassJson(call, pass));
        }
    }
    return passes;
}

Json BindToBook(Call& call) {
    const int bookId = call.NamedBook().Id;
    // A pass held under book 0 is bound to the named book. Without one, the request still succeeds
    // when the book already has a pass, and fails in Require otherwise.
    if (DailyPass* unbound = FindDailyPass(call, 0)) {
        unbound->BookId = bookId;
    }
    return DailyPassJson(call, Require(FindDailyPass(call, bookId), "daily pass"));
}

Json ChoicePasses(Call& call) {
    return call.Me().ChoicePasses;
}

} // namespace

Routes PassRoutes() {
    return {
        {"dailyPass/isEnabled", {IsEnabled}},
        {"dailyPass/getDailyPass", {GetDailyPass}},
        {"dailyPass/getNotActivated", {GetNotActivated}},
        {"dailyPass/updateBookId", Changing(BindToBook)},
        {"choicePass/getAll", {ChoicePasses}},
    };
}

} // namespace Taleon::Standin

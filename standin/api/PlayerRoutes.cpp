/*
 * Serves the player's card, settings, profile content and Facebook award. Handlers that store
 * something are registered through Changing, while plain reads are listed bare. Setters overwrite
 * the stored value with the one sent, so sending the same request twice leaves the same state. The
 * award differs, because it pays once and keeps a flag on the player to remember that.
 */
#include "api/Routes.h"
#include "game/Economy.h"

namespace Taleon::Standin {
namespace {

Json Get(Call& call) {
    return call.Me().Card();
}

Json GetById(Call& call) {
    return Require(call.Players.Find(call.Params.Int("playerId")), "player").Card();
}

Json CalculateTimeDelta(Call& call) {
    // Server time minus client time: with Now at 1000 and a clientTime of 940 the answer is 60. A
    // client clock that runs ahead gives a negative number.
    return call.Now - call.Params.Int("clientTime");
}

Json AddFreeKey(Call& call) {
    GrowFreeKeys(call);
    return Get(call);
}

Json UpdateNotificationStatus(Call& call) {
    call.Me().NotificationEnabled = call.Params.Bool("enabled");
    return Get(call);
}

Json UpdateSocialNetInvitation(Call& call) {
    call.Me().SocialNet = true;
    return true;
}

Json GetProfile(Call& call) {
    const auto type = static_cast<AccountType>(call.Params.Int("accountType"));
    // The profile is answered for Facebook only, and only while that account is linked; any other
    // account type gets an empty answer.
    return type == AccountType::FACEBOOK && call.Accounts.Has(call.Me().Id, type) ? call.Me().Profile : Json();
}

Json LoadProfileContent(Call& call) {
    return call.Me().ProfileContent;
}

Json UpdateProfileContent(Call& call) {
    call.Me().ProfileContent = call.Params.As<ProfileLists>("profileContent");
    return true;
}

Json UpdateLang(Call& call) {
    call.Me().Lang = call.Params.Int("lang");
    return true;
}

Json UpdatePushToken(Call& call) {
    call.Me().PushToken = call.Params.Text("firebaseToken");
    return true;
}

Json TakeFacebookAward(Call& call) {
    Player& me = call.Me();
    // The order matters: the exchange runs only when a Facebook account is linked, so asking too
    // early doesn't use up the award. It sets the flag and returns the old value, so a second
    // request finds true and gets 0.
    const bool due = call.Accounts.Has(me.Id, AccountType::FACEBOOK) && !std::exchange(me.FacebookAward, true);
    const int award = due ? call.Descriptors().FacebookAward : 0;
    Credit(me.DiamondCount, award);
    return {{"success", due}, {"award", award}};
}

} // namespace

Routes PlayerRoutes() {
    return {
        {"player/get", {Get}},
        {"player/getPlayerById", {GetById}},
        {"player/calculateTimeDelta", {CalculateTimeDelta}},
        {"player/addFreeKey", Changing(AddFreeKey)},
        {"player/updateNotificationStatus", Changing(UpdateNotificationStatus)},
        {"player/updateSocialNetInvitation", Changing(UpdateSocialNetInvitation)},
        {"profile/get", {GetProfile}},
        {"profile/loadProfileContent", {LoadProfileContent}},
        {"profile/updateProfileContent", Changing(UpdateProfileContent)},
        {"lang/updateLang", Changing(UpdateLang)},
        {"pushnotification/updateToken", Changing(UpdatePushToken)},
        {"facebook/takeAward", Changing(TakeFacebookAward)},
    };
}

} // namespace Taleon::Standin

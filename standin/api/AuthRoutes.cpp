#include "api/Routes.h"
#include "base/Text.h"

namespace Taleon::Standin {
namespace {

enum class AuthResult { OK = 0, ACCOUNT_NOT_FOUND = 2, ACCOUNT_ALREADY_REGISTERED = 3, AUTHORIZATION_FAULT = 4 };
enum class LoginResult { OK, LOGIN_NOT_FOUND, INVALID_PASSWORD };

Json Result(auto code) {
    return {{"resultCode", code}};
}

AccountType NamedType(const Call& call) {
    return static_cast<AccountType>(call.Params.IntBetween("accountType", 0, static_cast<int>(AccountType::GOOGLE)));
}

/// A device proves that it knows the secret. The providers are stand-ins too, so any token of theirs is good.
bool HasProof(const Call& call, const Account& account) {
    const Form& params = call.Params;
    switch (account.Type) {
    case AccountType::DEVICE:
        return params.TextOrEmpty("deviceToken") == Md5Hex(account.Login + "_" + call.Game.DeviceSecret());
    case AccountType::FACEBOOK: return !params.TextOrEmpty("token").empty();
    case AccountType::APPLE: return !params.TextOrEmpty("identifyToken").empty();
    case AccountType::GOOGLE: return !params.TextOrEmpty("idToken").empty();
    default: return true;
    }
}

/// Runs a handler for the account that the request names, once its proof holds.
template <Json (*Handle)(Call&, const Account&)>
Json WithAccount(Call& call) {
    const Account account{NamedType(call), call.Params.Text("accountId")};
    return !account.Login.empty() && HasProof(call, account) ? Handle(call, account)
                                                             : Result(AuthResult::AUTHORIZATION_FAULT);
}

Player* OwnerOf(Call& call, const Account& account) {
    return call.Players.Find(call.Accounts.OwnerOf(account).value_or(0));
}

void Bind(Call& call, Player& player, const Account& account) {
    call.Accounts.Bind(player.Id, account);
    if (account.Type == AccountType::FACEBOOK) {
        player.Profile = {{"firstName", call.Params.TextOrEmpty("firstName")},
                          {"lastName", call.Params.TextOrEmpty("lastName")},
                          {"photo", call.Params.TextOrEmpty("picture")}};
    }
}

Json IssueTokens(Call& call, int playerId) {
    const Seconds accessEnd = call.Now + call.Rules().AccessTokenSec;
    const Seconds refreshEnd = call.Now + call.Rules().RefreshTokenSec;
    IssuedPair pair = call.Accounts.IssuePair(PLAYER_TOKENS, playerId, accessEnd, refreshEnd, call.Now);
    return {{"accessToken", std::move(pair.AccessToken)},
            {"refreshToken", std::move(pair.RefreshToken)},
            {"accessExpiresIn", accessEnd},
            {"refreshExpiresIn", refreshEnd}};
}

Json SignIn(Call& call, Player& player, const std::string& password) {
    if (player.GdprRemoved) {
        return {{"resultCode", AuthResult::AUTHORIZATION_FAULT}, {"gdprStatus", 1}};
    }
    call.Caller = &player;
    if (call.Params.Has("lang")) {
        player.Lang = call.Params.Int("lang");
    }
    const std::string id = std::to_string(player.Id);
    return {{"resultCode", AuthResult::OK},
            {"authUser", {{"id", id}, {"login", id}, {"password", password}}},
            {"accountTypes", call.Accounts.TypesOf(player.Id)},
            {"tokenPair", IssueTokens(call, player.Id)},
            {"timeDelta", call.Params.Has("clientTime") ? call.Now - call.Params.Int("clientTime") : 0},
            {"gdprStatus", 0}};
}

Json SignInWithNewPassword(Call& call, Player& player) {
    return SignIn(call, player, call.Accounts.IssuePassword(player.Id));
}

Json Authenticate(Call& call, const Account& account) {
    Player* owner = OwnerOf(call, account);
    return owner ? SignInWithNewPassword(call, *owner) : Result(AuthResult::ACCOUNT_NOT_FOUND);
}

/// A known account signs in, so that a resent registration makes no second player.
Json Register(Call& call, const Account& account) {
    if (!OwnerOf(call, account)) {
        Bind(call, call.Players.Create(call.Rules().NewPlayer, call.Now), account);
    }
    return Authenticate(call, account);
}

Json LoginAs(Call& call, const std::string& login) {
    const std::string password = call.Params.Text("password");
    Player* player = call.Players.Find(ParseInt(login).value_or(0));
    if (!player) {
        return Result(LoginResult::LOGIN_NOT_FOUND);
    }
    return call.Accounts.HasPassword(player->Id, password) ? SignIn(call, *player, password)
                                                           : Result(LoginResult::INVALID_PASSWORD);
}

Json Login(Call& call) {
    return LoginAs(call, call.Params.Text("userId"));
}

Json Migrate(Call& call) {
    return LoginAs(call, call.Params.Text("login"));
}

Json Refresh(Call& call) {
    return IssueTokens(
        call, call.Accounts.Renew(SecretKind::REFRESH_TOKEN, call.Params.Text("refreshToken"), call.Now).PlayerId);
}

Json Attach(Call& call, const Account& account) {
    if (const Player* owner = OwnerOf(call, account); owner && owner != call.Caller) {
        return {{"resultCode", AuthResult::ACCOUNT_ALREADY_REGISTERED}, {"oldUserId", std::to_string(owner->Id)}};
    }
    Bind(call, call.Me(), account);
    return Result(AuthResult::OK);
}

/// Moves the account from its owner to the caller.
Json Replace(Call& call, const Account& account) {
    Bind(call, call.Me(), account);
    return SignInWithNewPassword(call, call.Me());
}

/// A player's only account stays. One that is gone already counts as detached.
Json Detach(Call& call) {
    const AccountType type = NamedType(call);
    if (call.Accounts.TypesOf(call.Me().Id) == std::vector{type}) {
        return false;
    }
    call.Accounts.Unbind(call.Me().Id, type);
    return true;
}

Json Revoke(Call& call) {
    const Account account{NamedType(call), call.Params.Text("accountId")};
    return HasProof(call, account) && OwnerOf(call, account) == call.Caller;
}

Json DetachAll(Call& call) {
    call.Accounts.UnbindAll(call.Me().Id);
    return true;
}

Json GetAccounts(Call& call) {
    return call.Accounts.TypesOf(call.Me().Id);
}

Json HasBindedFacebook(Call& call) {
    return call.Accounts.Has(call.Me().Id, AccountType::FACEBOOK);
}

} // namespace

Routes AuthRoutes() {
    return {
        {"auth/register", Changing(WithAccount<Register>, Access::OPEN)},
        {"auth/authenticate", Changing(WithAccount<Authenticate>, Access::OPEN)},
        {"auth/login", Changing(Login, Access::OPEN)},
        {"auth/migratecrossplatform", Changing(Migrate, Access::OPEN)},
        {"auth/refresh", {Refresh, Access::OPEN}},
        {"auth/restore", Changing(WithAccount<Authenticate>)},
        {"auth/attach", Changing(WithAccount<Attach>)},
        {"auth/replace", Changing(WithAccount<Replace>)},
        {"auth/revoke", {Revoke}},
        {"auth/detach", {Detach}},
        {"auth/detachAll", {DetachAll}},
        {"auth/getAccounts", {GetAccounts}},
        {"auth/hasBindedFacebook", {HasBindedFacebook}},
    };
}

} // namespace Taleon::Standin

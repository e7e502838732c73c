#include "base/Text.h"
#include "editor/EditorRoutes.h"

namespace Taleon::Standin {
namespace {

/// Whether the value is what the game's redeeming of an accrual of this kind reads: a whole number of coins, or the
/// pass as a JSON object.
bool IsReadableValue(AccrualKind kind, const std::string& value) {
    switch (kind) {
    case AccrualKind::KEYS_AND_DIAMONDS: return true;
    case AccrualKind::COINS: return ParseInt(value).has_value();
    case AccrualKind::DAILYPASS:
    case AccrualKind::CHOICEPASS: {
        const Json parsed = ParseWithin(value, PASS_LIMITS);
        return parsed.is_object() && IntOf(parsed.value("bookId", Json(0))) && IdsFit(parsed, {"type"});
    }
    }
    return false;
}

/// Queues the grant among the player's accruals, which the game takes at its next start. False for a player who is
/// not there or a grant whose value the game could not read.
Json AccrualReward(EditorCall& call) {
    const Form& params = call.Params();
    Player* player = call.Base.Players.Find(params.Int("playerId"));
    const auto kind = static_cast<AccrualKind>(params.IntBetween("accrualType", 0, 3));
    Accrual accrual{.KeysCount = params.Int("keysCount"),
                    .DiamondsCount = params.Int("diamondsCount"),
                    .AccrualType = kind,
                    .AccrualValue = params.TextOrEmpty("accrualValue"),
                    .AwardType = params.IntBetween("awardType", 0, 2)};
    if (!player || accrual.KeysCount < 0 || accrual.DiamondsCount < 0 || !IsReadableValue(kind, accrual.AccrualValue)) {
        return false;
    }
    accrual.Id = player->NewRecordId();
    player->Accruals.push_back(std::move(accrual));
    return true;
}

/// What the data-protection tool shows, and nothing more of the player: no balances, tokens, accounts or purchases.
Json GetPlayer(EditorCall& call) {
    const Player* player = call.Base.Players.Find(call.Params().Int("playerId"));
    return player ? Json{{"id", player->Id}, {"gdprRemoved", player->GdprRemoved}} : Json();
}

/// A removed player's sign-in is refused by the game's API.
Json UpdateGdprStatus(EditorCall& call) {
    Player* player = call.Base.Players.Find(call.Params().Int("playerId"));
    const int status = call.Params().IntBetween("statusIndex", 0, 1);
    if (!player) {
        return false;
    }
    player->GdprRemoved = status == 1;
    return true;
}

EditorRoutes UserManagementRoutes() {
    return {
        {"userManagement/accrualReward", {&AccrualReward, Permission::ADMIN_TOOLS}},
        {"userManagement/getPlayer", {&GetPlayer, Permission::ADMIN_TOOLS}},
        {"userManagement/updateGdprStatus", {&UpdateGdprStatus, Permission::ADMIN_TOOLS}},
    };
}

} // namespace

EDITOR_ROUTES(UserManagementRoutes);

} // namespace Taleon::Standin

#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/player/model/PlayerModel.h"
#include "game/store/offers/OfferModels.h"

namespace Taleon {

/// What the server lets an administrator do to their own account. Changes answer with the record, or the offers, as
/// they are afterwards.
class AdminEndpoint final : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;
    /// Absent when the server does not know the offer.
    using Offers = std::optional<PlayerOffers>;

    Task<Ref<PlayerModel>> ResetAll();
    Task<> ResetBook(int bookId);
    Task<Ref<PlayerModel>> AddDiamonds(int diamonds) { return Change("admin/diamonds", "diamonds", diamonds); }
    Task<Ref<PlayerModel>> AddKeys(int keys) { return Change("admin/keys", "keys", keys); }
    Task<Ref<PlayerModel>> AddCoins(int coins) { return Change("admin/coins", "coins", coins); }
    Task<Ref<PlayerModel>> SpendCoins(int coins) { return Change("admin/spendCoins", "coins", coins); }
    Task<Ref<PlayerModel>> UpdateDonator(bool donator);
    Task<> SendNotification(const QString& text, int delay, bool ignoreSchedule);
    Task<Offers> GiveOffer(const QString& offerId);
    Task<Offers> RemoveOffer(const QString& offerId);

private:
    Task<Ref<PlayerModel>> Change(const QString& path, const QString& parameter, int amount);
};

} // namespace Taleon

#pragma once

#include "core/ioc/Injection.h"
#include "game/accounts/referral/PlayerReferral.h"
#include "game/books/service/ILinkedBook.h"
#include "platform/async/Task.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

class GameApiClient;
class PlayerService;
class TaleonDeeplinksService;

/// Inviting friends: the player's own code, entering a friend's, and the awards. It keeps no record of its own.
class ReferralService : public Object, public ILinkedBook {
public:
    static void Describe(Injections<ReferralService>& d);

    Task<PlayerReferral> Get();
    /// Waits for the login first. `key` is the same for every try of one code until one is answered.
    Task<ReferralCodeResponse> ApplyCode(QString code, LinkType type, QString key = {});
    /// Silently applies the code that a link carries, if any.
    void ApplyLink(const OrderedMap<QString, QString>& parameters);
    QString PrepareShareLink(const QString& code) const;

    /// These three reload the player, also where the answer did not come: the award may have been paid all the same.
    /// `key` is the same for every try until one is answered, so that an award is paid once.
    Task<ReferralAwardResponse> TakeFirstChapterAward(QString key);
    Task<ReferralAwardResponse> TakeChaptersAward(QString key);
    Task<ReferralAwardResponse> TakePaymentAward(QString key);

    /// The book that a link asked to start with; 0 for none.
    int LoadBookId() const override { return _loadBookId; }
    void SetLoadBookId(int bookId) { _loadBookId = bookId; }

private:
    Task<ReferralAwardResponse> ThenReloadPlayer(Task<ReferralAwardResponse> award);

    Ref<PlayerService> _playerService;
    Ref<TaleonDeeplinksService> _deeplinksService;
    Ref<GameApiClient> _apiClient;
    int _loadBookId = 0;
};

} // namespace Taleon

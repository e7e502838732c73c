#pragma once

#include "core/events/GameEventDispatcher.h"
#include "core/ioc/Injection.h"
#include "game/store/vip/VipModel.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;

/// Fetches the player's VIP record and announces each one that arrives. It keeps none: listeners hold their own.
class VipService : public GameEventDispatcher {
public:
    static void Describe(Injections<VipService>& d);

    /// Null when the server has no record.
    Task<Ref<VipModel>> Get(bool showErrDialog);
    /// Get, for callers that do not wait.
    void DispatchVip(bool showErrDialog) { Get(showErrDialog).Forget(); }
    /// Every try is the same request until one is answered or refused: a take paid with its answer lost is answered
    /// as it was then, also from another opening of the dialog.
    Task<VipAwardResponse> TakeAward();

    template <class Owner, class Handler>
    void AddOnVipChanged(Owner* owner, Handler handler) {
        AddListener<VipChangedEvent>(VipChangedEvent::NAME, owner, handler);
    }
    void RemoveOnVipChanged(const Object* owner) { RemoveListeners(VipChangedEvent::NAME, owner); }
    void DispatchVipChanged(const Ref<VipModel>& vip) { Dispatch(VipChangedEvent(vip)); }

private:
    Ref<GameApiClient> _api;
    QString _takeKey;
};

} // namespace Taleon

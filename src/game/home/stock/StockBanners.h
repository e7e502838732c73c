#pragma once

#include "ui/Controller.h"

namespace Taleon {

class ReferralService;
class VipOpener;
struct UiEvent;
template <class Message>
class Publisher;

/// Leads from the gift centre to the VIP dialog.
class VipStockBanner final : public Component {
public:
    static void Describe(Describer<VipStockBanner>& d);

private:
    Task<> OnVipClick();

    Ref<VipOpener> _vipOpener;
};

/// Leads from the gift centre to the referral dialog.
class FriendsStockBanner final : public Component {
public:
    static void Describe(Describer<FriendsStockBanner>& d);

private:
    Task<> OnFriendsClick();

    Ref<ReferralService> _referralService;
    Ref<DialogManager> _dialogs;
    Ref<Publisher<UiEvent>> _uiEvents;
};

} // namespace Taleon

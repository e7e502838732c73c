#include "game/accounts/rate/RateAppDialog.h"

#include "core/util/TimeUtils.h"

namespace Taleon {

void RateAppDialog::Describe(Describer<RateAppDialog>& d) {
    d.Template("UI/Dialog/Stage/Rate/pfRateAppDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&RateAppDialog::_dialogs);
    d.OnClick("RateNowButton", &RateAppDialog::OnOkClick);
    d.OnClick("RateLaterButton", &RateAppDialog::OnLaterClick);
    d.Created(&RateAppDialog::Init);
}

void RateAppDialog::Close(RateType rateType) {
    SettingsData::SetRateApp(rateType);
    SettingsData::SetRateTime(TimeUtils::Now());
    _dialogs->Hide(this);
    if (_onClose) {
        _onClose(rateType == RateType::RATE);
    }
}

} // namespace Taleon

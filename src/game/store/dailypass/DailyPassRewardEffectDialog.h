#pragma once

#include "game/store/PassRewardDialog.h"
#include "game/store/dailypass/DailyPassModel.h"

namespace Taleon {

/// Presents a daily pass that was just granted.
class DailyPassRewardEffectDialog : public PassRewardDialog {
public:
    static void Describe(Describer<DailyPassRewardEffectDialog>& d);

    void Init(const DailyPassInfo& dailyPassInfo, Action<> onClose);

private:
    Ref<UILabel> _description;
};

} // namespace Taleon

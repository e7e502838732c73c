#pragma once

#include "game/store/accrual/GameCurrencyAccrual.h"
#include "ui/Controller.h"

namespace Taleon {

/// Announces a grant of keys and diamonds, and says what it is for.
class RewardContestDialog final : public Component {
public:
    static void Describe(Describer<RewardContestDialog>& d);

    /// `onPopupEnd` may be empty.
    void Init(const GameCurrencyAccrual& accrual, Action<> onPopupEnd);

private:
    void OnCloseClick();

    Ref<DialogManager> _dialogs;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _title;
    Ref<UILabel> _description;
    Ref<SceneObject> _diamondsContainer;
    Ref<UILabel> _diamondsCount;
    Ref<UILabel> _diamondsWord;
    Ref<SceneObject> _keysContainer;
    Ref<UILabel> _keysCount;
    Ref<UILabel> _keysWord;
    Action<> _onPopupEnd;
};

} // namespace Taleon

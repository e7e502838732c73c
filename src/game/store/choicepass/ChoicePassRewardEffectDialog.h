#pragma once

#include "game/store/PassRewardDialog.h"
#include "game/store/choicepass/ChoicePass.h"

namespace Taleon {

class AssetManager;

/// Presents a choice pass that was just granted.
class ChoicePassRewardEffectDialog : public PassRewardDialog {
public:
    static void Describe(Describer<ChoicePassRewardEffectDialog>& d);

    void Init(const Ref<ChoicePass>& choicePass, Action<> onClose);

private:
    Ref<AssetManager> _assets;
    Ref<UILabel> _description;
};

} // namespace Taleon

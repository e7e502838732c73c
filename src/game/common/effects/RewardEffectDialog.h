#pragma once

#include "game/common/effects/EffectDialog.h"

namespace Taleon {

class AssetManager;

enum class RewardCurrency { DIAMONDS, KEYS, COINS };

/// Celebrates an amount of a currency that the player has received.
class RewardEffectDialog : public EffectDialog {
public:
    static void Describe(Describer<RewardEffectDialog>& d);

    /// `description` is a text key, and `onClose` may be empty.
    void Init(RewardCurrency currencyType, int count, const QString& description, Action<> onClose);

private:
    Ref<AssetManager> _assets;
    Ref<Image> _icon;
    Ref<UILabel> _amount;
    Ref<UILabel> _title;
};

} // namespace Taleon

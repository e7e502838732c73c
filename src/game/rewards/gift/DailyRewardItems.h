#pragma once

#include "game/player/model/DailyRewardModel.h"
#include "ui/Controller.h"

namespace Taleon {

class AssetManager;

enum class DailyRewardItemStatus { TAKEN, ACTIVE, NOT_ACTIVE };

/// One cell of the gift calendar. A day of the week that is taken shows no amount; a milestone does.
class DailyRewardCell : public Component {
public:
    static void Describe(Describer<DailyRewardCell>& d);

protected:
    struct Icons {
        const char* Atlas;
        const char* Diamonds;
        const char* Keys;
        const char* Coins;
    };

    static const Icons SMALL_ICONS;

    void Fill(const DailyRewardModel& gift, DailyRewardItemStatus status, int multiplier, const Icons& icons);

    Ref<UILabel> _value;

private:
    Ref<AssetManager> _assets;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _day;
    Ref<Image> _icon;
    Ref<SceneObject> _doneMark;
};

/// Days one to six of the week.
class DailyRewardItem final : public DailyRewardCell {
public:
    static void Describe(Describer<DailyRewardItem>& d);
    void Init(const DailyRewardModel& gift, DailyRewardItemStatus status, int multiplier);
};

/// The seventh day.
class DailyRewardItemBig final : public DailyRewardCell {
public:
    static void Describe(Describer<DailyRewardItemBig>& d);
    void Init(const DailyRewardModel& gift, DailyRewardItemStatus status, int multiplier);
};

/// A milestone of the month.
class WeeklyRewardItem final : public DailyRewardCell {
public:
    static constexpr int MAX_DAY = 28;

    static void Describe(Describer<WeeklyRewardItem>& d);
    void Init(const DailyRewardModel& gift, DailyRewardItemStatus status, int multiplier);
};

} // namespace Taleon

/*
 * Fills a calendar cell from a gift, its status and a multiplier. DailyRewardCell::Fill does the
 * common work, while the derived cells choose the template and the icon set. Their templates need
 * the child names that the base class binds. The milestone cell also changes the result after
 * Fill, so the order of its calls matters.
 */
#include "game/rewards/gift/DailyRewardItems.h"

#include "resources/AssetManager.h"

namespace Taleon {

namespace {
constexpr auto BIG_ATLAS = "Embeded/UI/Icon/TexturesAtlas4New";
}

// Initialised by position: atlas, diamonds, keys, coins. All four are plain strings, so a swapped
// pair would compile and show the wrong picture.
const DailyRewardCell::Icons DailyRewardCell::SMALL_ICONS{"Embeded/UI/Icon/TexturesAtlas1New", "txDmdIcon", "txKeyIcon",
                                                          "txCoinIcon"};

void DailyRewardCell::Describe(Describer<DailyRewardCell>& d) {
    d.Inject(&DailyRewardCell::_assets, &DailyRewardCell::_l10n);
    d.Bind("Day", &DailyRewardCell::_day);
    d.Bind("Icon", &DailyRewardCell::_icon);
    d.Bind("DoneItem", &DailyRewardCell::_doneMark);
    d.Bind("Value", &DailyRewardCell::_value);
}

void DailyRewardCell::Fill(const DailyRewardModel& gift, DailyRewardItemStatus status, int multiplier,
                           const Icons& icons) {
    // Any type other than KEYS and COINS gets the diamond icon.
    const char* icon = gift.DailyRewardType == DailyRewardType::KEYS    ? icons.Keys
                       : gift.DailyRewardType == DailyRewardType::COINS ? icons.Coins
                                                                        : icons.Diamonds;
    // Both flags are written on each fill; a NOT_ACTIVE cell has both false.
    Owner()->View().Write("taken", status == DailyRewardItemStatus::TAKEN);
    Owner()->View().Write("today", status == DailyRewardItemStatus::ACTIVE);
    _doneMark->SetActive(status == DailyRewardItemStatus::TAKEN);
    _value->Owner()->SetActive(status != DailyRewardItemStatus::TAKEN);
    _day->SetText(_l10n->Message("#dailyRewardDay", {{"day", QString::number(gift.Day)}}));
    _icon->SetSprite(_assets->GetSpriteFromAtlas(icons.Atlas, icon));
    // Count is widened before the multiplication, so doubling a very large amount cannot overflow
    // int. A Count of 25 with multiplier 2 shows "x50".
    _value->SetText("x" + QString::number(qint64(gift.Count) * multiplier));
}

void DailyRewardItem::Describe(Describer<DailyRewardItem>& d) {
    d.Template("UI/Dialog/Home/DailyReward/pfDailyRewardItem@embededsync");
    d.Base<DailyRewardCell>();
    d.Created(&DailyRewardItem::Init);
}

void DailyRewardItem::Init(const DailyRewardModel& gift, DailyRewardItemStatus status, int multiplier) {
    Fill(gift, status, multiplier, SMALL_ICONS);
}

void DailyRewardItemBig::Describe(Describer<DailyRewardItemBig>& d) {
    d.Template("UI/Dialog/Home/DailyReward/pfDailyRewardItemBig@embededsync");
    d.Base<DailyRewardCell>();
    d.Created(&DailyRewardItemBig::Init);
}

void DailyRewardItemBig::Init(const DailyRewardModel& gift, DailyRewardItemStatus status, int multiplier) {
    Fill(gift, status, multiplier,
         {BIG_ATLAS, "txDailyRewardDiamondsBigIcon", "txDailyRewardKeysBigIcon", "txDailyRewardCoinsBigIcon"});
}

void WeeklyRewardItem::Describe(Describer<WeeklyRewardItem>& d) {
    d.Template("UI/Dialog/Home/DailyReward/pfMonthlyRewardItem@embededsync");
    d.Base<DailyRewardCell>();
    d.Created(&WeeklyRewardItem::Init);
}

void WeeklyRewardItem::Init(const DailyRewardModel& gift, DailyRewardItemStatus status, int multiplier) {
    const Icons finalIcons{BIG_ATLAS, "txMonthlyRewardDiamondsIcon", "txMonthlyRewardKeysIcon",
                           "txMonthlyRewardCoinsIcon"};
    // Only the milestone of day 28 uses the big atlas; earlier ones look like ordinary days.
    Fill(gift, status, multiplier, gift.Day == MAX_DAY ? finalIcons : SMALL_ICONS);
    // Must follow Fill, which hides the amount of a taken gift; a milestone keeps showing it.
    _value->Owner()->SetActive(true);
}

} // namespace Taleon

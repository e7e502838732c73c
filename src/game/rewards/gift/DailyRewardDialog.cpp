/*
 * Draws the gift calendar from the server's response and the VIP record. Init and Refresh both
 * lead to Fill, which shows the VIP state, the week's cells and the month's milestones. The
 * calendar's current days decide how each cell looks, and the VIP record decides the multiplier.
 * Either take button runs the callback and hides the dialog; the request that takes the gift is
 * not made here.
 */
#include "game/rewards/gift/DailyRewardDialog.h"

#include "core/scene/SceneObjectExtensions.h"
#include "core/util/TimeUtils.h"
#include "game/rewards/gift/DailyRewardItems.h"
#include "game/rewards/gift/DailyRewardService.h"
#include "game/store/vip/VipDialog.h"
#include "game/store/vip/VipService.h"

namespace Taleon {

namespace {

constexpr int DAYS_IN_WEEK = 7;
// Shared with the milestone cell, so the end of the progress bar and the cell with the special
// icons stay on the same day.
constexpr int DAYS_IN_MONTH = WeeklyRewardItem::MAX_DAY;
constexpr int VIP_MULTIPLY = 2;
constexpr int NORMAL_MULTIPLY = 1;

// With currentDay 3, days 1 and 2 are TAKEN, day 3 is ACTIVE and day 4 is NOT_ACTIVE. A past day
// counts as taken by its number alone.
DailyRewardItemStatus DetectItemStatus(int day, int currentDay) {
    if (day == currentDay) {
        return DailyRewardItemStatus::ACTIVE;
    }
    return day < currentDay ? DailyRewardItemStatus::TAKEN : DailyRewardItemStatus::NOT_ACTIVE;
}

} // namespace

void DailyRewardDialog::Describe(Describer<DailyRewardDialog>& d) {
    d.Template("UI/Dialog/Home/DailyReward/pfDailyRewardDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&DailyRewardDialog::_dialogs, &DailyRewardDialog::_dailyRewardService, &DailyRewardDialog::_vipService,
             &DailyRewardDialog::_l10n, &DailyRewardDialog::_ui);
    d.Bind("VipActiveInfo", &DailyRewardDialog::_vipActiveInfo);
    d.Bind("VipNotActiveInfo", &DailyRewardDialog::_vipNotActiveInfo);
    d.Bind("RewardButton", &DailyRewardDialog::_rewardButton);
    d.Bind("RewardVipButton", &DailyRewardDialog::_rewardVipButton);
    d.Bind("Week", &DailyRewardDialog::_week);
    d.Bind("MonthlyReward", &DailyRewardDialog::_month);
    d.Bind("MonthlyRewardText", &DailyRewardDialog::_monthTitle);
    d.Bind("ProgressBarImg", &DailyRewardDialog::_progressBar);
    d.Bind("ProgressValue", &DailyRewardDialog::_progressValue);
    d.OnClick("RewardButton", &DailyRewardDialog::OnTake);
    d.OnClick("RewardVipButton", &DailyRewardDialog::OnTake);
    d.OnClick("BuyVipButton", &DailyRewardDialog::OnBuyVip);
    d.Created(&DailyRewardDialog::Init);
}

Task<> DailyRewardDialog::Init(DailyRewardResponse calendar, Action<> takeCallback) {
    _calendar = std::move(calendar);
    _takeCallback = std::move(takeCallback);
    return Fill();
}

Task<> DailyRewardDialog::Refresh() {
    // If this request fails, the assignment does not happen and the old calendar stays on show.
    _calendar = co_await _dailyRewardService->GetDailyReward();
    co_await Fill();
}

Task<> DailyRewardDialog::Fill() {
    _vip = co_await _vipService->Get(true);
    // The dialog can be destroyed while the VIP record is being fetched, so its elements are
    // touched only after this check.
    if (!IsDestroyed()) {
        ShowVipState();
        FillWeek();
        FillMonth();
    }
}

bool DailyRewardDialog::HasVip() const {
    // A record that has not been loaded counts as no VIP.
    return _vip && _vip->HasVip();
}

void DailyRewardDialog::ShowVipState() {
    _vipActiveInfo->SetActive(HasVip());
    _rewardVipButton->SetActive(HasVip());
    _vipNotActiveInfo->SetActive(!HasVip());
    _rewardButton->SetActive(!HasVip());
}

void DailyRewardDialog::FillWeek() {
    const int multiplier = HasVip() ? VIP_MULTIPLY : NORMAL_MULTIPLY;
    for (int day = 1; day <= DAYS_IN_WEEK; ++day) {
        const Ref<SceneObject> place = _week->FindDescendant("DailyRewardContainer" + QString::number(day));
        // Refresh fills the same containers again; without this the new cells would be added to
        // the old ones.
        TransformExtensions::RemoveAllChildren(place);
        // A short list leaves the later containers empty instead of being read past its end: with
        // five gifts, days 6 and 7 stay blank.
        if (day > std::ssize(_calendar.DailyRewards)) {
            continue;
        }
        const DailyRewardModel& gift = _calendar.DailyRewards[day - 1];
        const DailyRewardItemStatus status = DetectItemStatus(day, _calendar.CurrentWeekDay);
        if (day < DAYS_IN_WEEK) {
            _ui->CreateAsync<DailyRewardItem>(place, gift, status, multiplier).Forget();
        } else {
            _ui->CreateAsync<DailyRewardItemBig>(place, gift, status, multiplier).Forget();
        }
    }
}

void DailyRewardDialog::FillMonth() {
    _monthTitle->SetText(_l10n->Message("#" + DateUtils::GetMonthByIndex(_calendar.CurrentMonth)) +
                         _l10n->Message("#monthlyRewardText"));

    TransformExtensions::RemoveAllChildren(_month);
    // Doubling a milestone needs the server's flag as well as VIP, whereas the week's gifts are
    // doubled by VIP alone.
    const int multiplier = HasVip() && _calendar.TwiceMonthRewardForVip ? VIP_MULTIPLY : NORMAL_MULTIPLY;
    for (const DailyRewardModel& gift : _calendar.WeeklyRewards) {
        // Milestones are compared by their own Day, not by their place in the list, since they do
        // not fall on consecutive days.
        _ui->CreateAsync<WeeklyRewardItem>(_month, gift, DetectItemStatus(gift.Day, _calendar.CurrentMonthDay),
                                           multiplier)
            .Forget();
    }

    // The cap keeps the text and the bar within range: day 30 shows "28/28" and a full bar, while
    // day 14 shows "14/28" and a bar at 0.5.
    const int day = std::min(_calendar.CurrentMonthDay, DAYS_IN_MONTH);
    _progressValue->SetText(QString("%1/%2").arg(day).arg(DAYS_IN_MONTH));
    _progressBar->SetValue(float(day) / DAYS_IN_MONTH);
}

void DailyRewardDialog::OnTake() {
    if (_takeCallback) {
        _takeCallback();
    }
    _dialogs->Hide(this);
}

void DailyRewardDialog::OnBuyVip() {
    VipDialog::Open(*_dialogs, _vip, Bind(this, [this] { Refresh().Forget(); }));
}

} // namespace Taleon

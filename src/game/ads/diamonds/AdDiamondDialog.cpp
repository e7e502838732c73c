/*
 * Draws a row of awards from the state last received and runs the timers that refresh it. Init
 * loads the awards before the first fetch, because the row is built from both. A refresh throws
 * the old row away and builds a new one, so an item keeps the status it was created with. A tap on
 * the available item starts the base class's reward flow, which redraws the row through
 * UpdatePanel.
 */
#include "game/ads/diamonds/AdDiamondDialog.h"

#include "core/scene/SceneObjectExtensions.h"

namespace Taleon {

namespace {

constexpr auto LINE_TEMPLATE = "UI/Dialog/Home/AdDiamond/pfFreeDiamondsLine@embededsync";

QString TitleOf(AdItemStatus status) {
    switch (status) {
    case AdItemStatus::NOT_AVAILABLE: return "#adPanelClosed";
    case AdItemStatus::AVAILABLE: return "#adButtonTake";
    case AdItemStatus::USED: return "#adPanelUsed";
    // The waiting position has no title; its countdown label speaks instead.
    case AdItemStatus::TIMER: break;
    }
    return {};
}

} // namespace

void AdDiamondItem::Describe(Describer<AdDiamondItem>& d) {
    d.Template("UI/Dialog/Home/AdDiamond/pfAdDiamondItem@embededsync");
    d.Bind("DiamondsCount", &AdDiamondItem::_diamondsCount);
    d.Bind("pfButton", &AdDiamondItem::_button);
    d.Bind("Text", &AdDiamondItem::_text);
    d.Bind("TimerText", &AdDiamondItem::_timerText);
    d.OnClick("pfButton", &AdDiamondItem::OnClick);
    d.Created(&AdDiamondItem::Init);
}

void AdDiamondItem::Init(const AdItemViewModel& viewModel, Action<> updateAllPanel) {
    _viewModel = viewModel;
    _diamondsCount->SetText(QString::number(viewModel.DiamondCount));
    _text->SetText(TitleOf(viewModel.Status));
    Owner()->View().Write("status", EnumName(viewModel.Status));
    _timerText->Owner()->SetActive(viewModel.Status == AdItemStatus::TIMER);
    if (viewModel.Status == AdItemStatus::TIMER) {
        _countdown.Start(
            this, viewModel.TimeBeforeAvailable, [this](const QString& left) { _timerText->RenderText(left); },
            std::move(updateAllPanel));
    }
}

void AdDiamondItem::OnClick() {
    if (_viewModel.Status == AdItemStatus::AVAILABLE) {
        // Turned off before the callback so that a second tap cannot start another ad; the next
        // rebuild of the row brings a fresh button.
        _button->SetInteractable(false);
        _viewModel.OnClick();
    }
}

void AdDiamondDialog::Describe(Describer<AdDiamondDialog>& d) {
    d.Base<AdDiamondPanelBase>();
    d.Template("UI/Dialog/Home/AdDiamond/pfAdDiamondDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&AdDiamondDialog::_uiService);
    d.Bind("Container", &AdDiamondDialog::_container);
    d.Bind("TimerContainer", &AdDiamondDialog::_timerContainer);
    d.Bind("RefillTimerText", &AdDiamondDialog::_timerText);
    d.OnClick("CloseButton", &AdDiamondDialog::OnCloseClick);
    d.Created(&AdDiamondDialog::Init);
}

Task<> AdDiamondDialog::Init(Action<> updateAdDiamonds) {
    _timerContainer->SetActive(false);
    try {
        co_await InitAsync(std::move(updateAdDiamonds));
    } catch (...) {
        // Without awards there is no row to draw, so the dialog closes itself, and the failure
        // still reaches whoever awaits Init.
        OnCloseClick();
        throw;
    }
    co_await UpdateAdDiamonds();
}

Task<> AdDiamondDialog::UpdateAdDiamonds() {
    if (co_await FetchState()) {
        UpdatePanel();
    } else {
        OnCloseClick();
    }
}

void AdDiamondDialog::UpdatePanel() {
    // The awaits before this call leave time for the dialog to be closed, and its widgets must not
    // be touched then.
    if (IsDestroyed()) {
        return;
    }
    UpdateItems();
    // Stopped even when no new wait follows: with NextTime 0 nothing below restarts it, and the
    // old countdown would run on and fire its refresh.
    _countdown.Stop();
    _timerContainer->SetActive(_adDiamond.NextTime > 0);
    if (_adDiamond.NextTime > 0) {
        _countdown.Start(
            this, _adDiamond.NextTime, [this](const QString& left) { _timerText->RenderText(left); },
            [this] {
                _timerContainer->SetActive(false);
                UpdateAdDiamonds().Forget();
            });
    }
}

// The templates are embedded, so the row is complete on return and two refreshes cannot mix.
void AdDiamondDialog::UpdateItems() {
    TransformExtensions::RemoveAllChildren(_container);
    Owner()->View().Write("loaded", true);
    for (int position = 0; position < int(_awards.size()); ++position) {
        const AdItemViewModel model{_awards[position], DetectItemStatus(position),
                                    Bind(this, [this] { ShowRewardedVideo().Forget(); }),
                                    std::max(0, _adDiamond.TimeBeforeAvailable)};
        _uiService->CreateAsync<AdDiamondItem>(_container, model,
                                               Action<>(Bind(this, &AdDiamondDialog::UpdateAdDiamonds)));
        _uiService->CreateWithoutControllerAsync(LINE_TEMPLATE).GetResult()->SetParent(_container);
    }
}

// With NextPosition 2 and TimeBeforeAvailable 40, positions 0 and 1 are USED, 2 is TIMER and 3 is
// NOT_AVAILABLE; once the time is 0, position 2 becomes AVAILABLE. So at most one item of the row
// can be tapped.
AdItemStatus AdDiamondDialog::DetectItemStatus(int position) const {
    if (position != NextPosition()) {
        return position < NextPosition() ? AdItemStatus::USED : AdItemStatus::NOT_AVAILABLE;
    }
    return _adDiamond.TimeBeforeAvailable > 0 ? AdItemStatus::TIMER : AdItemStatus::AVAILABLE;
}

} // namespace Taleon

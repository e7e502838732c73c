/*
 * Shows one banner that either offers the next award or counts down. UpdatePanel here begins a
 * fresh fetch instead of drawing from memory, and the drawing follows in UpdateAdDiamondPanel; the
 * end of a countdown starts the same path again. A failed fetch hides the content until a later
 * one succeeds.
 */
#include "game/ads/diamonds/AdDiamondPanel.h"

#include "core/events/MessageBus.h"
#include "core/stats/StatsEvents.h"

namespace Taleon {

void AdDiamondPanel::Describe(Describer<AdDiamondPanel>& d) {
    d.Base<AdDiamondPanelBase>();
    d.Template("UI/Panel/Home/Stock/Element/Banners/pfFreeDiamondsStockBanner@embededsync");
    d.Inject(&AdDiamondPanel::_translator, &AdDiamondPanel::_uiPublisher);
    d.Bind("ContentContainer", &AdDiamondPanel::_contentContainer);
    d.Bind("DiamondIcon", &AdDiamondPanel::_diamondIcon);
    d.Bind("AdDiamondText", &AdDiamondPanel::_adDiamondText);
    d.OnClick("", &AdDiamondPanel::OnClick);
    d.Created(&AdDiamondPanel::Init);
}

Task<> AdDiamondPanel::Init() {
    co_await InitAsync({});
    UpdatePanel();
}

void AdDiamondPanel::UpdatePanel() {
    // A call made while a refresh runs is dropped, so two fetches cannot overlap and overwrite
    // each other's state.
    if (_refresh.IsCompleted()) {
        _refresh = Refresh();
    }
}

Task<> AdDiamondPanel::Refresh() {
    const bool fetched = co_await FetchState();
    if (IsDestroyed()) {
        co_return;
    }
    _contentContainer->SetActive(fetched);
    if (fetched) {
        UpdateAdDiamondPanel();
    }
}

void AdDiamondPanel::UpdateAdDiamondPanel() {
    // The longer wait wins: NextTime 3600 with TimeBeforeAvailable 90 counts down from 3600, and
    // no ad is offered while either is above 0.
    const int wait = std::max(_adDiamond.NextTime, _adDiamond.TimeBeforeAvailable);
    if (wait > 0) {
        SetOffering(false);
        _countdown.Start(
            this, wait, [this](const QString& left) { _adDiamondText->RenderText(left); }, [this] { UpdatePanel(); });
    } else if (_adDiamond.AvailableCount > 0 && !_awards.empty()) {
        _countdown.Stop();
        SetOffering(true);
        const int award = _awards[std::max(0, NextPosition())];
        _adDiamondText->RenderText(_translator->Message("#adDiamondsReward", {{"award", QString::number(award)}}));
    }
}

void AdDiamondPanel::SetOffering(bool offering) {
    _canClick = offering;
    _diamondIcon->SetActive(offering);
}

void AdDiamondPanel::OnClick() {
    _uiPublisher->Publish(UiEvent::CLICK, {"Stock", "Free Diamonds"});
    if (_canClick) {
        ShowRewardedVideo().Forget();
    }
}

} // namespace Taleon

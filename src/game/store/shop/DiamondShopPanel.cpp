/*
 * Shows the diamond balance or the number of passes for one book, and opens the purchase dialog on
 * a tap. Two inputs drive it: a change of the player refreshes both numbers, and the pass
 * service's swipe event selects which container is visible. Switching does not recount, so
 * UpdateCounts keeps the hidden number current as well.
 */
#include "game/store/shop/DiamondShopPanel.h"

#include "game/player/service/PlayerService.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/shop/FastBuyDialog.h"

namespace Taleon {

void DiamondShopPanel::Describe(Describer<DiamondShopPanel>& d) {
    d.Template("UI/Button/Stage/pfDiamondShopButton@embededsync");
    d.Inject(&DiamondShopPanel::_players, &DiamondShopPanel::_choicePasses, &DiamondShopPanel::_dialogs);
    d.Bind("DiamondShopButtonContainer", &DiamondShopPanel::_diamondsContainer);
    d.Bind("ChoicePassContentContainer", &DiamondShopPanel::_choicePassContainer);
    d.Bind("DmdScore", &DiamondShopPanel::_diamonds);
    d.Bind("ChoicePassScore", &DiamondShopPanel::_choicePass);
    // Both containers get the handler, since either may be the visible one.
    d.OnClick("DiamondShopButtonContainer", &DiamondShopPanel::OnClick);
    d.OnClick("ChoicePassContentContainer", &DiamondShopPanel::OnClick);
    d.Created(&DiamondShopPanel::Init);
}

void DiamondShopPanel::Init(int bookId) {
    UpdateState(DiamondShopPanelState::DIAMONDS);
    _players->AddOnPlayerChanged(this, &DiamondShopPanel::UpdateCounts);
    _choicePasses->OnSwipeChoiceType.Subscribe(this, &DiamondShopPanel::UpdateState);
    _bookId = bookId;
    // Comes after _bookId is set, or the passes would be counted for book 0.
    UpdateCounts();
}

void DiamondShopPanel::UpdateState(DiamondShopPanelState state) {
    _diamondsContainer->SetActive(state == DiamondShopPanelState::DIAMONDS);
    _choicePassContainer->SetActive(state == DiamondShopPanelState::CHOICE_PASS);
}

void DiamondShopPanel::UpdateCounts() {
    const Ref<PlayerModel>& player = _players->Player();
    // Shows 0 while no player is loaded. IsEditor is read at each call, so a change to it shows at
    // the next UpdateCounts.
    _diamonds->SetText(QString::number(player && !IsEditor ? player->DiamondCount : 0));
    _choicePass->SetText(QString::number(_choicePasses->GetPassCountForBook(_bookId)));
}

void DiamondShopPanel::OnClick() {
    if (!IsEditor) {
        _dialogs->ShowModal<FastBuyDialog>(0, 1, false);
    }
}

} // namespace Taleon

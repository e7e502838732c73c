/*
 * Lets a paid answer flip between a price face and a pass face, and hands a tap on either to the
 * callback that belongs to it. Both flips tell the choice pass service first and then switch the
 * buttons in ShowFace.
 */
#include "game/story/choices/ChoicePassAnswerContainer.h"

#include "engine/model/ChoiceModel.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "ui/Controller.h"

namespace Taleon {

void ChoicePassAnswerContainer::Describe(Describer<ChoicePassAnswerContainer>& d) {
    using Self = ChoicePassAnswerContainer;
    d.Template("UI/Dialog/Stage/Choice/Button/pfChoicePassAnswerContainer@embededsync");
    d.Inject(&Self::_choicePassService);
    d.Bind("pfPriceAnswerButton", &Self::_priceButton);
    d.Bind("pfSwipeDmdButton", &Self::_swipePriceButton);
    d.Bind("pfChoicePassAnswerButton", &Self::_choicePassButton);
    d.Bind("pfSwipeChoicePassButton", &Self::_swipeChoicePassButton);
    d.Bind("PriceCountText", &Self::_priceCountText);
    d.Bind("PriceOptionText", &Self::_priceOptionText);
    d.Bind("ChoicePassOptionText", &Self::_choicePassOptionText);
    d.OnClick("pfPriceAnswerButton", &Self::OnPrice);
    d.OnClick("pfChoicePassAnswerButton", &Self::OnChoicePass);
    d.OnClick("pfSwipeDmdButton", &Self::OnSwipePrice);
    d.OnClick("pfSwipeChoicePassButton", &Self::OnSwipeChoicePass);
}

void ChoicePassAnswerContainer::SetCaption(const QString& caption) {
    _priceOptionText->RenderText(caption);
    _choicePassOptionText->RenderText(caption);
}

// The answer is stored before OnSwipePrice runs, because ShowFace reads its pass. Starting through
// OnSwipePrice also tells the service which face is up.
void ChoicePassAnswerContainer::Show(ChoicePassOptionModel answer, Action<Ref<ChoiceOptionModel>> priceCallBack,
                                     Action<ChoicePassOptionModel> choicePassCallBack) {
    _answer = std::move(answer);
    _priceCountText->RenderText(QString::number(_answer.ChoiceOptionModel->Price));
    _priceCallBack = std::move(priceCallBack);
    _choicePassCallBack = std::move(choicePassCallBack);
    OnSwipePrice();
}

void ChoicePassAnswerContainer::OnSwipePrice() {
    _choicePassService->SwipeOnDmd();
    ShowFace(false);
}

void ChoicePassAnswerContainer::OnSwipeChoicePass() {
    _choicePassService->SwipeOnCP();
    ShowFace(true);
}

// Each face shows its own answer button and the swipe button that leads to the other face. Without
// a pass, the price face has no swipe button, so the pass face cannot be reached: only
// _priceButton is active.
void ChoicePassAnswerContainer::ShowFace(bool ofPass) {
    _priceButton->SetActive(!ofPass);
    _swipeChoicePassButton->SetActive(!ofPass && _answer.ChoicePass);
    _choicePassButton->SetActive(ofPass);
    _swipePriceButton->SetActive(ofPass);
}

} // namespace Taleon

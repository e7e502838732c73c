/*
 * Puts one of three widgets under a choice between pictures and turns a press on it into an event.
 * Show starts from Hide, so at most one widget is active, and it stores the option first because
 * the confirm handler reports the stored one. The payable widget answers through its own callbacks
 * instead, since its answer can also be a pass.
 */
#include "game/story/choices/visual/VisualAnswerBar.h"

#include "engine/model/ChoiceModel.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/story/choices/ChoicePassAnswerContainer.h"
#include "ui/Controller.h"

namespace Taleon {

bool VisualChoiceRequest::IsPayable(const ChoiceOptionModel& option) const {
    // With price 15 the option is payable until a product of its name is among Products; with
    // price 0 it never is.
    return option.Price > 0 && std::ranges::count(Products, option.Product, &Product::Name) == 0;
}

void VisualAnswerBar::Describe(Describer<VisualAnswerBar>& d) {
    d.Inject(&VisualAnswerBar::_choicePassService);
    d.BindController("pfChoicePassAnswerContainer", &VisualAnswerBar::_payableOption);
    d.Bind("ConfirmButton", &VisualAnswerBar::_simpleOption);
    d.Bind("pfPriceAnswerButtonPurchased", &VisualAnswerBar::_purchasedOption);
    d.OnClick("ConfirmButton", &VisualAnswerBar::OnConfirmClick);
    d.OnClick("pfPriceAnswerButtonPurchased", &VisualAnswerBar::OnConfirmClick);
}

void VisualAnswerBar::Show(const VisualChoiceRequest& request, const Ref<ChoiceOptionModel>& option) {
    Hide();
    _currentOption = option;
    if (!request.IsPayable(*option)) {
        // A price above 0 at this point means the product is owned. A recalculated option also
        // shows as purchased, even at price 0, unless it is an ITEM.
        const bool isMadeFree = option->IsRecalculated && option->Type != ChoiceType::ITEM;
        (option->Price > 0 || isMadeFree ? _purchasedOption : _simpleOption)->SetActive(true);
        return;
    }
    // A pass does not buy what goes into the wardrobe.
    const Ref<ChoicePass> pass = ChoiceTypeExtensions::IsInventoryItem(request.Choice->Type)
                                     ? nullptr
                                     : _choicePassService->GetPassForBook(request.BookId);
    _payableOption->Owner()->SetActive(true);
    _payableOption->Show(
        {option, pass}, [this](const Ref<ChoiceOptionModel>& answer) { OnAnswer(answer); },
        [this](const ChoicePassOptionModel& answer) { OnPassAnswer(answer); });
}

void VisualAnswerBar::Hide() {
    for (const Ref<SceneObject>& group : {_payableOption->Owner(), _simpleOption, _purchasedOption}) {
        group->SetActive(false);
    }
    _choicePassService->SwipeOnDmd();
}

} // namespace Taleon

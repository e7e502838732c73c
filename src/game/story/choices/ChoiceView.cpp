#include "game/story/choices/ChoiceView.h"

#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "engine/model/ChoiceModel.h"
#include "game/catalog/model/Book.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerService.h"
#include "game/rewards/tasks/DailyTaskService.h"
#include "game/store/diamondshop/ProductService.h"
#include "game/store/shop/DiamondShopPanel.h"
#include "game/store/shop/FastBuyDialog.h"
#include "game/store/shop/ProductRefusal.h"
#include "game/story/bubbles/ActorBubblePanel.h"
#include "game/story/choices/AnswerList.h"
#include "game/story/model/StoryParams.h"
#include "game/story/player/StoryController.h"
#include "game/story/scene/StoryView.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("ChoiceView");

PlacePurchaseType PlaceOf(ChoiceType type) {
    const bool isWorn = type == ChoiceType::HAIR || type == ChoiceType::CLOTHES || type == ChoiceType::ACCESSORIES;
    return isWorn ? PlacePurchaseType::CHOICE : PlacePurchaseType::OTHER;
}

void PlaceInTopRightCorner(const Ref<SceneObject>& panel) {
    panel->SetAnchors({1, 1}, {1, 1});
    panel->SetPivot({1, 1});
    // Level with the menu button.
    panel->SetAnchoredPosition({-32, -15});
}

QString RefusalText(ChoicePassResponseStatus status) {
    switch (status) {
    case ChoicePassResponseStatus::NO_PASS: return "#notFoundChoicePass";
    case ChoicePassResponseStatus::USED: return "#alreadyUsedChoicePass";
    default: return "#failureUsingChoicePass";
    }
}

} // namespace

void ChoiceView::Describe(Describer<ChoiceView>& d) {
    d.Template("UI/pfChoiceView@embededsync");
    d.Inject(&ChoiceView::_uiService, &ChoiceView::_productService, &ChoiceView::_dialogManager,
             &ChoiceView::_playerService, &ChoiceView::_dailyTaskService, &ChoiceView::_choicePublisher);
}

void ChoiceView::Initialize(const Ref<StoryController>& storyController, const Ref<StoryView>& storyView,
                            Ref<StoryEngine> engine, Ref<StoryParams> storyParams, Ref<SceneObject> backgroundRect) {
    _storyController = storyController;
    _storyView = storyView;
    _engine = std::move(engine);
    _storyParams = std::move(storyParams);
    _backgroundRect = std::move(backgroundRect);
}

void ChoiceView::CreateChoice(const Ref<ChoiceModel>& choice, const QString& emotion) {
    OpenChoice(choice);
    const Ref<StoryView> view = _storyView.Lock();
    // With nobody else's bubble in the way, the hero's is there at once.
    if (view->CurrentActor() != view->Hero()) {
        view->DestroyPanels(true);
    }
    view->ChangeActor(view->Hero());
    view->ChangeActorText(view->ReplaceActorsName(choice->Text), emotion, false, true).Forget();
    view->ActorPanel()->Answers().CreateChoice(_storyParams->BookId, choice, Products(),
                                               Bind(this, &ChoiceView::OnOptionButtonClick),
                                               Bind(this, &ChoiceView::OnOptionWithChoicePassButtonClick));
    if (choice->Type == ChoiceType::TEXT &&
        std::ranges::any_of(choice->Options, [this](const auto& option) { return IsOptionPayable(*option); })) {
        PrepareDiamondsPanel(true).Forget();
    }
}

void ChoiceView::OpenChoice(const Ref<ChoiceModel>& choice) {
    _choice = choice;
    _isAnswered = false;
}

bool ChoiceView::TakeAnswer() {
    if (const auto bubble = _storyView->ActorPanel()) {
        bubble->ClearChoicesButtons();
    }
    return !std::exchange(_isAnswered, true);
}

void ChoiceView::OnOptionButtonClick(const Ref<ChoiceOptionModel>& option) {
    if (_isAnswered) {
        return;
    }
    const bool mustPay = !_storyParams->IsEditor && IsOptionPayable(*option);
    if (mustPay && option->Price > DiamondCount()) {
        _dialogManager->ShowModal<FastBuyDialog>(0, option->Price - DiamondCount(), true);
        return;
    }
    TakeAnswer();
    // An answer that an offer has made free is bought all the same, so that it stays the reader's.
    if (mustPay || (!_storyParams->IsEditor && option->UsedOffer && option->Price == 0)) {
        BuyChoice(option).Forget();
        return;
    }
    if (!_storyParams->IsEditor && option->Price < 1) {
        _dailyTaskService->SendEvent(DailyTaskType::NORMAL_CHOICE);
    }
    ChooseOption(option);
}

void ChoiceView::OnOptionWithChoicePassButtonClick(const ChoicePassOptionModel& option) {
    if (!TakeAnswer()) {
        return;
    }
    if (_storyParams->IsEditor) {
        ChooseOption(option.ChoiceOptionModel);
    } else {
        UseChoicePass(option.ChoiceOptionModel, option.ChoicePass).Forget();
    }
}

template <class T>
Task<std::optional<T>> ChoiceView::AskServer(Task<T> request) {
    const Ref<DialogManager> dialogs = _dialogManager.Require();
    const auto waitDialog = DialogManagerHelper::ShowAndGetLoading(dialogs);
    std::optional<T> answer;
    try {
        answer = co_await request;
    } catch (const Exception& failure) {
        LOG->Warn("The answer could not be paid for", failure);
    }
    DestroyToken().ThrowIfCancellationRequested();
    DialogManagerHelper::HideLoading(dialogs, waitDialog);
    co_return answer;
}

Task<> ChoiceView::BuyChoice(Ref<ChoiceOptionModel> option) {
    const auto result = co_await AskServer(
        _productService->BuyChoice(_storyParams->BookId, _storyParams->Chapter->Id, option, PlaceOf(option->Type)));
    if (result && result->DiamondShopResponse->Success) {
        _dailyTaskService->SendEvent(DailyTaskType::DIAMOND_CHOICE);
        ChooseOption(result->ChoiceOptionModel);
        co_return;
    }
    const auto status = result ? result->DiamondShopResponse->ProductFailStatus : ProductFailStatus::NONE;
    co_await ExplainProductRefusal(_dialogManager.Get(), status, _playerService->Player()->Id, option->Product,
                                   option->Price);
    RebuildChoice();
}

Task<> ChoiceView::UseChoicePass(Ref<ChoiceOptionModel> option, Ref<ChoicePass> choicePass) {
    const auto status = co_await AskServer(_productService->UseChoicePass(_storyParams->BookId, option, choicePass));
    if (status == ChoicePassResponseStatus::SUCCESS) {
        ChooseOption(option);
        co_return;
    }
    if (status) {
        co_await DialogManagerHelper::ShowAlert(_dialogManager.Get(), "", RefusalText(*status));
    } else {
        ShowConnectError();
    }
    RebuildChoice();
}

void ChoiceView::ShowConnectError() {
    _dialogManager->ShowModal<ConnectErrorDialog>(nullptr, nullptr, QString());
}

void ChoiceView::RebuildChoice() {
    _storyController->CreateChoice(_choice, true);
}

void ChoiceView::ChooseOption(const Ref<ChoiceOptionModel>& option) {
    if (_playerService->Player()) {
        _choicePublisher->Publish(ChoiceEvent::SUCCESS,
                                  {_storyParams->BookId, _storyParams->Chapter->Id, _choice, option, DiamondCount()});
    }
    PrepareDiamondsPanel(false).Forget();
    OnChoiceSelected(option);
}

Task<> ChoiceView::PrepareDiamondsPanel(bool isVisible) {
    if (!_diamondsPanel && isVisible) {
        _diamondsPanel =
            co_await _uiService->CreateAsync<DiamondShopPanel>(_storyView->GetUIContainer(), _storyParams->BookId);
        _diamondsPanel->IsEditor = _storyParams->IsEditor;
        PlaceInTopRightCorner(_diamondsPanel->Owner());
    }
    if (_diamondsPanel) {
        _diamondsPanel->Owner()->SetActive(isVisible);
        _diamondsPanel->UpdateCounts();
    }
}

std::vector<Product> ChoiceView::Products() const {
    return _productService->GetByBook(_storyParams->BookId);
}

bool ChoiceView::IsOptionPayable(const ChoiceOptionModel& option) const {
    return option.Price > 0 && !_productService->Contains(_storyParams->BookId, option.Product);
}

int ChoiceView::DiamondCount() const {
    return _playerService->Player() ? _playerService->Player()->DiamondCount : 0;
}

} // namespace Taleon
